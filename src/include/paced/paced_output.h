// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef PACED_PACED_OUTPUT_H
#define PACED_PACED_OUTPUT_H

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include <paced/export.h>

// Each operation writes its value to standard output, holds the calling
// thread for `seconds`, and then, when `newline` is set, ends the line.
// Everything written is on its way to the destination before a pause begins
// and when the operation returns.
//
// A pause is a whole number of milliseconds: `seconds` times 1000, taken to
// the microsecond and truncated toward zero, so that 1.001 s is 1001 ms and
// 0.0019 s is 1 ms. Negative and NaN seconds give no pause; a pause is never
// longer than 2^32 - 2 ms. Pauses keep to a monotonic clock.
//
// Any operation may be called from several threads at once; the bytes of
// calls made at once interleave, as with any output through the C stream,
// and the failure kept is that of the call that failed.
// Nothing is returned or thrown: as with any write through the C stream, a
// write that fails sets std::ferror(stdout), which stays set until the
// caller clears it, and the pauses are still made; paced::output_error()
// tells the first failure. A write that would block
// (EAGAIN, standard output left non-blocking by another program) or that a
// signal interrupts (EINTR, a handler without SA_RESTART) fails too, and its
// bytes are lost, as the C stream loses them. Standard output must keep its
// byte orientation: one set to wide orientation is not supported.

// Writes `text` in one piece, then pauses once.
PACED_API void say(std::string text, double seconds, bool newline);

// Types `text` one character at a time, as a terminal shows them: each
// UTF-8 character whole, with the combining marks, selectors, modifiers and
// joined characters that it draws with it, a pair of regional indicators,
// and each byte that is not UTF-8 on its own. After each it pauses for
// seconds / characters, truncated to whole milliseconds: 1,000 characters
// over 1.9 s pause 1 ms each, and take 1 s. A control sequence (ESC and what
// ECMA-48 frames with it: CSI, OSC and the other control strings) goes out
// whole, with the character after it, and has no pause of its own; a text
// of control sequences alone is written in one piece, and pauses once, as
// say. An empty text makes no pause. Character k is due k pauses after the
// first, so that a wake-up that comes late is made up by the next pause,
// while that pause stays at least half of one. One later than that (a
// stall, the process stopped, the output held) starts the schedule again
// from itself, so that no two characters come closer than half a pause.
// Where the timer's tick is longer than half a pause, late wake-ups are not
// all made up, and the text takes longer than its seconds.
//
// On Windows, where standard output is a console, UTF-8 reaches it as
// UTF-16, so that it shows whatever the console's code page.
PACED_API void ysay(std::string text, double seconds, bool newline);

// Writes `value` in plain decimal ("-42", "0"), then pauses once.
PACED_API void sai(std::int32_t value, double seconds, bool newline);

// Writes the byte `value`, then pauses once.
PACED_API void sac(char value, double seconds, bool newline);

// Writes "True" or "False", then pauses once.
PACED_API void sab(bool value, double seconds, bool newline);

// Calls that can only be mistakes do not compile: a text or a pointer as a
// truth value (sab("False", 0, true) would write "True"), a floating-point
// number as an integer (sai(3.7, 0, true) would write "3").
template <class T, class Seconds> void sab(T*, Seconds, bool) = delete;
template <class T, class Seconds,
          typename std::enable_if<std::is_floating_point<T>::value, int>::type = 0>
void sai(T, Seconds, bool) = delete;

namespace paced {  // NOLINT(modernize-concat-nested-namespaces): C++11
namespace detail { // NOLINT(modernize-concat-nested-namespaces)

// A pause given as a duration, as the seconds it stands for: a count of
// floating point is read as seconds are, to the microsecond, a whole count
// truncated to the millisecond.
template <class Rep, class Period> double seconds_of(std::chrono::duration<Rep, Period> pause)
{
    return std::chrono::treat_as_floating_point<Rep>::value
               ? std::chrono::duration<double>(pause).count()
               : std::trunc(std::chrono::duration<double, std::milli>(pause).count()) / 1000.0;
}

} // namespace detail
} // namespace paced

// Each operation also takes its pause as a std::chrono::duration, read by
// the same rule: say("x", std::chrono::milliseconds{41}, true).
template <class Rep, class Period>
void say(std::string text, std::chrono::duration<Rep, Period> pause, bool newline)
{
    say(std::move(text), paced::detail::seconds_of(pause), newline);
}
template <class Rep, class Period>
void ysay(std::string text, std::chrono::duration<Rep, Period> pause, bool newline)
{
    ysay(std::move(text), paced::detail::seconds_of(pause), newline);
}
template <class Rep, class Period>
void sai(std::int32_t value, std::chrono::duration<Rep, Period> pause, bool newline)
{
    sai(value, paced::detail::seconds_of(pause), newline);
}
template <class Rep, class Period>
void sac(char value, std::chrono::duration<Rep, Period> pause, bool newline)
{
    sac(value, paced::detail::seconds_of(pause), newline);
}
template <class Rep, class Period>
void sab(bool value, std::chrono::duration<Rep, Period> pause, bool newline)
{
    sab(value, paced::detail::seconds_of(pause), newline);
}

namespace paced {

// The operations, by these names too.
using ::sab;
using ::sac;
using ::sai;
using ::say;
using ::ysay;

// Sets a factor on every pause that the operations make from now on, in
// every thread of the process, until it is set again: 0 makes every pause
// none, 1 is as asked, 2 twice as long, held at the longest pause; a
// negative factor or NaN is 0. For a program's own tests, which need not
// wait: the operations still write all they would, in the same order. Safe
// from any thread; a pause under way keeps its length.
PACED_API void set_pause_factor(double factor);

// The first failure of the operations' output, as the errno it set, or EIO
// for one that set none; 0 while every byte has been written. It stays for
// the life of the process, whichever thread failed.
PACED_API int output_errno();

// Closes standard output, so that a failure that shows only then, such as
// one of the system's close, is counted too, as is one of the caller's own
// writes that set std::ferror(stdout), and returns output_errno(). A program
// calls it last, to learn whether all of its output was written. A second
// call closes nothing and returns output_errno(). After the close, each
// operation writes nothing, counts EBADF as its failure and still makes its
// pauses; the caller's own writes must not follow it.
PACED_API int close_output_errno();

// The same as std::error_code in the generic category, or an empty one for
// no failure. They are made here, in the caller, so that they compare with
// the caller's std::errc however each side links the C++ library (a DLL
// with its own copy has its own generic category); the inline namespace
// keeps them apart from the functions of these names that version 1.1 of
// the shared library exports.
inline namespace in_caller {

inline std::error_code output_error()
{
    const int error = output_errno();
    return error != 0 ? std::error_code(error, std::generic_category()) : std::error_code();
}

inline std::error_code close_output()
{
    close_output_errno();
    return output_error();
}

} // namespace in_caller

} // namespace paced

#endif
