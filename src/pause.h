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

// Holds the calling thread until `deadline`, and never returns before it; a
// deadline that has passed asks for no wait. A signal that the process
// survives does not cut the pause short.
//
// Each platform has a file of its own for these, and tests link a stand-in
// with a clock of its own in their place.
void pause_until(PauseClock::time_point deadline);

} // namespace paced::detail

#endif
