// SPDX-License-Identifier: MIT
#include <paced/paced_output.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "console.h"
#include "pause.h"

using paced::detail::console_flush;
using paced::detail::console_write;
using paced::detail::pause_ms;

namespace {

// The all-ones count makes Sleep wait for ever, so the longest pause stops
// one short of it.
constexpr std::uint32_t longest_pause = 0xFFFF'FFFEU;

// Truncates toward zero, checking the range first: converting a double that
// does not fit is undefined.
std::uint32_t to_pause(double milliseconds)
{
    if (!(milliseconds > 0.0)) // negative, zero or NaN
        return 0;
    if (milliseconds >= static_cast<double>(longest_pause))
        return longest_pause;
    return static_cast<std::uint32_t>(milliseconds);
}

// A pause of 0 is no wait, and skipping it keeps bytes that no pause
// separates in one buffered write.
void hold(std::uint32_t milliseconds)
{
    if (milliseconds == 0)
        return;
    console_flush();
    pause_ms(milliseconds);
}

void finish(bool newline)
{
    if (newline)
        console_write("\n");
    console_flush();
}

void write_then_hold(std::string_view value, double seconds, bool newline)
{
    console_write(value);
    hold(to_pause(seconds * 1000.0));
    finish(newline);
}

} // namespace

void say(std::string text, double seconds, bool newline)
{
    write_then_hold(text, seconds, newline);
}

void ysay(std::string text, double seconds, bool newline)
{
    if (!text.empty()) {
        const auto each = to_pause(seconds * 1000.0 / static_cast<double>(text.size()));
        if (each == 0) {
            console_write(text);
        } else {
            for (const char& byte : text) {
                console_write({&byte, 1});
                hold(each);
            }
        }
    }
    finish(newline);
}

void sai(std::int32_t value, double seconds, bool newline)
{
    std::array<char, 12> digits{}; // "-2147483648" is the longest
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    write_then_hold({digits.data(), static_cast<std::size_t>(end - digits.data())}, seconds,
                    newline);
}

void sac(char value, double seconds, bool newline)
{
    write_then_hold({&value, 1}, seconds, newline);
}

void sab(bool value, double seconds, bool newline)
{
    write_then_hold(value ? "True" : "False", seconds, newline);
}
