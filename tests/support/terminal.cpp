// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "terminal.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

#include "child_posix.h"
#include "files.h"

namespace {

class Master {
public:
    Master() : fd_(posix_openpt(O_RDWR | O_NOCTTY))
    {
        if (fd_ < 0 || grantpt(fd_) != 0 || unlockpt(fd_) != 0 || ptsname(fd_) == nullptr) {
            const int error = errno;
            hang_up();
            throw std::runtime_error("cannot open a pseudo-terminal: " +
                                     std::generic_category().message(error));
        }
        slave_ = ptsname(fd_);
    }
    ~Master() { hang_up(); }
    Master(const Master&) = delete;
    Master& operator=(const Master&) = delete;

    int fd() const { return fd_; }
    const std::string& slave() const { return slave_; }
    void hang_up()
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
    std::string slave_;
};

// Runs in the child: the terminal becomes its controlling terminal and all
// three standard streams.
void attach(const std::string& slave, LineEnds ends)
{
    setsid();
    const int fd = open(slave.c_str(), O_RDWR);
    if (fd < 0)
        _exit(126);
    termios mode{};
    if (ends == LineEnds::as_written && tcgetattr(fd, &mode) == 0) {
        mode.c_oflag &= ~static_cast<tcflag_t>(OPOST); // no "\n" to "\r\n"
        tcsetattr(fd, TCSANOW, &mode);
    }
    for (const int target : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(fd, target);
    if (fd > STDERR_FILENO)
        close(fd);
}

// Closes the terminal while the child is stopped, so that whether it had
// written more by then is known for certain. A child that has ended already
// is left to be waited for.
bool hang_up(Master& master, pid_t pid, std::size_t read_so_far, std::size_t after)
{
    kill(pid, SIGSTOP);
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WSTOPPED | WEXITED | WNOWAIT) < 0 &&
           errno == EINTR) {
    }
    int unread = 0;
    ioctl(master.fd(), FIONREAD, &unread);
    master.hang_up();
    kill(pid, SIGCONT);
    return read_so_far > after || unread > 0;
}

} // namespace

std::string why_no_terminal()
{
    try {
        const Master master;
        const int slave = open(master.slave().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave < 0)
            return "cannot open the pseudo-terminal " + master.slave() + ": " +
                   std::generic_category().message(errno);
        close(slave);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TerminalRun run_on_terminal(const std::vector<std::string>& argv, TerminalOptions options)
{
    Master master;
    // Held open across the fork, so that the master cannot see the terminal
    // closed before the child has opened it.
    const int held = open(master.slave().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (held < 0)
        throw std::runtime_error("cannot open the pseudo-terminal");
    const auto err_path = unique_temp_path("stderr");
    TerminalRun run;
    run.start = TerminalRun::Clock::now();
    const pid_t pid = start_child(argv, [&] {
        close(master.fd());
        attach(master.slave(), options.ends);
        redirect_to_file(STDERR_FILENO, err_path);
        if (options.hang_up_after != 0)
            std::signal(SIGHUP, SIG_IGN);
    });
    close(held);

    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = read(master.fd(), buffer.data(), buffer.size());
        const auto now = TerminalRun::Clock::now();
        if (got > 0) {
            run.output.append(buffer.data(), static_cast<std::size_t>(got));
            run.when.insert(run.when.end(), static_cast<std::size_t>(got), now);
            if (options.hang_up_after != 0 && run.output.size() >= options.hang_up_after) {
                run.hung_up_late = hang_up(master, pid, run.output.size(), options.hang_up_after);
                break;
            }
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            break; // EIO on Linux once the last holder of the terminal has gone
        }
    }
    run.ending = wait_for_child(pid, &run.usage);
    run.ending.err = read_file(err_path);
    std::filesystem::remove(err_path);
    return run;
}
