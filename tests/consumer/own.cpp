// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// The consumer's own functions, named as some that a library might keep to
// itself: they must clash with nothing in it.

#include <chrono>
#include <string_view>

void console_write(std::string_view /*bytes*/) {}
void console_flush() {}
int console_error()
{
    return 0;
}
std::chrono::steady_clock::time_point pause_now()
{
    return {};
}
void pause_until(std::chrono::steady_clock::time_point /*deadline*/) {}
