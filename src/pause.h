// SPDX-License-Identifier: MIT
#ifndef PACED_PAUSE_H
#define PACED_PAUSE_H

#include <chrono>

namespace paced::detail {

// The clock that pauses keep to: monotonic, so that setting the system's
// time moves no pause.
using PauseClock = std::chrono::steady_clock;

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
