// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef SUPPORT_RUN_PROGRAM_H
#define SUPPORT_RUN_PROGRAM_H

#include <string>
#include <vector>

// How a child process ended.
struct Ending {
    int exit_code = -1; // -1 when a signal ended it
    int signal = 0;     // the signal that ended it, or 0
    std::string err;    // all it wrote to standard error
};

// Runs `argv` to its end with standard input empty and standard output sent
// to the file `stdout_path`, or, when that is empty, to a standard output
// that cannot be written.
Ending run_program(const std::vector<std::string>& argv, const std::string& stdout_path);

#ifdef _WIN32
// The same with standard output a pipe whose reader has gone.
Ending run_program_to_closed_pipe(const std::vector<std::string>& argv);
#endif

#endif
