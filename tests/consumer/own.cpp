// SPDX-License-Identifier: MIT
// The consumer's own functions, named as some that a library might keep to
// itself: they must clash with nothing in it.

#include <cstdint>
#include <string_view>

void console_write(std::string_view /*bytes*/) {}
void console_flush() {}
int console_error()
{
    return 0;
}
void pause_ms(std::uint32_t /*milliseconds*/) {}
