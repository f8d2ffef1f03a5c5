// SPDX-License-Identifier: MIT
#include "console.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace paced::detail {

namespace {

// Written by whichever thread fails first; the others leave it as it is.
std::atomic<int> first_error{0};

void note_failure()
{
    // Later calls may change errno, so it is read here, once.
    const int error = errno != 0 ? errno : EIO;
    int none = 0;
    first_error.compare_exchange_strong(none, error);
}

} // namespace

void console_write(std::string_view bytes)
{
    if (bytes.empty())
        return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        note_failure();
}

void console_flush()
{
    if (std::fflush(stdout) != 0)
        note_failure();
}

int console_error()
{
    return first_error.load();
}

} // namespace paced::detail
