// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "console.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <paced/paced_output.h>

namespace paced::detail {

namespace {

// Written by whichever thread fails first; the others leave it as it is.
std::atomic<int> first_error{0};

// Clears what says why a call failed, so that a value left over from
// earlier code never stands for the failure of the next call.
void forget_cause()
{
    errno = 0;
#ifdef _WIN32
    _doserrno = 0;
#endif
}

// The C runtime of Windows reports a write to a pipe whose reader has gone
// as EINVAL; the system's own code, which it keeps, says what it is.
int cause()
{
    const int error = errno != 0 ? errno : EIO;
#ifdef _WIN32
    constexpr unsigned long pipe_being_closed = 232;  // ERROR_NO_DATA
    constexpr unsigned long pipe_not_connected = 233; // ERROR_PIPE_NOT_CONNECTED
    if (error == EINVAL && (_doserrno == pipe_being_closed || _doserrno == pipe_not_connected))
        return EPIPE;
#endif
    return error;
}

void note_failure()
{
    int none = 0;
    first_error.compare_exchange_strong(none, cause());
}

// `failed` is what the call returned.
void check(bool failed)
{
    if (failed || std::ferror(stdout) != 0)
        note_failure();
}

} // namespace

void console_write(std::string_view bytes)
{
    if (bytes.empty())
        return;
    forget_cause();
    check(std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size());
}

void console_flush()
{
    forget_cause();
    check(std::fflush(stdout) != 0);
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
    detail::forget_cause();
    const bool flagged = std::ferror(stdout) != 0;
    if (std::fclose(stdout) != 0 || flagged)
        detail::note_failure();
    return output_error();
}

} // namespace paced
