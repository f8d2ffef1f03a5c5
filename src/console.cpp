// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "console.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <paced/paced_output.h>

namespace paced::detail {

namespace {

// Written by whichever thread fails first; the others leave it as it is.
std::atomic<int> first_error{0};

// Set once the stream is closed, after which no call touches it.
std::atomic<bool> closed{false};

// The stream's error flag is the process's and errno the thread's: a call
// and its check made under the stream's own lock show a flag that only that
// call can have set, beside that call's errno. The C runtime's lock rather
// than one of the library's, so that the library needs no thread library,
// and the caller's own writes wait for it too.
class HeldStream {
public:
    HeldStream()
    {
#ifdef _WIN32
        _lock_file(stdout);
#else
        flockfile(stdout);
#endif
    }
    ~HeldStream()
    {
#ifdef _WIN32
        _unlock_file(stdout);
#else
        funlockfile(stdout);
#endif
    }
    HeldStream(const HeldStream&) = delete;
    HeldStream& operator=(const HeldStream&) = delete;
};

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

// Whether the stream is closed, which then counts as the failure of the
// call that found it so, as a closed file's EBADF.
bool refused_as_closed()
{
    if (!closed.load())
        return false;
    note_failure(EBADF);
    return true;
}

// `call` tells whether it failed.
template <class Call> void checked(Call call)
{
    if (refused_as_closed())
        return;
    const HeldStream held;
    // A close may have come between the look and the lock.
    if (refused_as_closed())
        return;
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
    if (closed.load())
        return;
    {
        // Waits for the call under way; the calls after it write nothing.
        const HeldStream held;
        if (closed.exchange(true))
            return;
        // Flushed apart from the close, whose result leaves out the flush's
        // failure in the C runtime of Wine; the flag is read while the
        // stream is open, and counts a failure of the caller's own writes.
        forget_cause();
        if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
            note_failure();
    }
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

int output_errno()
{
    return detail::console_error();
}

int close_output_errno()
{
    detail::console_close();
    return output_errno();
}

} // namespace paced
