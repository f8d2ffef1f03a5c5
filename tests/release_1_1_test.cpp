// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// The shared library as a program built on release 1.1 calls it: that
// header declared output_error() and close_output(), which the library
// made; today's makes them inline, so this file includes none of it.

#include <paced/export.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "support/files.h"

PACED_API void say(std::string text, double seconds, bool newline);

namespace paced {
PACED_API std::error_code output_error();
PACED_API std::error_code close_output();
} // namespace paced

namespace {

// A DLL may hold a C++ library of its own, whose categories are other
// objects than the caller's: compared by name.
bool same_category(const std::error_code& code, const std::error_category& category)
{
    return std::strcmp(code.category().name(), category.name()) == 0;
}

bool is_none(const std::error_code& code)
{
    return code.value() == 0 && same_category(code, std::system_category());
}

bool is(const std::error_code& code, int error)
{
    return code.value() == error && same_category(code, std::generic_category());
}

// Standard output on the full device, fully buffered, in the child of a
// death test; the child ends by telling whether all held.
void onto_full_device()
{
    if (std::freopen(full_device, "w", stdout) == nullptr)
        std::_Exit(2);
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
}

[[noreturn]] void exit_with(bool held)
{
    std::_Exit(held ? 0 : 1);
}

} // namespace

TEST(Release1_1, NoFailureIsTheEmptyErrorCode)
{
    say("", 0.0, false);
    EXPECT_TRUE(is_none(paced::output_error())) << paced::output_error().message();
}

TEST(Release1_1, AFullDeviceIsToldByBoth)
{
    if (!has_full_device())
        GTEST_SKIP() << "this system has no full device";
    EXPECT_EXIT(
        {
            onto_full_device();
            say("a", 0.0, true);
            const bool written = is(paced::output_error(), ENOSPC);
            exit_with(written && is(paced::close_output(), ENOSPC));
        },
        testing::ExitedWithCode(0), "");
}

TEST(Release1_1, TheCloseFlushesTheCallersOwnWrite)
{
    if (!has_full_device())
        GTEST_SKIP() << "this system has no full device";
    EXPECT_EXIT(
        {
            onto_full_device();
            std::fputs("own", stdout);
            const bool none_before = is_none(paced::output_error());
            exit_with(none_before && is(paced::close_output(), ENOSPC));
        },
        testing::ExitedWithCode(0), "");
}
