// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "pause.h"

#include <thread>

namespace paced::detail {

PauseClock::time_point pause_now()
{
    return PauseClock::now();
}

Pauses::~Pauses() = default;

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): Windows keeps state here
void Pauses::until(PauseClock::time_point deadline)
{
    // sleep_until goes on after a signal for what is left; the clock is read
    // again so that no C++ library's early return ends a pause short.
    while (PauseClock::now() < deadline)
        std::this_thread::sleep_until(deadline);
}

} // namespace paced::detail
