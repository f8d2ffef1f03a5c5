// SPDX-License-Identifier: MIT
#include "pause.h"

#include <chrono>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/time.h>
#endif

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using paced::detail::pause_ms;

Clock::duration time_of_pause(std::uint32_t milliseconds)
{
    const auto start = Clock::now();
    pause_ms(milliseconds);
    return Clock::now() - start;
}

TEST(Pause, ZeroAsksForNoWait)
{
    EXPECT_LT(time_of_pause(0), 500ms);
}

TEST(Pause, HoldsTheThread)
{
    // The platform's timer granularity may end a pause a little early.
    EXPECT_GE(time_of_pause(60), 45ms);
}

#ifndef _WIN32
volatile std::sig_atomic_t alarms = 0;
#endif

TEST(Pause, GoesOnAfterASignal)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no signals that interrupt a wait";
#else
    struct sigaction action {};
    action.sa_handler = [](int) { alarms = alarms + 1; };
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: the signal interrupts the wait
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGALRM, &action, &previous), 0);
    itimerval timer{};
    timer.it_value.tv_usec = 20'000;
    ASSERT_EQ(setitimer(ITIMER_REAL, &timer, nullptr), 0);

    const auto held = time_of_pause(150);

    sigaction(SIGALRM, &previous, nullptr);
    EXPECT_EQ(alarms, 1);
    EXPECT_GE(held, 150ms);
#endif
}

} // namespace
