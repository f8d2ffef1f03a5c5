// SPDX-License-Identifier: MIT
#ifndef PACED_PAUSE_H
#define PACED_PAUSE_H

#include <cstdint>

namespace paced::detail {

// Holds the calling thread for about `milliseconds`; 0 asks for no wait.
// A signal that the process survives does not cut the pause short.
//
// Each platform has a file of its own for this, and tests link a recording
// stand-in in its place.
void pause_ms(std::uint32_t milliseconds);

} // namespace paced::detail

#endif
