// SPDX-License-Identifier: MIT
#include "console.h"

#include <cerrno>
#include <cstdio>

namespace paced::detail {

namespace {

int first_error = 0;

void note_failure()
{
    // Later calls may change errno, so it is read here, once.
    if (first_error == 0)
        first_error = errno != 0 ? errno : EIO;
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
    return first_error;
}

} // namespace paced::detail
