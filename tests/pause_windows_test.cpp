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

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using paced::detail::due_time;
using paced::detail::pause_ms;
using paced::detail::pause_on;
using paced::detail::TimerPool;

// Sleep may end up to a tick of the system timer early. The high-resolution
// timer keeps to the count, give or take the gap between its clock and the
// one that measures it here.
constexpr auto sleep_least = 45ms;
constexpr auto timer_slack = 1ms;

Clock::duration time_of(std::uint32_t milliseconds, HANDLE timer)
{
    const auto start = Clock::now();
    pause_on(timer, milliseconds);
    return Clock::now() - start;
}

TEST(WindowsPause, HighResolutionTimerHoldsItsCount)
{
    TimerPool pool;
    const HANDLE timer = pool.take();
    ASSERT_NE(timer, nullptr) << "no high-resolution timer: " << GetLastError();
    EXPECT_GE(time_of(60, timer), 60ms - timer_slack);
    EXPECT_GE(time_of(20, timer), 20ms - timer_slack) << "a timer used again";
    pool.give(timer);
}

TEST(WindowsPause, WithoutATimerSleeps)
{
    EXPECT_GE(time_of(60, nullptr), sleep_least);
}

TEST(WindowsPause, ATimerThatCannotBeArmedFallsBackToSleep)
{
    // An event is no timer: SetWaitableTimer fails on it.
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    const auto held = time_of(60, event);
    CloseHandle(event);
    EXPECT_GE(held, sleep_least);
}

TEST(WindowsPause, ZeroIsNoWait)
{
    TimerPool pool;
    const HANDLE timer = pool.take();
    EXPECT_LT(time_of(0, timer), 500ms);
    EXPECT_LT(time_of(0, nullptr), 500ms);
    pool.give(timer);
}

TEST(WindowsPause, DueTimeIsRelativeAndExactInSixtyFourBits)
{
    EXPECT_EQ(due_time(0), 0);
    EXPECT_EQ(due_time(41), -410'000);
    EXPECT_EQ(due_time(0xFFFF'FFFEU), -42'949'672'940'000);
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

void pauses_on_threads(int threads, std::uint32_t milliseconds, int pauses)
{
    std::vector<std::thread> running;
    running.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i)
        running.emplace_back([=] {
            for (int k = 0; k < pauses; ++k)
                pause_ms(milliseconds);
        });
    for (auto& thread : running)
        thread.join();
}

TEST(WindowsPause, APoolReusesItsTimersAndClosesThemWithIt)
{
    const int before = open_timers();
    {
        TimerPool pool;
        const HANDLE first = pool.take();
        const HANDLE second = pool.take();
        ASSERT_NE(first, nullptr);
        EXPECT_NE(second, first);
        EXPECT_EQ(open_timers(), before + 2) << "a timer is not seen as one";
        pool.give(first);
        EXPECT_EQ(pool.take(), first);
        pool.give(first);
        pool.give(second);
        pool.give(nullptr);
    }
    EXPECT_EQ(open_timers(), before);
}

TEST(WindowsPause, KeepsNoMoreTimersThanPausesAtOnce)
{
    for (int i = 0; i < 1000; ++i)
        pause_ms(1);
    for (int round = 0; round < 20; ++round)
        pauses_on_threads(4, 1, 5);
    EXPECT_LE(open_timers(), 4);
}

TEST(WindowsPause, ThreadsEachHoldTheirOwnLength)
{
    constexpr std::array<std::uint32_t, 4> counts{30, 60, 90, 120};
    std::array<Clock::duration, counts.size()> held{};
    std::vector<std::thread> running;
    running.reserve(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i)
        running.emplace_back([&, i] {
            const auto start = Clock::now();
            pause_ms(counts[i]);
            held[i] = Clock::now() - start;
        });
    for (auto& thread : running)
        thread.join();
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_GE(held[i], std::chrono::milliseconds{counts[i]} - timer_slack) << "thread " << i;
}

} // namespace
