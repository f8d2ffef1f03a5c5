// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// Built against the Windows archive by MinGW-w64 with the win32 thread
// model, whose libstdc++ has no monotonic steady_clock (GCC 12): the pause
// must keep to the performance counter all the same. GoogleTest does not
// build with that model, so this is a program of its own; it exits 0 when
// the pause keeps to the counter.

#include <cstdio>

#include <windows.h>

#include "pause.h"
#include "pause_windows.h"

namespace {

std::int64_t counter_now()
{
    LARGE_INTEGER frequency{};
    LARGE_INTEGER count{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    return paced::detail::performance_nanoseconds(count.QuadPart, frequency.QuadPart);
}

} // namespace

int main()
{
    using paced::detail::pause_now;
    constexpr std::int64_t length = 50'000'000; // 50 ms, in nanoseconds

    const std::int64_t before = counter_now();
    const auto start = pause_now();
    const std::int64_t after = counter_now();
    if (start.time_since_epoch().count() < before || start.time_since_epoch().count() > after) {
        std::fprintf(stderr,
                     "pause_clock_check: the pause's clock reads %lld ns, the counter "
                     "%lld ns\n",
                     static_cast<long long>(start.time_since_epoch().count()),
                     static_cast<long long>(before));
        return 1;
    }
    paced::detail::Pauses{}.until(start + paced::detail::PauseClock::duration{length});
    if (counter_now() - before < length) {
        std::fprintf(stderr, "pause_clock_check: a pause of 50 ms ended early\n");
        return 1;
    }
    std::puts("the pause keeps to the performance counter");
    return 0;
}
