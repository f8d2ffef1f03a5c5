// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include <paced/paced_output.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "console.h"
#include "pause.h"
#include "text.h"

using paced::detail::console_flush;
using paced::detail::console_write;
using paced::detail::pause_now;
using paced::detail::Pauses;
using Clock = paced::detail::PauseClock;

namespace {

// The all-ones count makes Sleep wait for ever, so the longest pause stops
// one short of it.
constexpr std::uint32_t longest_pause = 0xFFFF'FFFEU;

// Truncates toward zero, checking the range first: converting a double that
// does not fit is undefined. The product is rounded to the microsecond
// before it is truncated: 1.001 s times 1000 is 1000.9999999999999 in
// binary, and whoever wrote 1.001 meant 1001 ms.
std::uint32_t to_pause(double milliseconds)
{
    if (!(milliseconds > 0.0)) // negative, zero or NaN
        return 0;
    if (milliseconds >= static_cast<double>(longest_pause))
        return longest_pause;
    const double microseconds = std::round(milliseconds * 1000.0);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(microseconds) / 1000U);
}

// Every pause's factor, which set_pause_factor sets for the process.
std::atomic<double> pause_factor{1.0};

// A pause of `milliseconds` times the factor, held at the longest pause.
Clock::duration length_of(std::uint32_t milliseconds)
{
    const double scaled = static_cast<double>(milliseconds) * pause_factor.load();
    if (!(scaled > 0.0)) // 0, or 0 times infinity
        return Clock::duration::zero();
    const std::chrono::duration<double, std::milli> length{
        std::min(scaled, static_cast<double>(longest_pause))};
    return std::chrono::duration_cast<Clock::duration>(length);
}

// `step` after `start`, held at the clock's end rather than wrapped.
Clock::time_point after(Clock::time_point start, Clock::duration step)
{
    return start > Clock::time_point::max() - step ? Clock::time_point::max() : start + step;
}

// A pause of 0 is no wait, and skipping it keeps bytes that no pause
// separates in one buffered write.
void hold(std::uint32_t milliseconds)
{
    if (milliseconds == 0)
        return;
    console_flush();
    Pauses{}.until(after(pause_now(), length_of(milliseconds)));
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

// How many pieces of `text` show.
std::size_t shown_in(std::string_view text)
{
    std::size_t shown = 0;
    while (!text.empty()) {
        const auto piece = paced::detail::first_piece(text);
        shown += piece.shows ? 1 : 0;
        text.remove_prefix(piece.length);
    }
    return shown;
}

// Piece k that shows is due `each` ms after piece k - 1, counted from the
// first, so that a wake-up that comes late is made up by the next pause
// rather than added to the line. Only while that pause stays at least half
// of `each`: a piece later than that (a stall, the process stopped, the
// output held) starts the schedule again from itself, so that no two come
// closer than half a pause and none are rushed out to catch up. A control
// sequence goes out with the piece after it, and those after the last piece
// at the end.
void type_out(std::string_view text, std::uint32_t each)
{
    const auto step = length_of(each);
    const auto shortest = step / 2;
    Pauses pauses;
    auto due = pause_now(); // when the next piece to be written is due
    std::size_t written = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto piece = paced::detail::first_piece(text.substr(at));
        at += piece.length;
        if (!piece.shows)
            continue;
        console_write(text.substr(written, at - written));
        console_flush();
        written = at;
        due = after(due, step);
        if (const auto now = pause_now(); due - now < shortest)
            due = after(now, step);
        pauses.until(due);
    }
    console_write(text.substr(written));
}

} // namespace

void say(std::string text, double seconds, bool newline)
{
    write_then_hold(text, seconds, newline);
}

void ysay(std::string text, double seconds, bool newline)
{
    if (text.empty()) {
        finish(newline);
        return;
    }
    // No pause of any length: the pieces need not be found.
    const std::size_t shown = to_pause(seconds * 1000.0) == 0 ? 0 : shown_in(text);
    if (shown == 0) {
        write_then_hold(text, seconds, newline);
        return;
    }
    const auto each = to_pause(seconds * 1000.0 / static_cast<double>(shown));
    if (each == 0)
        console_write(text);
    else
        type_out(text, each);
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

void paced::set_pause_factor(double factor)
{
    pause_factor.store(factor > 0.0 ? factor : 0.0); // NaN too is 0
}
