// SPDX-License-Identifier: MIT
#include "pause_windows.h"

#include <new>

#include "pause.h"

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

bool wait_on(HANDLE timer, std::uint32_t milliseconds)
{
    LARGE_INTEGER due{};
    due.QuadPart = due_time(milliseconds);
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

LONGLONG due_time(std::uint32_t milliseconds)
{
    // Negative is relative; 2^32 - 1 ms is some 4.3e13 units, far inside 64 bits.
    return -10'000 * static_cast<LONGLONG>(milliseconds);
}

void pause_on(HANDLE timer, std::uint32_t milliseconds)
{
    if (milliseconds == 0)
        return;
    if (timer == nullptr || !wait_on(timer, milliseconds))
        Sleep(milliseconds);
}

void pause_ms(std::uint32_t milliseconds)
{
    TimerPool& pool = process_timers();
    const HANDLE timer = pool.take();
    pause_on(timer, milliseconds);
    pool.give(timer);
}

} // namespace paced::detail
