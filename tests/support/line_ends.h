// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef SUPPORT_LINE_ENDS_H
#define SUPPORT_LINE_ENDS_H

#include <string>

// `text` as standard output's text mode writes it on this platform: with
// carriage return and line feed for every line feed on Windows.
std::string native_line_ends(const std::string& text);

#endif
