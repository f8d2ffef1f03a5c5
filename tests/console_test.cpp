// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// How a failed write to standard output is noticed and kept, whatever the
// stream's buffering.

#include <paced/paced_output.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "console.h"
#include "stdout_capture.h"
#include "support/files.h"

namespace {

using paced::detail::console_close;
using paced::detail::console_error;
using paced::detail::console_forget_error;
using paced::detail::console_write;

class Console : public testing::Test {
protected:
    void SetUp() override
    {
        if (!has_full_device())
            GTEST_SKIP() << "this system has no /dev/full";
        std::clearerr(stdout);
        console_forget_error();
    }
};

TEST_F(Console, AFailedLineBufferedWriteIsKept)
{
    // The line break makes the stream flush inside fwrite, which then fails
    // while it reports every byte as taken; the flush after it has nothing
    // left to write, and succeeds.
    {
        const StdoutCapture capture(Capture::full);
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
        say("line", 0.0, true);
        EXPECT_NE(std::ferror(stdout), 0);
    }
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    EXPECT_EQ(console_error(), ENOSPC);
}

TEST_F(Console, AFailureThatShowsOnlyAtTheCloseIsKept)
{
    // Closing standard output ends what this process may write, so it is
    // done in a child.
    EXPECT_EXIT(
        {
            const StdoutCapture capture(Capture::full);
            std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
            console_write("buffered");
            if (console_error() != 0)
                std::_Exit(2);
            console_close();
            std::_Exit(console_error() == ENOSPC ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
