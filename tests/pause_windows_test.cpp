// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// The Windows pause: both of its ways to wait, and the handles it keeps.

#include "pause_windows.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <winternl.h>

#include "pause.h"
#include "support/cpu_time.h"

namespace {

using namespace std::chrono_literals;
using paced::detail::due_time;
using paced::detail::make_timer;
using paced::detail::pause_now;
using paced::detail::pause_on;
using paced::detail::PauseClock;
using paced::detail::Pauses;
using paced::detail::performance_nanoseconds;
using paced::detail::sleep_count;

// How long a pause until `length` from now held the thread. Every way to
// wait goes on until the deadline has passed on the clock measured here, so
// no way may come short of `length`.
PauseClock::duration time_of(PauseClock::duration length, HANDLE timer)
{
    const auto start = pause_now();
    pause_on(timer, start + length);
    return pause_now() - start;
}

// Not a whole millisecond, so that rounding down would show.
constexpr auto odd_length = 20ms + 500us;

TEST(WindowsPause, HighResolutionTimerHoldsUntilTheDeadline)
{
    const HANDLE timer = make_timer();
    ASSERT_NE(timer, nullptr) << "no high-resolution timer: " << GetLastError();
    EXPECT_GE(time_of(60ms, timer), 60ms);
    EXPECT_GE(time_of(odd_length, timer), odd_length) << "a timer used again";
    CloseHandle(timer);
}

TEST(WindowsPause, WithoutATimerSleepsUntilTheDeadline)
{
    EXPECT_GE(time_of(60ms, nullptr), 60ms);
    EXPECT_GE(time_of(odd_length, nullptr), odd_length);
}

TEST(WindowsPause, ATimerThatCannotBeArmedFallsBackToSleep)
{
    // An event is no timer: SetWaitableTimer fails on it.
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    const auto held = time_of(odd_length, event);
    CloseHandle(event);
    EXPECT_GE(held, odd_length);
}

TEST(WindowsPause, EachWaySuspendsTheThreadRatherThanSpin)
{
    const HANDLE timer = make_timer();
    for (const HANDLE way : {timer, HANDLE{nullptr}}) {
        const auto used_before = thread_cpu_time();
        time_of(200ms, way);
        EXPECT_LT(thread_cpu_time() - used_before, 50ms) << (way ? "timer" : "Sleep");
    }
    CloseHandle(timer);
}

TEST(WindowsPause, ADeadlineThatHasPassedIsNoWait)
{
    const HANDLE timer = make_timer();
    for (const HANDLE way : {timer, HANDLE{nullptr}}) {
        const auto start = pause_now();
        pause_on(way, start - 1s);
        pause_on(way, start);
        EXPECT_LT(pause_now() - start, 500ms);
    }
    CloseHandle(timer);
}

TEST(WindowsPause, TheClockIsThePerformanceCounter)
{
    // Not the wall clock, which libstdc++'s steady_clock is under the win32
    // thread model, and which can be set back.
    LARGE_INTEGER frequency{};
    LARGE_INTEGER before{};
    LARGE_INTEGER after{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&before);
    const auto now = pause_now().time_since_epoch().count();
    QueryPerformanceCounter(&after);
    EXPECT_GE(now, performance_nanoseconds(before.QuadPart, frequency.QuadPart));
    EXPECT_LE(now, performance_nanoseconds(after.QuadPart, frequency.QuadPart));
}

TEST(WindowsPause, CountsBecomeNanosecondsWithoutOverflow)
{
    constexpr std::int64_t ten_megahertz = 10'000'000;
    EXPECT_EQ(performance_nanoseconds(3 * ten_megahertz + 5, ten_megahertz), 3'000'000'500);
    // A century of counting, where count * 10^9 would overflow.
    constexpr std::int64_t century = 100LL * 365 * 24 * 3600;
    EXPECT_EQ(performance_nanoseconds(century * ten_megahertz, ten_megahertz),
              century * 1'000'000'000);
    constexpr std::int64_t three_gigahertz = 3'000'000'000;
    EXPECT_EQ(
        performance_nanoseconds(1000 * three_gigahertz + three_gigahertz - 1, three_gigahertz),
        1'000'999'999'999);
}

TEST(WindowsPause, WaitsAreRoundedUpNeverDown)
{
    EXPECT_EQ(due_time(41ms), -410'000);
    EXPECT_EQ(due_time(1'234'567ns), -12'346);
    EXPECT_EQ(due_time(1ns), -1);
    EXPECT_EQ(due_time(std::chrono::milliseconds{0xFFFF'FFFEU}), -42'949'672'940'000);
    EXPECT_EQ(sleep_count(41ms), 41U);
    EXPECT_EQ(sleep_count(1200us), 2U);
    EXPECT_EQ(sleep_count(1ns), 1U);
    EXPECT_EQ(sleep_count(std::chrono::milliseconds{0xFFFF'FFFEU}), 0xFFFF'FFFEU);
    EXPECT_EQ(sleep_count(std::chrono::hours{24 * 365 * 100}), 0xFFFF'FFFEU)
        << "the all-ones count would wait for ever";
}

// The waitable timers open in this process, found handle by handle: Wine's
// GetProcessHandleCount answers 0.
int open_timers()
{
    alignas(PUBLIC_OBJECT_TYPE_INFORMATION) std::array<unsigned char, 1024> info{};
    const auto* const type = reinterpret_cast<const PUBLIC_OBJECT_TYPE_INFORMATION*>(info.data());
    const std::wstring_view timer = L"Timer";
    int open = 0;
    for (std::uintptr_t value = 4; value < 0x4000; value += 4) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): a handle is a number
        const auto handle = reinterpret_cast<HANDLE>(value);
        if (NtQueryObject(handle, ObjectTypeInformation, info.data(), info.size(), nullptr) >= 0 &&
            std::wstring_view(type->TypeName.Buffer, type->TypeName.Length / sizeof(wchar_t)) ==
                timer)
            ++open;
    }
    return open;
}

void pause_for(PauseClock::duration length)
{
    Pauses{}.until(pause_now() + length);
}

void pauses_on_threads(int threads, PauseClock::duration length, int pauses)
{
    std::vector<std::thread> running;
    running.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i)
        running.emplace_back([=] {
            for (int k = 0; k < pauses; ++k)
                pause_for(length);
        });
    for (auto& thread : running)
        thread.join();
}

TEST(WindowsPause, OneTimerServesAllPausesOfACallAndGoesWithIt)
{
    const int before = open_timers();
    {
        Pauses pauses;
        pauses.until(pause_now() - 1ms);
        EXPECT_EQ(open_timers(), before) << "a timer for no wait";
        pauses.until(pause_now() + 1ms);
        EXPECT_EQ(open_timers(), before + 1) << "a timer is not seen as one";
        for (int k = 0; k < 100; ++k)
            pauses.until(pause_now() + 100us);
        EXPECT_EQ(open_timers(), before + 1);
    }
    EXPECT_EQ(open_timers(), before);
}

TEST(WindowsPause, AModuleThatHoldsTheLibraryLeavesNoTimerWhenUnloaded)
{
    const int before = open_timers();
    for (int round = 0; round < 50; ++round) {
        const HMODULE module = LoadLibraryA(PAUSING_MODULE);
        ASSERT_NE(module, nullptr) << "cannot load " PAUSING_MODULE ": " << GetLastError();
        const auto pause_briefly =
            reinterpret_cast<void (*)()>(GetProcAddress(module, "pause_briefly"));
        ASSERT_NE(pause_briefly, nullptr);
        pause_briefly();
        FreeLibrary(module);
    }
    EXPECT_EQ(open_timers(), before);
}

TEST(WindowsPause, LeavesNoTimerAfterThousandsOfPausesOnManyThreads)
{
    const int before = open_timers();
    for (int i = 0; i < 1000; ++i)
        pause_for(1ms);
    for (int round = 0; round < 20; ++round)
        pauses_on_threads(4, 1ms, 5);
    EXPECT_EQ(open_timers(), before);
}

TEST(WindowsPause, ThreadsEachHoldTheirOwnLength)
{
    const std::array<PauseClock::duration, 4> lengths{30ms, 60ms, 90ms, 120ms};
    std::array<PauseClock::duration, lengths.size()> held{};
    std::vector<std::thread> running;
    running.reserve(lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i)
        running.emplace_back([&, i] {
            const auto start = pause_now();
            pause_for(lengths[i]);
            held[i] = pause_now() - start;
        });
    for (auto& thread : running)
        thread.join();
    for (std::size_t i = 0; i < lengths.size(); ++i)
        EXPECT_GE(held[i], lengths[i]) << "thread " << i;
}

} // namespace
