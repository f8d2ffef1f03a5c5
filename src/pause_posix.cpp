// SPDX-License-Identifier: MIT
#include "pause.h"

#include <thread>

namespace paced::detail {

PauseClock::time_point pause_now()
{
    return PauseClock::now();
}

void pause_until(PauseClock::time_point deadline)
{
    // On the steady clock this is one wait for the time that remains, which
    // goes on after a signal for what is left of it.
    std::this_thread::sleep_until(deadline);
}

} // namespace paced::detail
