// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include <paced/utilities.h>

#include <cstdint>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

namespace {

struct Factorial {
    std::int32_t n;
    std::int32_t expected;
};

// GoogleTest finds this by argument type and shows n, rather than raw bytes, when it prints a
// case.
void PrintTo(const Factorial& f, std::ostream* out)
{
    *out << f.n;
}

class Jiecheng : public testing::TestWithParam<Factorial> {};

TEST_P(Jiecheng, IsTheFactorialModulo2To32)
{
    EXPECT_EQ(jiecheng(GetParam().n), GetParam().expected) << "n = " << GetParam().n;
}

constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
constexpr auto highest = std::numeric_limits<std::int32_t>::max();

// 13! is 6227020800, and less 2^32 that is 1932053504. 33! holds exactly 31 factors of two (16 + 8
// + 4 + 2 + 1), so only the top bit is left, which reads as the lowest value; 34 brings one more
// factor, and the result is 0 from there on.
INSTANTIATE_TEST_SUITE_P(Cases, Jiecheng,
                         testing::Values(
                             // Below 1: the empty product.
                             Factorial{lowest, 1}, Factorial{-1, 1}, Factorial{0, 1},
                             // Exact.
                             Factorial{1, 1}, Factorial{2, 2}, Factorial{5, 120},
                             Factorial{12, 479001600},
                             // Wrapped from 13 on; some wrapped values read as negative.
                             Factorial{13, 1932053504}, Factorial{14, 1278945280},
                             Factorial{17, -288522240}, Factorial{33, lowest},
                             // 2^32 divides every factorial from 34 on.
                             Factorial{34, 0}, Factorial{40, 0}, Factorial{highest, 0}));

TEST(Please, ReturnsItsOwnFixedText)
{
    std::string first = please();
    EXPECT_EQ(first, "114514");
    // Changes the first result in place and in length, then asks again: what a caller does to its
    // string must not show in a later call.
    first[0] = '9';
    first += '!';
    EXPECT_EQ(please(), "114514");
}

} // namespace
