// SPDX-License-Identifier: MIT
#ifndef PACED_PAUSE_WINDOWS_H
#define PACED_PAUSE_WINDOWS_H

#include <cstdint>
#include <vector>

#include <windows.h>

// The parts of the Windows pause, apart so that tests can reach each path.
namespace paced::detail {

// A new high-resolution waitable timer, or nullptr where the system has
// none (before Windows 10 1803).
HANDLE make_timer();

// Timers kept for the next pause on any thread, so that there are only ever
// as many as there were pauses at once, however many threads come and go.
// The idle ones are closed with the pool.
class TimerPool {
public:
    TimerPool() = default;
    ~TimerPool();
    TimerPool(const TimerPool&) = delete;
    TimerPool& operator=(const TimerPool&) = delete;

    // An idle timer, or a new one; nullptr if none can be made.
    HANDLE take();
    // Back for the next pause; nullptr is ignored.
    void give(HANDLE timer);

private:
    // The system's own lock: std::mutex would make the archive need
    // winpthreads, which a consumer with the win32 thread model lacks.
    SRWLOCK lock_ = SRWLOCK_INIT;
    std::vector<HANDLE> idle_;
};

// A relative due time of `milliseconds` in the 100 ns units of
// SetWaitableTimer; exact for every count.
LONGLONG due_time(std::uint32_t milliseconds);

// Holds the calling thread for `milliseconds` on `timer`, or with Sleep
// when `timer` is nullptr or cannot be armed or waited on. 0 is no wait.
void pause_on(HANDLE timer, std::uint32_t milliseconds);

} // namespace paced::detail

#endif
