// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "console.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include <paced/paced_output.h>

namespace paced::detail {

namespace {

// Written by whichever thread fails first; the others leave it as it is.
std::atomic<int> first_error{0};

// The stream's error flag is the process's and errno the thread's: one call
// at a time, each checked before the next, shows a flag that only that call
// can have set, beside that call's errno. The close waits for the call under
// way, and no call starts on a closed stream.
std::mutex output;
bool closed = false; // guarded by `output`

// Clears what says why a call failed, so that a value left over from
// earlier code never stands for the failure of the next call.
void forget_cause()
{
    errno = 0;
#ifdef _WIN32
    _doserrno = 0;
#endif
}

void note_failure(int cause)
{
    int none = 0;
    first_error.compare_exchange_strong(none, cause);
}

void note_failure()
{
#ifdef _WIN32
    note_failure(failure_cause(errno, _doserrno));
#else
    note_failure(failure_cause(errno, 0));
#endif
}

// `call` tells whether it failed.
template <class Call> void checked(Call call)
{
    const std::lock_guard hold(output);
    if (closed) {
        note_failure(EBADF);
        return;
    }
    forget_cause();
    if (call() || std::ferror(stdout) != 0)
        note_failure();
}

} // namespace

int failure_cause(int error, unsigned long system_code)
{
    constexpr unsigned long pipe_being_closed = 232;  // ERROR_NO_DATA
    constexpr unsigned long pipe_not_connected = 233; // ERROR_PIPE_NOT_CONNECTED
    if (error == 0)
        return EIO;
    if (error == EINVAL && (system_code == pipe_being_closed || system_code == pipe_not_connected))
        return EPIPE;
    return error;
}

void console_write(std::string_view bytes)
{
    if (bytes.empty())
        return;
    checked([bytes] { return std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size(); });
}

void console_flush()
{
    checked([] { return std::fflush(stdout) != 0; });
}

void console_close()
{
    const std::lock_guard hold(output);
    if (closed)
        return;
    closed = true;
    // Flushed apart from the close, whose result leaves out the flush's
    // failure in the C runtime of Wine; the flag is checked before the close,
    // after which the stream may not be read, and so counts a failure of the
    // caller's own writes too.
    forget_cause();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
        note_failure();
    forget_cause();
    if (std::fclose(stdout) != 0)
        note_failure();
}

int console_error()
{
    return first_error.load();
}

void console_forget_error()
{
    first_error.store(0);
}

} // namespace paced::detail

namespace paced {

std::error_code output_error()
{
    const int error = detail::console_error();
    return error != 0 ? std::error_code(error, std::generic_category()) : std::error_code();
}

std::error_code close_output()
{
    detail::console_close();
    return output_error();
}

} // namespace paced
