// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "cpu_time.h"

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#endif

#ifdef _WIN32
namespace {

std::uint64_t units_of(const FILETIME& time)
{
    return (std::uint64_t{time.dwHighDateTime} << 32U) | time.dwLowDateTime;
}

} // namespace

std::chrono::nanoseconds process_cpu_time()
{
    FILETIME created{};
    FILETIME ended{};
    FILETIME kernel{};
    FILETIME user{};
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    // In units of 100 ns.
    const auto units = static_cast<std::int64_t>(units_of(kernel) + units_of(user));
    return std::chrono::nanoseconds{units * 100};
}
#else
std::chrono::nanoseconds process_cpu_time()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return std::chrono::seconds{used.tv_sec} + std::chrono::nanoseconds{used.tv_nsec};
}
#endif
