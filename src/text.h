// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef PACED_TEXT_H
#define PACED_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace paced::detail {

// What the UTF-8 sequence at the start of `bytes` (not empty) encodes, and
// its length. Bytes that start no well-formed sequence are `not_utf8`, as
// long as the longest start of one that they hold, and at least one byte:
// a terminal shows each such run as one replacement character.
inline constexpr char32_t not_utf8 = 0xFFFF'FFFFU;
struct Decoded {
    char32_t code;
    std::size_t length;
};
Decoded decode_utf8(std::string_view bytes);

// The first piece of `text` (not empty) as a terminal shows it: a character
// with the marks, selectors, modifiers and joined characters that it draws
// with it, a pair of regional indicators, or a run of bytes that is not
// UTF-8, each of which shows; or an ECMA-48 control sequence or control
// string, whole, which shows nothing.
struct Piece {
    std::size_t length;
    bool shows;
};
Piece first_piece(std::string_view text);

// `bytes` of UTF-8 as UTF-16, U+FFFD for each run that is not UTF-8.
std::u16string utf16_of(std::string_view bytes);

} // namespace paced::detail

#endif
