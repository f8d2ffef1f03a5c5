// SPDX-License-Identifier: MIT
#ifndef PACED_PACED_OUTPUT_H
#define PACED_PACED_OUTPUT_H

#include <cstdint>
#include <string>

// Each operation writes its value to standard output, holds the calling
// thread for `seconds`, and then, when `newline` is set, ends the line.
// Everything written is on its way to the destination before a pause begins
// and when the operation returns.
//
// A pause is a whole number of milliseconds, truncated toward zero. Negative
// and NaN seconds give no pause; a pause is never longer than 2^32 - 2 ms.

// Writes `text` in one piece, then pauses once.
void say(std::string text, double seconds, bool newline);

// Types `text` one byte at a time, pausing after every byte for
// seconds / text.size(), truncated to whole milliseconds.
void ysay(std::string text, double seconds, bool newline);

// Writes `value` in plain decimal ("-42", "0"), then pauses once.
void sai(std::int32_t value, double seconds, bool newline);

// Writes the byte `value`, then pauses once.
void sac(char value, double seconds, bool newline);

// Writes "True" or "False", then pauses once.
void sab(bool value, double seconds, bool newline);

#endif
