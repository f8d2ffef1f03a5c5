// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include <paced/utilities.h>

#include <array>
#include <cstdint>

namespace {

// 34! and every larger factorial has 2^32 as a factor, so the products that
// are not 0 fit in a table. Unsigned arithmetic wraps modulo 2^32 where
// signed arithmetic would overflow.
constexpr auto factorials = [] {
    std::array<std::uint32_t, 34> table{};
    table[0] = 1;
    for (std::uint32_t k = 1; k < table.size(); ++k)
        table[k] = table[k - 1] * k;
    return table;
}();

} // namespace

std::string please()
{
    return "114514";
}

std::int32_t jiecheng(std::int32_t n)
{
    if (n < 1)
        return 1;
    if (n >= static_cast<std::int32_t>(factorials.size()))
        return 0;
    // The two's complement reading of the low 32 bits, which a plain
    // conversion leaves to the implementation before C++20.
    const std::uint32_t bits = factorials[static_cast<std::size_t>(n)];
    constexpr std::uint32_t sign = 0x8000'0000U;
    return bits < sign ? static_cast<std::int32_t>(bits)
                       : static_cast<std::int32_t>(bits - sign) + INT32_MIN;
}
