// SPDX-License-Identifier: MIT
#include "recording_pause.h"

#include "pause.h"
#include "stdout_capture.h"

std::vector<RecordedPause>& recorded_pauses()
{
    static std::vector<RecordedPause> pauses;
    return pauses;
}

namespace paced::detail {

void pause_ms(std::uint32_t milliseconds)
{
    recorded_pauses().push_back({milliseconds, captured_so_far()});
}

} // namespace paced::detail
