// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "text.h"

namespace paced::detail {

namespace {

bool in(char byte, unsigned lowest, unsigned highest)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= lowest && value <= highest;
}

// The second byte's range after each lead byte, from the table of
// well-formed UTF-8 in the Unicode Standard (3.9); later bytes are 80..BF.
struct Lead {
    std::size_t length;
    unsigned lowest;
    unsigned highest;
};
Lead lead_of(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0xC2 && value <= 0xDF)
        return {2, 0x80, 0xBF};
    if (value == 0xE0)
        return {3, 0xA0, 0xBF};
    if (value == 0xED) // no surrogates
        return {3, 0x80, 0x9F};
    if (value >= 0xE1 && value <= 0xEF)
        return {3, 0x80, 0xBF};
    if (value == 0xF0)
        return {4, 0x90, 0xBF};
    if (value >= 0xF1 && value <= 0xF3)
        return {4, 0x80, 0xBF};
    if (value == 0xF4) // none above U+10FFFF
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

bool is_control(char32_t code)
{
    return code < 0x20 || code == 0x7F;
}

bool is_regional_indicator(char32_t code)
{
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

constexpr char32_t zero_width_joiner = 0x200D;

// What a terminal draws with the character before it: combining marks,
// the zero-width non-joiner, variation selectors, emoji modifiers and tags.
bool extends(char32_t code)
{
    const auto within = [code](char32_t lowest, char32_t highest) {
        return code >= lowest && code <= highest;
    };
    return within(0x0300, 0x036F) || within(0x1AB0, 0x1AFF) || within(0x1DC0, 0x1DFF) ||
           within(0x20D0, 0x20FF) || within(0xFE20, 0xFE2F) || within(0xFE00, 0xFE0F) ||
           code == 0x200C || within(0x1F3FB, 0x1F3FF) || within(0xE0020, 0xE007F) ||
           within(0xE0100, 0xE01EF);
}

// ECMA-48's frames, from the ESC that starts `text`: a control sequence
// (CSI: ESC [, parameters, intermediates, a final byte), a control string
// (ESC ] P X ^ or _, to ST, or to BEL as xterm ends an OSC), or an escape
// sequence (intermediates and a final byte). One cut short, or broken by a
// byte that it cannot hold, ends there.
// From `end`, past the bytes of a range; past one byte of a range.
std::size_t past(std::string_view text, std::size_t end, unsigned lowest, unsigned highest)
{
    while (end < text.size() && in(text[end], lowest, highest))
        ++end;
    return end;
}

std::size_t final_byte(std::string_view text, std::size_t end, unsigned lowest, unsigned highest)
{
    return end < text.size() && in(text[end], lowest, highest) ? end + 1 : end;
}

std::size_t string_length(std::string_view text)
{
    for (std::size_t end = 2; end < text.size(); ++end) {
        if (text[end] == '\a')
            return end + 1;
        if (text[end] == '\x1b')
            return end + 1 < text.size() && text[end + 1] == '\\' ? end + 2 : end;
    }
    return text.size();
}

std::size_t control_length(std::string_view text)
{
    if (text.size() < 2)
        return text.size();
    const char kind = text[1];
    if (kind == '[')
        return final_byte(text, past(text, past(text, 2, 0x30, 0x3F), 0x20, 0x2F), 0x40, 0x7E);
    if (kind == ']' || kind == 'P' || kind == 'X' || kind == '^' || kind == '_')
        return string_length(text);
    return final_byte(text, past(text, 1, 0x20, 0x2F), 0x30, 0x7E);
}

} // namespace

Decoded decode_utf8(std::string_view bytes)
{
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (first < 0x80)
        return {first, 1};
    const Lead lead = lead_of(bytes[0]);
    if (lead.length == 0)
        return {not_utf8, 1};
    char32_t code = first & (0xFFU >> (lead.length + 1));
    for (std::size_t k = 1; k < lead.length; ++k) {
        const bool fits = k < bytes.size() && (k == 1 ? in(bytes[k], lead.lowest, lead.highest)
                                                      : in(bytes[k], 0x80, 0xBF));
        if (!fits)
            return {not_utf8, k};
        code = code << 6U | (static_cast<unsigned char>(bytes[k]) & 0x3FU);
    }
    return {code, lead.length};
}

Piece first_piece(std::string_view text)
{
    if (text[0] == '\x1b')
        return {control_length(text), false};
    const Decoded first = decode_utf8(text);
    std::size_t length = first.length;
    if (first.code == not_utf8 || is_control(first.code))
        return {length, true};
    bool joined = false;                               // after a joiner
    bool unpaired = is_regional_indicator(first.code); // a flag's first half
    while (length < text.size()) {
        const Decoded next = decode_utf8(text.substr(length));
        if (next.code == not_utf8 || is_control(next.code))
            break;
        if (joined || (unpaired && is_regional_indicator(next.code))) {
            joined = false;
            unpaired = false;
        } else if (next.code == zero_width_joiner) {
            joined = true;
        } else if (!extends(next.code)) {
            break;
        }
        length += next.length;
    }
    return {length, true};
}

std::u16string utf16_of(std::string_view bytes)
{
    std::u16string units;
    units.reserve(bytes.size());
    while (!bytes.empty()) {
        const Decoded decoded = decode_utf8(bytes);
        if (decoded.code == not_utf8) {
            units += u'\uFFFD';
        } else if (decoded.code >= 0x10000) {
            const char32_t above = decoded.code - 0x10000;
            units += static_cast<char16_t>(0xD800 + (above >> 10U));
            units += static_cast<char16_t>(0xDC00 + (above & 0x3FFU));
        } else {
            units += static_cast<char16_t>(decoded.code);
        }
        bytes.remove_prefix(decoded.length);
    }
    return units;
}

} // namespace paced::detail
