// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef RECORDING_PAUSE_H
#define RECORDING_PAUSE_H

#include <functional>
#include <string>
#include <vector>

#include "pause.h"

// Stands in for the real pause, with a clock of its own that stands still
// but for the pauses: each returns at once, moves the clock to the time at
// which its wait would have ended, and records the request with the output
// that had reached the captured standard output by then.
using FakeClock = paced::detail::PauseClock;

struct RecordedPause {
    FakeClock::time_point asked; // when the pause began
    FakeClock::time_point deadline;
    std::string visible;
};

std::vector<RecordedPause>& recorded_pauses();

// When the clock reads at the start: far from its ends, and on no round value.
inline const FakeClock::time_point fake_start =
    FakeClock::time_point{} + std::chrono::hours{1000} + std::chrono::microseconds{4321};

// Forgets the pauses, sets the clock to `start`, and makes every wait end on
// its deadline.
void reset_fake_clock(FakeClock::time_point start = fake_start);

// When a wait for `deadline` ends; never before it.
using Wake = std::function<FakeClock::time_point(FakeClock::time_point deadline)>;
void set_wake(Wake wake);

#endif
