// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef SUPPORT_CHILD_POSIX_H
#define SUPPORT_CHILD_POSIX_H

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "run_program.h"

struct rusage;

// Starts `argv` with standard input from /dev/null and the default action
// for SIGPIPE, whatever this process has; `prepare` runs in the child just
// before the program is executed.
pid_t start_child(const std::vector<std::string>& argv, const std::function<void()>& prepare);

// For `prepare`: sends the descriptor `target` to the file at `path`, made
// anew, without leaving another descriptor open for the program.
void redirect_to_file(int target, const std::string& path);

// Waits for the child to end; `usage`, when given, receives what it used.
Ending wait_for_child(pid_t pid, rusage* usage = nullptr);

#endif
