// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "console.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <paced/paced_output.h>

#ifdef _WIN32
#include <algorithm>

#include <io.h>
#include <windows.h>

#include "text.h"
#endif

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

#ifdef _WIN32
// A console shows UTF-16 whatever its code page, as WriteConsoleW writes it;
// the C stream's bytes show in the code page. So UTF-8 goes to a console as
// UTF-16, each piece whole, with the line ends of text mode, after what the
// stream holds; a byte that is not UTF-8 goes through the stream as before.
HANDLE console_of(std::FILE* stream)
{
    // _get_osfhandle of a descriptor that is not open calls the C runtime's
    // handler of invalid parameters, which ends the process; _isatty does not.
    const int descriptor = _fileno(stream);
    if (descriptor < 0 || _isatty(descriptor) == 0)
        return nullptr;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the C runtime's handle is a number
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0 ? handle : nullptr;
}

bool write_wide(HANDLE console, std::u16string_view units)
{
    while (!units.empty()) {
        auto asked = static_cast<DWORD>(std::min<std::size_t>(units.size(), 1U << 15U));
        // A pair of surrogates goes in one call, which shows it as one.
        if (asked < units.size() && units[asked - 1] >= 0xD800 && units[asked - 1] <= 0xDBFF)
            --asked;
        DWORD written = 0;
        if (WriteConsoleW(console, units.data(), asked, &written, nullptr) == 0 || written == 0)
            return false;
        units.remove_prefix(written);
    }
    return true;
}

// Whether every byte was written.
bool write_to_console(HANDLE console, std::string_view bytes)
{
    if (std::fflush(stdout) != 0)
        return false;
    while (!bytes.empty()) {
        std::size_t run = 0;
        const bool utf8 = decode_utf8(bytes).code != not_utf8;
        while (run < bytes.size() && (decode_utf8(bytes.substr(run)).code != not_utf8) == utf8)
            run += decode_utf8(bytes.substr(run)).length;
        if (utf8) {
            std::u16string units = utf16_of(bytes.substr(0, run));
            for (std::size_t at = units.find(u'\n'); at != std::u16string::npos;
                 at = units.find(u'\n', at + 2))
                units.insert(at, 1, u'\r');
            if (!write_wide(console, units))
                return false;
        } else if (std::fwrite(bytes.data(), 1, run, stdout) != run || std::fflush(stdout) != 0) {
            return false;
        }
        bytes.remove_prefix(run);
    }
    return true;
}
#endif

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
    checked([bytes] {
#ifdef _WIN32
        if (const HANDLE console = console_of(stdout))
            return !write_to_console(console, bytes);
#endif
        return std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size();
    });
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
