// SPDX-License-Identifier: MIT
#include "pause.h"

#include <chrono>
#include <thread>

namespace paced::detail {

void pause_ms(std::uint32_t milliseconds)
{
    // sleep_for blocks for at least the duration asked for and resumes
    // after a signal with the time that remains.
    if (milliseconds != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds{milliseconds});
}

} // namespace paced::detail
