// The Windows pause: both of its ways to wait, and the handles it keeps.

#include "pause_windows.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "pause.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using paced::detail::due_time;
using paced::detail::pause_ms;
using paced::detail::pause_on;
using paced::detail::PauseTimer;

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
    const PauseTimer timer;
    ASSERT_NE(timer.get(), nullptr) << "no high-resolution timer: " << GetLastError();
    EXPECT_GE(time_of(60, timer.get()), 60ms - timer_slack);
    EXPECT_GE(time_of(20, timer.get()), 20ms - timer_slack) << "a timer used again";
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
    const PauseTimer timer;
    EXPECT_LT(time_of(0, timer.get()), 500ms);
    EXPECT_LT(time_of(0, nullptr), 500ms);
}

TEST(WindowsPause, DueTimeIsRelativeAndExactInSixtyFourBits)
{
    EXPECT_EQ(due_time(0), 0);
    EXPECT_EQ(due_time(41), -410'000);
    EXPECT_EQ(due_time(0xFFFF'FFFEU), -42'949'672'940'000);
}

// The handles open in this process, counted one by one: Wine's
// GetProcessHandleCount answers 0.
int open_handles()
{
    int open = 0;
    for (std::uintptr_t value = 4; value < 0x2000; value += 4) {
        DWORD flags = 0;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): a handle is a number
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0)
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

TEST(WindowsPause, LeavesNoHandleBehind)
{
    // Whatever the process makes once, for its first pause and its threads.
    pauses_on_threads(4, 1, 5);
    const int before = open_handles();

    for (int i = 0; i < 1000; ++i)
        pause_ms(1);
    for (int round = 0; round < 20; ++round)
        pauses_on_threads(4, 1, 5);

    // Wine now and then keeps a handle or two of its own once threads have
    // come and gone; a timer left open would be one a pause or one a thread.
    EXPECT_LE(open_handles() - before, 4);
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
