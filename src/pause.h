// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef PACED_PAUSE_H
#define PACED_PAUSE_H

#include <chrono>
#include <cstdint>

namespace paced::detail {

#ifdef _WIN32
// QueryPerformanceCounter as a clock. MinGW-w64's libstdc++ for the win32
// thread model makes steady_clock the wall clock (GCC 12), so the pause
// keeps a monotonic clock of its own, whichever libstdc++ a program links.
struct PerformanceClock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::duration<rep, period>;
    using time_point = std::chrono::time_point<PerformanceClock>;
    static constexpr bool is_steady = true;

    static time_point now();
};

// The clock that pauses keep to: monotonic, so that setting the system's
// time moves no pause.
using PauseClock = PerformanceClock;
#else
using PauseClock = std::chrono::steady_clock;
#endif
static_assert(PauseClock::is_steady, "setting the system's time must move no pause");

PauseClock::time_point pause_now();

#ifdef _WIN32
// How pauses waited: each wait on the timer, and each Sleep.
struct Waits {
    int on_timer = 0;
    int in_sleep = 0;
};
#endif

// The pauses of one call of an operation, held for the length of the call.
// On Windows the first pause makes a high-resolution timer, which the later
// ones use too and which goes with the object, so that the library keeps
// nothing for the process; on POSIX it holds nothing.
//
// Each platform has a file of its own for these, and tests link a stand-in
// with a clock of its own in their place.
class Pauses {
public:
    Pauses() = default;
    // Each platform's own, though only Windows has something to close.
    ~Pauses(); // NOLINT(performance-trivially-destructible)
    Pauses(const Pauses&) = delete;
    Pauses& operator=(const Pauses&) = delete;

    // Holds the calling thread until `deadline`, and never returns before
    // it; a deadline that has passed asks for no wait. A signal that the
    // process survives does not cut the pause short.
    void until(PauseClock::time_point deadline);

#ifdef _WIN32
    // The waits of every pause so far, for the tests of each way to wait.
    [[nodiscard]] const Waits& waits() const
    {
        return waits_;
    }

private:
    // Unused where the tests stand in for the Windows pause.
    [[maybe_unused]] void* timer_ = nullptr; // a HANDLE, once made
    [[maybe_unused]] bool timer_tried_ = false;
    Waits waits_;
#endif
};

} // namespace paced::detail

#endif
