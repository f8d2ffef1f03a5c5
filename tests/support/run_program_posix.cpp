// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "run_program.h"

#include <unistd.h>

#include "child_posix.h"
#include "files.h"

// Starts the child with standard error sent to a temporary file, waits for it, then reads that
// file into the ending and removes it. Reading only after the wait gets everything the child
// itself wrote.
Ending run_program(const std::vector<std::string>& argv, const std::string& stdout_path)
{
    const auto err_path = unique_temp_path("stderr");
    const pid_t pid = start_child(argv, [&] {
        redirect_to_file(STDERR_FILENO, err_path);
        if (stdout_path.empty())
            close(STDOUT_FILENO);
        else
            redirect_to_file(STDOUT_FILENO, stdout_path);
    });
    Ending ending = wait_for_child(pid);
    ending.err = read_file(err_path);
    std::filesystem::remove(err_path);
    return ending;
}
