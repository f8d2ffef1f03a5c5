// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// How a failed write to standard output is noticed and kept, whatever the
// stream's buffering, and what a caller is told of it.

#include <paced/paced_output.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <ostream>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

#include "console.h"
#include "support/files.h"
#include "support/stdout_capture.h"

namespace {

// The calls that reach standard output while this is set, counted where
// the linker sends them to the stand-ins below.
bool counting_stream_calls = false;
int stream_calls = 0;

} // namespace

#ifdef PACED_WRAP_STDIO
namespace {

bool fail_without_cause = false;

// A close of standard output that closes it and then fails with EIO, as
// the system's close may after a clean flush.
bool fail_close = false;

// A flush of standard output that fails, held after it returns and before
// its caller looks at the stream, until another thread's call is done or
// 200 ms have passed.
std::atomic<bool> hold_failed_flush{false};
std::mutex holding;
std::condition_variable held_changed;
bool flush_failed = false;
bool other_call_done = false;

} // namespace

// The linker sends the library's calls of fwrite, fflush and fclose here,
// so that a write can fail as no real file makes it fail (short, with no
// errno), a failed flush can be held where another thread could come
// between it and its check, a close can fail after a clean flush, and the
// calls that reach a closed stream are counted.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" std::size_t __real_fwrite(const void* data, std::size_t size, std::size_t count,
                                     std::FILE* stream);
extern "C" std::size_t __wrap_fwrite(const void* data, std::size_t size, std::size_t count,
                                     std::FILE* stream)
{
    if (stream == stdout && counting_stream_calls)
        ++stream_calls;
    if (fail_without_cause && stream == stdout)
        return 0;
    return __real_fwrite(data, size, count, stream);
}

extern "C" int __real_fclose(std::FILE* stream);
extern "C" int __wrap_fclose(std::FILE* stream)
{
    const int result = __real_fclose(stream);
    if (fail_close && stream == stdout) {
        errno = EIO;
        return EOF;
    }
    return result;
}

