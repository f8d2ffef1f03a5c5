// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "line_ends.h"

// Puts a carriage return before each line feed on Windows, so "a\n" becomes "a\r\n"; elsewhere the
// text comes back unchanged.
std::string native_line_ends(const std::string& text)
{
#ifdef _WIN32
    std::string native;
    for (const char c : text) {
        if (c == '\n')
            native += '\r';
        native += c;
    }
    return native;
#else
    return text;
#endif
}
