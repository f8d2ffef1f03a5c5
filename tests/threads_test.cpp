// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// Every operation called from several threads at once, on output that can be
// written and on output that cannot, and how a failure shows.

#include <paced/paced_output.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "console.h"
#include "support/files.h"
#include "support/line_ends.h"
#include "support/stdout_capture.h"

namespace {

constexpr int threads = 8;
constexpr int rounds = 20;

// What one round writes, in order when no other thread writes.
const std::string one_round = "say\nysay\n-42\nc\nTrue\nFalse\n";

void every_operation()
{
    for (int k = 0; k < rounds; ++k) {
        say("say", 0.001, true);
        ysay("ysay", 0.004, true);
        sai(-42, 0.001, true);
        sac('c', 0.001, true);
        sab(true, 0.0, true);
        sab(false, 0.001, true);
    }
}

void on_threads_at_once()
{
    std::vector<std::thread> running;
    running.reserve(threads);
    for (int i = 0; i < threads; ++i)
        running.emplace_back(every_operation);
    for (auto& thread : running)
        thread.join();
}

// Each thread starts `call` at the same moment, as near as they can. They
// wait for the last to arrive on a condition variable, since a thread that
// spins while the others are made takes a core from them, and under Wine
// seconds of processor time (and not on a std::latch, whose wait in
// MinGW-w64's libstdc++ 12 hung under Wine once the last had arrived); then
// spin only while the others wake, so that they start together.
template <class Call> void released_at_once(Call call)
{
    std::mutex mutex;
    std::condition_variable all_arrived;
    int arrived = 0;
    std::atomic<int> awake{0};
    std::vector<std::thread> running;
    running.reserve(threads);
    for (int i = 0; i < threads; ++i)
        running.emplace_back([&] {
            {
                std::unique_lock<std::mutex> lock(mutex);
                if (++arrived == threads)
                    all_arrived.notify_all();
                else
                    all_arrived.wait(lock, [&] { return arrived == threads; });
            }
            awake.fetch_add(1);
            while (awake.load() < threads)
                std::this_thread::yield();
            call();
        });
    for (auto& thread : running)
        thread.join();
}

std::string sorted(std::string bytes)
{
    std::sort(bytes.begin(), bytes.end());
    return bytes;
}

class Threads : public testing::Test {
protected:
    // The stream's error flag and the failure kept outlive a test; each test
    // starts without them.
    void SetUp() override
    {
        std::clearerr(stdout);
        paced::detail::console_forget_error();
    }
};

TEST_F(Threads, EveryByteOfEveryCallArrives)
{
    std::string written;
    {
        const StdoutCapture capture;
        on_threads_at_once();
        written = capture.contents();
    }
    // Calls made at once interleave, so only the bytes themselves are fixed.
    std::string expected;
    for (int i = 0; i < threads * rounds; ++i)
        expected += one_round;
    EXPECT_EQ(sorted(written), sorted(native_line_ends(expected)));
    EXPECT_EQ(std::ferror(stdout), 0);
}

// Another thread sets the factor on every pause while they pause, as a
// program's tests may: ThreadSanitizer sees the factor read and set at
// once, and every byte still arrives.
TEST_F(Threads, TheFactorIsSetWhilePausesAreMade)
{
    std::atomic<bool> done{false};
    std::string written;
    {
        const StdoutCapture capture;
        std::thread setter([&done] {
            for (int k = 0; !done.load(); ++k)
                paced::set_pause_factor(k % 2 == 0 ? 0.0 : 3.0);
        });
        on_threads_at_once();
        done.store(true);
        setter.join();
        paced::set_pause_factor(1.0);
        written = capture.contents();
    }
    std::string expected;
    for (int i = 0; i < threads * rounds; ++i)
        expected += one_round;
    EXPECT_EQ(sorted(written), sorted(native_line_ends(expected)));
}

TEST_F(Threads, AFailureIsKeptOnceAndShowsOnTheStream)
{
    {
        const StdoutCapture capture(Capture::unwritable);
        on_threads_at_once();
        EXPECT_NE(std::ferror(stdout), 0);
    }
    EXPECT_EQ(paced::detail::console_error(), EBADF);
}

TEST_F(Threads, TheFirstFailureIsTheOneKept)
{
    if (!has_full_device())
        GTEST_SKIP() << "this system has no /dev/full";
    {
        const StdoutCapture capture(Capture::full);
        say("first", 0.0, false);
    }
    {
        const StdoutCapture capture(Capture::unwritable);
        on_threads_at_once();
    }
    EXPECT_EQ(paced::detail::console_error(), ENOSPC) << "a later failure took its place";
}

TEST_F(Threads, TheCauseKeptIsThatOfTheCallThatFailed)
{
    if (!has_full_device())
        GTEST_SKIP() << "this system has no /dev/full";
    // Every call fails with ENOSPC, but a thread whose own write has only
    // filled the buffer sees the error flag that another thread's flush
    // set, with no errno of its own.
    for (int round = 0; round < 200; ++round) {
        {
            const StdoutCapture capture(Capture::full);
            released_at_once([] { say("x", 0.0, false); });
        }
        ASSERT_EQ(paced::detail::console_error(), ENOSPC) << "round " << round;
        std::clearerr(stdout);
        paced::detail::console_forget_error();
    }
}

TEST_F(Threads, TheStreamsErrorFlagStaysSet)
{
    {
        const StdoutCapture capture(Capture::unwritable);
        say("lost", 0.0, false);
    }
    ASSERT_NE(std::ferror(stdout), 0);
    const StdoutCapture capture;
    say("written", 0.0, false);
    EXPECT_EQ(capture.contents(), "written") << "the output goes on after a failure";
    EXPECT_NE(std::ferror(stdout), 0) << "a failure is not forgotten";
}

} // namespace
