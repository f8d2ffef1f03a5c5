// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "child_posix.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program in a forked child and reports how it ended. The argument pointers borrow argv's
// strings and are gathered before the fork, so the child need not allocate them. The pid goes to
// wait_for_child(), where a program that could not be executed shows as exit code 127.
pid_t start_child(const std::vector<std::string>& argv, const std::function<void()>& prepare)
{
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        const int in = open("/dev/null", O_RDONLY);
        // If the parent had standard input closed, open() itself returns 0, and closing that would
        // undo the redirection.
        if (in >= 0 && in != STDIN_FILENO) {
            dup2(in, STDIN_FILENO);
            close(in);
        }
        prepare();
        execv(args[0], args.data());
        // Reached only when execv() fails; _exit() leaves stdio buffers copied from the parent
        // unwritten.
        _exit(127);
    }
    return pid;
}

void redirect_to_file(int target, const std::string& path)
{
    // The copy made by dup2() lacks the close-on-exec flag, so the program keeps it while fd
    // closes.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0)
        dup2(fd, target);
}

Ending wait_for_child(pid_t pid, rusage* usage)
{
    int status = 0;
    rusage ignored{};
    while (wait4(pid, &status, 0, usage != nullptr ? usage : &ignored) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("wait4 failed");
    }
    Ending ending;
    if (WIFEXITED(status))
        ending.exit_code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        ending.signal = WTERMSIG(status);
    return ending;
}
