// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "pause_windows.h"

#include <algorithm>
#include <chrono>
#include <ratio>

// Older MinGW-w64 headers lack it; the value is the system's.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace paced::detail {

namespace {

bool wait_on(HANDLE timer, PauseClock::duration left)
{
    LARGE_INTEGER due{};
    due.QuadPart = due_time(left);
    return SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE) != 0 &&
           WaitForSingleObject(timer, INFINITE) == WAIT_OBJECT_0;
}

} // namespace

std::int64_t performance_nanoseconds(std::int64_t count, std::int64_t frequency)
{
    // Unsigned, so that nothing is undefined; the counter starts at boot, and
    // the frequency (10 MHz on Windows 10) is far below the 18 GHz at which
    // the remainder's product would wrap.
    constexpr std::uint64_t nano = 1'000'000'000;
    const auto ticks = static_cast<std::uint64_t>(count);
    const auto hertz = static_cast<std::uint64_t>(frequency);
    return static_cast<std::int64_t>(ticks / hertz * nano + ticks % hertz * nano / hertz);
}

PerformanceClock::time_point PerformanceClock::now()
{
    // Both cannot fail from Windows XP on; the frequency is fixed at boot.
    LARGE_INTEGER frequency{};
    LARGE_INTEGER count{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    return time_point{duration{performance_nanoseconds(count.QuadPart, frequency.QuadPart)}};
}

// Sleep ends on a tick of the system timer, 15.625 ms by default, so that a
// pause of 41 ms lasts three ticks; this timer keeps to the count without
// changing the system's timer resolution.
HANDLE make_timer()
{
    return CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                  TIMER_MODIFY_STATE | SYNCHRONIZE);
}

LONGLONG due_time(PauseClock::duration left)
{
    // Negative is relative. A pause is at most 2^32 - 2 ms, some 4.3e13
    // units, far inside 64 bits.
    using Units = std::chrono::duration<LONGLONG, std::ratio<1, 10'000'000>>;
    return -std::chrono::ceil<Units>(left).count();
}

DWORD sleep_count(PauseClock::duration left)
{
    constexpr std::chrono::milliseconds::rep longest = 0xFFFF'FFFE;
    const auto count = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<DWORD>(std::clamp<std::chrono::milliseconds::rep>(count, 0, longest));
}

void pause_on(HANDLE timer, PauseClock::time_point deadline, Waits& waits)
{
    // The timer runs on the system's interrupt time, not quite the clock
    // that deadlines are on, and Sleep may end a tick early; each wait goes
    // on for what is left until the deadline has passed.
    for (auto left = deadline - pause_now(); left > PauseClock::duration::zero();
         left = deadline - pause_now()) {
        if (timer != nullptr && wait_on(timer, left)) {
            ++waits.on_timer;
        } else {
            Sleep(sleep_count(left));
            ++waits.in_sleep;
        }
    }
}

PauseClock::time_point pause_now()
{
    return PauseClock::now();
}

Pauses::~Pauses()
{
    if (timer_ != nullptr)
        CloseHandle(timer_);
}

// A timer for the call rather than for the process, the thread or the
// pause: nothing outlives the call, and its pauses pay for one timer.
void Pauses::until(PauseClock::time_point deadline)
{
    if (deadline <= pause_now())
        return;
    if (!timer_tried_) {
        timer_ = make_timer();
        timer_tried_ = true;
    }
    pause_on(timer_, deadline, waits_);
}

} // namespace paced::detail
