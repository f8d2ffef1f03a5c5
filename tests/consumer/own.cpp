// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// The consumer's own functions, named as each function that the library
// keeps to itself: they must clash with nothing in it.

#include <chrono>
#include <cstdint>
#include <string_view>

void console_write(std::string_view /*bytes*/) {}
void console_flush() {}
void console_close() {}
int console_error()
{
    return 0;
}
void console_forget_error() {}
int failure_cause(int error, unsigned long /*system_code*/)
{
    return error;
}
std::chrono::steady_clock::time_point pause_now()
{
    return {};
}
std::int64_t performance_nanoseconds(std::int64_t count, std::int64_t /*frequency*/)
{
    return count;
}
void* make_timer()
{
    return nullptr;
}
long long due_time(std::chrono::nanoseconds left)
{
    return left.count();
}
unsigned long sleep_count(std::chrono::nanoseconds left)
{
    return static_cast<unsigned long>(left.count());
}
void pause_on(void* /*timer*/, std::chrono::steady_clock::time_point /*deadline*/) {}
