// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "pause.h"

#include <chrono>

#include <gtest/gtest.h>

#include "support/cpu_time.h"

#ifndef _WIN32
#include <csignal>
#include <sys/time.h>
#endif

namespace {

using namespace std::chrono_literals;
using paced::detail::pause_now;
using paced::detail::PauseClock;
using paced::detail::Pauses;

// How long a pause until `length` from now held the thread.
PauseClock::duration time_of_pause(PauseClock::duration length)
{
    const auto start = pause_now();
    Pauses{}.until(start + length);
    return pause_now() - start;
}

TEST(Pause, ADeadlineThatHasPassedIsNoWait)
{
    EXPECT_LT(time_of_pause(0ms), 500ms);
    EXPECT_LT(time_of_pause(-1s), 500ms);
}

TEST(Pause, HoldsTheThreadUntilTheDeadline)
{
    EXPECT_GE(time_of_pause(60ms), 60ms);
    EXPECT_GE(time_of_pause(20ms + 500us), 20ms + 500us);
}

TEST(Pause, SuspendsTheThreadRatherThanSpin)
{
    // A thread that spins on a loaded machine may be given too little of
    // the processor to show in its time, but it never waits of its own accord.
    const auto used_before = thread_cpu_time();
    const auto waits_before = voluntary_waits();
    time_of_pause(200ms);
    EXPECT_LT(thread_cpu_time() - used_before, 50ms);
    if (waits_before) {
        // One wait, unless a page fault or a signal adds one; a pause that
        // polls makes hundreds.
        const long waits = voluntary_waits().value_or(0) - *waits_before;
        EXPECT_GE(waits, 1) << "the thread never waited";
        EXPECT_LE(waits, 4) << "the thread woke to poll";
    }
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

    const auto held = time_of_pause(150ms);

    sigaction(SIGALRM, &previous, nullptr);
    EXPECT_EQ(alarms, 1);
    EXPECT_GE(held, 150ms);
#endif
}

} // namespace
