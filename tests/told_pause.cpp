// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// Stands in for the pause in a second build of the program: no time passes
// but for the pauses, and each pause is told on standard error, as how many
// bytes of standard output had reached its file when it began and how many
// nanoseconds it would have lasted.

#include <cstdio>
#include <sys/stat.h>

#include "pause.h"

#ifdef _WIN32
#define fileno _fileno
#define fstat _fstat64
using file_status = struct _stat64;
#else
using file_status = struct stat;
#endif

namespace {

paced::detail::PauseClock::time_point fake_now{};

long long bytes_written()
{
    file_status status{};
    return fstat(fileno(stdout), &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

} // namespace

namespace paced::detail {

PauseClock::time_point pause_now()
{
    return fake_now;
}

Pauses::~Pauses() = default;

void Pauses::until(PauseClock::time_point deadline)
{
    const auto length = deadline > fake_now ? deadline - fake_now : PauseClock::duration{};
    std::fprintf(stderr, "%lld %lld\n", bytes_written(),
                 static_cast<long long>(
                     std::chrono::duration_cast<std::chrono::nanoseconds>(length).count()));
    fake_now += length;
}

} // namespace paced::detail