extern "C" int __real_fflush(std::FILE* stream);
extern "C" int __wrap_fflush(std::FILE* stream)
{
    if (stream == stdout && counting_stream_calls)
        ++stream_calls;
    const int result = __real_fflush(stream);
    if (result != 0 && stream == stdout && hold_failed_flush.exchange(false)) {
        const int cause = errno;
        std::unique_lock lock(holding);
        flush_failed = true;
        held_changed.notify_all();
        held_changed.wait_for(lock, std::chrono::milliseconds{200}, [] { return other_call_done; });
        errno = cause;
    }
    return result;
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
#endif

namespace {

// Closing standard output ends what this process may write, so each test of
// the close runs in a child. The child ends in exit_with(), while its
// capture still holds a stream that the capture's end must not touch again.
[[noreturn]] void exit_with(bool held)
{
    std::_Exit(held ? 0 : 1);
}

using paced::detail::console_error;
using paced::detail::console_forget_error;

class Console : public testing::Test {
protected:
    void SetUp() override
    {
        std::clearerr(stdout);
        console_forget_error();
    }
};

enum class Fault { unwritable, full, no_cause };

struct Failure {
    Fault fault;
    int kept;
};

void PrintTo(const Failure& failure, std::ostream* out)
{
    *out << std::generic_category().message(failure.kept);
}

class FirstFailure : public Console, public testing::WithParamInterface<Failure> {};

TEST_P(FirstFailure, IsKeptWithItsCauseAndTold)
{
    const Failure failure = GetParam();
    if (failure.fault == Fault::full && !has_full_device())
        GTEST_SKIP() << "this system has no /dev/full";
    {
        const StdoutCapture capture(failure.fault == Fault::full         ? Capture::full
                                    : failure.fault == Fault::unwritable ? Capture::unwritable
                                                                         : Capture::writable);
#ifdef PACED_WRAP_STDIO
        fail_without_cause = failure.fault == Fault::no_cause;
#else
        if (failure.fault == Fault::no_cause)
            GTEST_SKIP() << "the linker here cannot stand in for fwrite";
#endif
        // What an isatty check leaves behind, which no failure may take for
        // its cause.
        errno = ENOTTY;
        say("lost", 0.0, true);
        sai(7, 0.0, true);
#ifdef PACED_WRAP_STDIO
        fail_without_cause = false;
#endif
    }
    EXPECT_EQ(console_error(), failure.kept);
    EXPECT_EQ(paced::output_error(), std::error_code(failure.kept, std::generic_category()));
}

INSTANTIATE_TEST_SUITE_P(Causes, FirstFailure,
                         testing::Values(Failure{Fault::unwritable, EBADF},
                                         Failure{Fault::full, ENOSPC},
                                         Failure{Fault::no_cause, EIO}));

TEST(FailureCause, IsErrnoButForACallThatSetNoneAndABrokenPipeOnWindows)
{
    struct Case {
        int error;
        unsigned long system_code;
        int cause;
    };
    // The system codes are Windows': 232 ERROR_NO_DATA, 233
    // ERROR_PIPE_NOT_CONNECTED, 87 ERROR_INVALID_PARAMETER, 6
    // ERROR_INVALID_HANDLE.
    const Case cases[] = {
        {0, 0, EIO},           {0, 232, EIO},         {ENOSPC, 0, ENOSPC}, {EBADF, 6, EBADF},
        {EINVAL, 232, EPIPE},  {EINVAL, 233, EPIPE},  {EINVAL, 0, EINVAL}, {EINVAL, 87, EINVAL},
        {EINVAL, 231, EINVAL}, {EINVAL, 234, EINVAL}, {EPIPE, 0, EPIPE},   {ENOSPC, 232, ENOSPC},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paced::detail::failure_cause(c.error, c.system_code), c.cause)
            << "errno " << c.error << ", system code " << c.system_code;
}

TEST_F(Console, ACallThatComesBetweenAnotherThreadsFailureAndItsCheckTakesNotItsCause)
{
#ifndef PACED_WRAP_STDIO
    GTEST_SKIP() << "the linker here cannot stand in for fflush";
#else
    if (!has_full_device())
        GTEST_SKIP() << "this system has no /dev/full";
    {
        const StdoutCapture capture(Capture::full);
        std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
        flush_failed = other_call_done = false;
        hold_failed_flush = true;
        // Its flush fails with ENOSPC and is held; the other call, which
        // only fills the buffer, then sees the stream's error flag with no
        // errno of its own, unless it waits for the held one.
        std::thread failing([] { say("a", 0.0, false); });
        {
            std::unique_lock lock(holding);
            held_changed.wait(lock, [] { return flush_failed; });
        }
        paced::detail::console_write("b");
        {
            const std::lock_guard lock(holding);
            other_call_done = true;
        }
        held_changed.notify_all();
        failing.join();
    }
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    EXPECT_EQ(console_error(), ENOSPC);
#endif
}

TEST_F(Console, NoFailureIsToldAsNone)
{
    const StdoutCapture capture;
    say("kept", 0.0, true);
    // The empty error code itself, which an error code of 0 in another
    // category is not.
    EXPECT_EQ(paced::output_error(), std::error_code());
    EXPECT_EQ(paced::output_errno(), 0);
}

TEST_F(Console, AFailedLineBufferedWriteIsKept)
{
    if (!has_full_device())
        GTEST_SKIP() << "this system has no /dev/full";
    // The line break makes the stream flush inside fwrite, which then fails
    // while it reports every byte as taken; the flush after it has nothing
    // left to write, and succeeds. Only the stream's error flag tells.
    {
        const StdoutCapture capture(Capture::full);
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
        say("line", 0.0, true);
        EXPECT_NE(std::ferror(stdout), 0);
    }
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    EXPECT_EQ(console_error(), ENOSPC);
}

TEST_F(Console, AFailureThatShowsOnlyAtTheCloseIsTold)
{
    if (!has_full_device())
        GTEST_SKIP() << "this system has no /dev/full";
    EXPECT_EXIT(
        {
            const StdoutCapture capture(Capture::full);
            std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
            paced::detail::console_write("buffered");
            const bool none_before = !paced::output_error();
            // The close's own number, which the error code is not made of.
            const int closed = paced::close_output_errno();
            exit_with(none_before && closed == ENOSPC &&
                      paced::output_error() == std::errc::no_space_on_device);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Console, AFailureOfTheCloseItselfIsTold)
{
#ifndef PACED_WRAP_STDIO
    GTEST_SKIP() << "the linker here cannot stand in for fclose";
#else
    EXPECT_EXIT(
        {
            const StdoutCapture capture;
            say("written", 0.0, true);
            fail_close = true;
            const int closed = paced::close_output_errno();
            exit_with(closed == EIO && paced::output_errno() == EIO &&
                      paced::output_error() == std::errc::io_error);
        },
        testing::ExitedWithCode(0), "");
#endif
}

TEST_F(Console, AFailureOfTheCallersOwnWriteIsTold)
{
    // The caller's flush fails and drops what it held, so the close itself
    // succeeds: only the stream's error flag tells.
    EXPECT_EXIT(
        {
            const StdoutCapture capture(Capture::unwritable);
            std::fputs("own", stdout);
            std::fflush(stdout);
            exit_with(paced::close_output() == std::errc::io_error);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Console, ASecondCloseClosesNothingAndTellsTheSame)
{
    EXPECT_EXIT(
        {
            const StdoutCapture capture;
            say("written", 0.0, true);
            exit_with(!paced::close_output() && !paced::close_output());
        },
        testing::ExitedWithCode(0), "");
    if (!has_full_device())
        GTEST_SKIP() << "this system has no /dev/full";
    EXPECT_EXIT(
        {
            const StdoutCapture capture(Capture::full);
            std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
            say("lost", 0.0, true);
            exit_with(paced::close_output() == std::errc::no_space_on_device &&
                      paced::close_output() == std::errc::no_space_on_device);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Console, EveryWriteAfterTheCloseFailsAsOnAClosedFile)
{
    EXPECT_EXIT(
        {
            const StdoutCapture capture;
            const bool closed = !paced::close_output();
            // Even a call with nothing to write, whose flush of a closed
            // stream could pass.
            say("", 0.0, false);
            const std::error_code late = paced::output_error();
            // None of them touches the closed stream, which C leaves
            // undefined.
            counting_stream_calls = true;
            say("late", 0.0, true);
            ysay("typed", 0.0, true);
            sai(1, 0.0, true);
            const bool untouched = stream_calls == 0;
            exit_with(closed && late == std::errc::bad_file_descriptor && untouched &&
                      capture.contents().empty());
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
