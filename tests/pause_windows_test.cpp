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
using paced::detail::Waits;

// How long a pause until `length` from now held the thread, and how it
// waited.
struct Held {
    PauseClock::duration time;
    Waits waits;
};

Held pause_of(PauseClock::duration length, HANDLE timer)
{
    Waits waits;
    const auto start = pause_now();
    pause_on(timer, start + length, waits);
    return {pause_now() - start, waits};
}

// Not a whole millisecond, so that rounding down would show.
constexpr auto odd_length = 20ms + 500us;

// Every way to wait goes on until the deadline has passed on the clock
// measured here, so none may come short of `length`; none waits twice for
// the same time, so none takes more than a generous second longer. A wait
// ends at or after its due time on the system's interrupt time, which may
// lag the counter by a little: a second wait makes that up, and no more are
// needed.
void expect_held(PauseClock::duration length, HANDLE timer, bool on_timer)
{
    const Held held = pause_of(length, timer);
    EXPECT_GE(held.time, length);
    EXPECT_LT(held.time, length + 1s);
    const int ways = on_timer ? held.waits.on_timer : held.waits.in_sleep;
    EXPECT_GE(ways, 1) << "never waited " << (on_timer ? "on the timer" : "in Sleep");
    EXPECT_LE(ways, 2) << "waits that end short";
    EXPECT_EQ(on_timer ? held.waits.in_sleep : held.waits.on_timer, 0)
        << "waited " << (on_timer ? "in Sleep" : "on the timer") << " as well";
}

TEST(WindowsPause, HighResolutionTimerHoldsUntilTheDeadline)
{
    const HANDLE timer = make_timer();
    ASSERT_NE(timer, nullptr) << "no high-resolution timer: " << GetLastError();
    expect_held(60ms, timer, true);
    expect_held(odd_length, timer, true); // a timer used again
    CloseHandle(timer);
}

TEST(WindowsPause, WithoutATimerSleepsUntilTheDeadline)
{
    expect_held(60ms, nullptr, false);
    expect_held(odd_length, nullptr, false);
}

TEST(WindowsPause, ATimerThatCannotBeArmedFallsBackToSleep)
{
    // An event is no timer: SetWaitableTimer fails on it.
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    expect_held(odd_length, event, false);
    CloseHandle(event);
}

TEST(WindowsPause, EachWayWaitsForTheLengthOnce)
{
    // Long enough that a second wait for the same time stands out from any
    // lateness of a loaded machine.
    constexpr auto length = 600ms;
    const HANDLE timer = make_timer();
    for (const HANDLE way : {timer, HANDLE{nullptr}})
        EXPECT_LT(pause_of(length, way).time, length + 400ms) << (way ? "timer" : "Sleep");
    CloseHandle(timer);
}

TEST(WindowsPause, EachWaySuspendsTheThreadRatherThanSpin)
{
    const HANDLE timer = make_timer();
    for (const HANDLE way : {timer, HANDLE{nullptr}}) {
        const auto used_before = thread_cpu_time();
        pause_of(200ms, way);
        EXPECT_LT(thread_cpu_time() - used_before, 50ms) << (way ? "timer" : "Sleep");
    }
    CloseHandle(timer);
}

TEST(WindowsPause, ADeadlineThatHasPassedIsNoWait)
{
    const HANDLE timer = make_timer();
    for (const HANDLE way : {timer, HANDLE{nullptr}}) {
        Waits waits;
        const auto start = pause_now();
        pause_on(way, start - 1s, waits);
        pause_on(way, start, waits);
        EXPECT_LT(pause_now() - start, 500ms);
        EXPECT_EQ(waits.on_timer + waits.in_sleep, 0);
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
        // A pause whose deadline passed before it began, as on a loaded
        // machine, makes no wait; none makes more than two.
        EXPECT_EQ(pauses.waits().in_sleep, 0) << "a pause that did not wait on the timer";
        EXPECT_GE(pauses.waits().on_timer, 1);
        EXPECT_LE(pauses.waits().on_timer, 2 * 101);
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
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        EXPECT_GE(held[i], lengths[i]) << "thread " << i;
        EXPECT_LT(held[i], lengths[i] + 1s) << "thread " << i;
    }
}

} // namespace
