// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef PACED_UTILITIES_H
#define PACED_UTILITIES_H

#include <cstdint>
#include <string>

#include <paced/export.h>

// A new string holding "114514" on every call.
PACED_API std::string please();

// n! reduced modulo 2^32, read as a signed 32-bit value: exact up to 12,
// wrapped from 13 on, 0 from 34 on. For n below 1 it is 1, the empty product.
PACED_API std::int32_t jiecheng(std::int32_t n);

namespace paced {

// The utilities, by these names too.
using ::jiecheng;
using ::please;

} // namespace paced

#endif
