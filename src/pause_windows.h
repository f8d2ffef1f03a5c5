// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef PACED_PAUSE_WINDOWS_H
#define PACED_PAUSE_WINDOWS_H

#include <cstdint>

#include <windows.h>

#include "pause.h"

// The parts of the Windows pause, apart so that tests can reach each path.
namespace paced::detail {

// A count of QueryPerformanceCounter in nanoseconds, for a `frequency` in
// counts a second, without the overflow of count * 10^9.
std::int64_t performance_nanoseconds(std::int64_t count, std::int64_t frequency);

// A new high-resolution waitable timer, or nullptr where the system has
// none (before Windows 10 1803) or cannot make one now (out of resources,
// ERROR_NO_SYSTEM_RESOURCES: seen under Wine after 16.7 million handles);
// Sleep serves then.
HANDLE make_timer();

// A relative due time of `left` in the 100 ns units of SetWaitableTimer,
// rounded up, so that the wait is never short.
LONGLONG due_time(PauseClock::duration left);

// A count for Sleep never short of `left`: whole milliseconds, rounded up,
// and at most 2^32 - 2, since the all-ones count waits for ever.
DWORD sleep_count(PauseClock::duration left);

// Holds the calling thread until `deadline` on `timer`, or with Sleep when
// `timer` is nullptr or cannot be armed or waited on, and adds its waits to
// `waits`. A deadline that has passed is no wait.
void pause_on(HANDLE timer, PauseClock::time_point deadline, Waits& waits);

} // namespace paced::detail

#endif
