// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef PACED_PAUSE_WINDOWS_H
#define PACED_PAUSE_WINDOWS_H

#include <array>
#include <cstddef>
#include <cstdint>

#include <windows.h>

#include "pause.h"

// The parts of the Windows pause, apart so that tests can reach each path.
namespace paced::detail {

// A count of QueryPerformanceCounter in nanoseconds, for a `frequency` in
// counts a second, without the overflow of count * 10^9.
std::int64_t performance_nanoseconds(std::int64_t count, std::int64_t frequency);

// A new high-resolution waitable timer, or nullptr where the system has
// none (before Windows 10 1803).
HANDLE make_timer();

// Timers kept for the next pause on any thread, so that there are only ever
// as many as there were pauses at once, however many threads come and go.
//
// Trivially destructible, so that the process's pool outlives every
// destructor that may pause; close() is what lets its timers go, when the
// module that holds it is unloaded or the process ends, and a pause after
// that still works, on a timer closed when it ends.
//
// Not a timer per thread: MinGW-w64's emulated thread_local objects can be
// overwritten before their destructors run (under Wine, 8 to 37 of 80 ended
// threads closed a wrong handle and left their timer open), and a callback
// at thread exit (FlsAlloc) would dangle in a DLL that is unloaded. Nor a
// timer made for each pause: under Wine that costs some 0.3 ms a pause.
class TimerPool {
public:
    constexpr TimerPool() = default;

    // An idle timer, or a new one; nullptr if none can be made.
    HANDLE take();
    // Back for the next pause, or closed once the pool is; nullptr is ignored.
    void give(HANDLE timer);
    // Closes the idle timers, and every timer given back from now on.
    void close();

private:
    // More pauses at once than this are rare; their timers are closed.
    static constexpr std::size_t most_idle = 64;

    // The system's own lock: std::mutex would make the archive need
    // winpthreads, which a consumer with the win32 thread model lacks.
    SRWLOCK lock_ = SRWLOCK_INIT;
    std::array<HANDLE, most_idle> idle_{};
    std::size_t idle_count_ = 0;
    bool closed_ = false;
};

// A relative due time of `left` in the 100 ns units of SetWaitableTimer,
// rounded up, so that the wait is never short.
LONGLONG due_time(PauseClock::duration left);

// A count for Sleep never short of `left`: whole milliseconds, rounded up,
// and at most 2^32 - 2, since the all-ones count waits for ever.
DWORD sleep_count(PauseClock::duration left);

// Holds the calling thread until `deadline` on `timer`, or with Sleep when
// `timer` is nullptr or cannot be armed or waited on. A deadline that has
// passed is no wait.
void pause_on(HANDLE timer, PauseClock::time_point deadline);

} // namespace paced::detail

#endif
