// SPDX-License-Identifier: MIT
#include "pause_windows.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <ratio>

// Older MinGW-w64 headers lack it; the value is the system's.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace paced::detail {

namespace {

class ExclusiveLock {
public:
    explicit ExclusiveLock(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
    ~ExclusiveLock() { ReleaseSRWLockExclusive(&lock_); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

private:
    SRWLOCK& lock_;
};

bool wait_on(HANDLE timer, PauseClock::duration left)
{
    LARGE_INTEGER due{};
    due.QuadPart = due_time(left);
    return SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE) != 0 &&
           WaitForSingleObject(timer, INFINITE) == WAIT_OBJECT_0;
}

// Never destroyed, so that a pause on another thread, or in a destructor
// run at exit, never meets a pool that is gone; the system closes the
// timers with the process.
TimerPool& process_timers()
{
    static auto* const pool = new TimerPool;
    return *pool;
}

} // namespace

// Sleep ends on a tick of the system timer, 15.625 ms by default, so that a
// pause of 41 ms lasts three ticks; this timer keeps to the count without
// changing the system's timer resolution.
HANDLE make_timer()
{
    return CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                  TIMER_MODIFY_STATE | SYNCHRONIZE);
}

TimerPool::~TimerPool()
{
    for (const HANDLE timer : idle_)
        CloseHandle(timer);
}

HANDLE TimerPool::take()
{
    {
        const ExclusiveLock lock(lock_);
        if (!idle_.empty()) {
            const HANDLE timer = idle_.back();
            idle_.pop_back();
            return timer;
        }
    }
    return make_timer();
}

void TimerPool::give(HANDLE timer)
{
    if (timer == nullptr)
        return;
    try {
        const ExclusiveLock lock(lock_);
        idle_.push_back(timer);
    } catch (const std::bad_alloc&) {
        CloseHandle(timer);
    }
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

void pause_on(HANDLE timer, PauseClock::time_point deadline)
{
    // The timer runs on the system's interrupt time, not quite the clock
    // that deadlines are on, and Sleep may end a tick early; each wait goes
    // on for what is left until the deadline has passed.
    for (auto left = deadline - pause_now(); left > PauseClock::duration::zero();
         left = deadline - pause_now()) {
        if (timer == nullptr || !wait_on(timer, left))
            Sleep(sleep_count(left));
    }
}

PauseClock::time_point pause_now()
{
    return PauseClock::now();
}

void pause_until(PauseClock::time_point deadline)
{
    TimerPool& pool = process_timers();
    const HANDLE timer = pool.take();
    pause_on(timer, deadline);
    pool.give(timer);
}

} // namespace paced::detail
