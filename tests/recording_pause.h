// SPDX-License-Identifier: MIT
#ifndef RECORDING_PAUSE_H
#define RECORDING_PAUSE_H

#include <cstdint>
#include <string>
#include <vector>

// Stands in for the real pause: it returns at once and records each request
// with the output that had reached the captured standard output by then.
struct RecordedPause {
    std::uint32_t milliseconds;
    std::string visible;
};

std::vector<RecordedPause>& recorded_pauses();

#endif
