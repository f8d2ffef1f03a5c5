// SPDX-License-Identifier: MIT
#ifndef SUPPORT_TERMINAL_H
#define SUPPORT_TERMINAL_H

#include <chrono>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "run_program.h"

// A run of a program on a pseudo-terminal of its own, every byte it wrote
// stamped with the time it could be read on the other side.
struct TerminalRun {
    using Clock = std::chrono::steady_clock;

    Clock::time_point start;
    std::string output;                  // byte for byte, as the other side read it
    std::vector<Clock::time_point> when; // one entry per byte of output
    Ending ending;
    rusage usage{};
};

// What the terminal does with the program's line feeds: passes them on as
// they are, or sends each as carriage return and line feed, as a terminal
// does unless told otherwise.
enum class LineEnds { as_written, terminal };

TerminalRun run_on_terminal(const std::vector<std::string>& argv,
                            LineEnds ends = LineEnds::as_written);

#endif
