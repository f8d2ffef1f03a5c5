// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef SUPPORT_TERMINAL_H
#define SUPPORT_TERMINAL_H

#include <chrono>
#include <cstddef>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "run_program.h"

// A run of a program on a pseudo-terminal of its own, every byte it wrote
// stamped with the time it could be read on the other side. Its standard
// error goes to a file, so that what it says there is apart.
struct TerminalRun {
    using Clock = std::chrono::steady_clock;

    Clock::time_point start;
    std::string output;                  // byte for byte, as the other side read it
    std::vector<Clock::time_point> when; // one entry per byte of output
    Ending ending;                       // with all it wrote to standard error
    rusage usage{};
    // With hang_up_after: the program had written more by the hang-up.
    bool hung_up_late = false;
};

// What the terminal does with the program's line feeds: passes them on as
// they are, or sends each as carriage return and line feed, as a terminal
// does unless told otherwise.
enum class LineEnds { as_written, terminal };

struct TerminalOptions {
    LineEnds ends = LineEnds::as_written;
    // When not 0: once this many bytes have been read, the terminal goes
    // away, as when its window is closed, while the program goes on with
    // SIGHUP ignored (as under `trap '' HUP`); its writes then fail.
    std::size_t hang_up_after = 0;
};

// Why no pseudo-terminal can be had here, as in a build chroot without
// /dev/ptmx; "" when one can.
std::string why_no_terminal();

// Throws std::runtime_error when no pseudo-terminal can be had.
TerminalRun run_on_terminal(const std::vector<std::string>& argv, TerminalOptions options = {});

#endif
