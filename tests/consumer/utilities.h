// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef UTILITIES_H
#define UTILITIES_H

// The consumer's own header of the same name as one of the library's.
inline const char* own_utility()
{
    return "own";
}

#endif
