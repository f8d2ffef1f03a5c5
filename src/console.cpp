// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "console.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace paced::detail {

namespace {

// Written by whichever thread fails first; the others leave it as it is.
std::atomic<int> first_error{0};

// errno was cleared before the call that failed, so that a value left over
// from earlier code never stands for this failure.
void note_failure()
{
    const int error = errno != 0 ? errno : EIO;
    int none = 0;
    first_error.compare_exchange_strong(none, error);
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
    errno = 0;
    check(std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size());
}

void console_flush()
{
    errno = 0;
    check(std::fflush(stdout) != 0);
}

void console_close()
{
    errno = 0;
    const bool flagged = std::ferror(stdout) != 0;
    if (std::fclose(stdout) != 0 || flagged)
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
