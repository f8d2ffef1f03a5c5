// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "cpu_time.h"

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#include <sys/resource.h>
#endif

#ifdef _WIN32
namespace {

// Reads the system's counts of a thread's processor time and voluntary waits, on Windows and on
// POSIX. Both are running totals, so a caller takes a reading before and after the work and
// subtracts. On Windows the waits have no value.
std::uint64_t units_of(const FILETIME& time)
{
    // Widened before the shift, since a 32-bit value cannot be shifted by 32: high 1 and low 5
    // give 4294967301.
    return (std::uint64_t{time.dwHighDateTime} << 32U) | time.dwLowDateTime;
}

} // namespace

std::chrono::nanoseconds thread_cpu_time()
{
    FILETIME created{};
    FILETIME ended{};
    FILETIME kernel{};
    FILETIME user{};
    GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
    // In units of 100 ns.
    const auto units = static_cast<std::int64_t>(units_of(kernel) + units_of(user));
    return std::chrono::nanoseconds{units * 100};
}

std::optional<long> voluntary_waits()
{
    return std::nullopt;
}
#else
std::chrono::nanoseconds thread_cpu_time()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return std::chrono::seconds{used.tv_sec} + std::chrono::nanoseconds{used.tv_nsec};
}

std::optional<long> voluntary_waits()
{
#ifdef RUSAGE_THREAD
    constexpr int who = RUSAGE_THREAD;
#else
    constexpr int who = RUSAGE_SELF; // the whole process: tests pause on one thread
#endif
    rusage usage{};
    // A failed call gives no value, as on Windows, so that a caller can tell it from a count of
    // zero.
    if (getrusage(who, &usage) != 0)
        return std::nullopt;
    return usage.ru_nvcsw;
}
#endif
