#include "pause_windows.h"

#include "pause.h"

// Older MinGW-w64 headers lack it; the value is the system's.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace paced::detail {

namespace {

bool wait_on(HANDLE timer, std::uint32_t milliseconds)
{
    LARGE_INTEGER due{};
    due.QuadPart = due_time(milliseconds);
    return SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE) != 0 &&
           WaitForSingleObject(timer, INFINITE) == WAIT_OBJECT_0;
}

} // namespace

// Sleep ends on a tick of the system timer, 15.625 ms by default, so that a
// pause of 41 ms lasts three ticks; this timer keeps to the count without
// changing the system's timer resolution.
PauseTimer::PauseTimer()
    : handle_(CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                     TIMER_MODIFY_STATE | SYNCHRONIZE))
{
}

PauseTimer::~PauseTimer()
{
    if (handle_ != nullptr)
        CloseHandle(handle_);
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
    // Made at the thread's first pause, closed as the thread ends.
    thread_local const PauseTimer timer;
    pause_on(timer.get(), milliseconds);
}

} // namespace paced::detail
