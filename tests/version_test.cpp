// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include <paced/version.h>

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Version, IsTheProjectsVersion)
{
    EXPECT_EQ(std::to_string(PACED_VERSION_MAJOR) + '.' + std::to_string(PACED_VERSION_MINOR) +
                  '.' + std::to_string(PACED_VERSION_PATCH),
              PROJECT_VERSION);
    // Minor and patch take two decimal digits each, so 1.2.3 gives 10203, and numbers compare in
    // version order while both stay below 100.
    EXPECT_EQ(PACED_VERSION,
              PACED_VERSION_MAJOR * 10000 + PACED_VERSION_MINOR * 100 + PACED_VERSION_PATCH);
    // Checked when compiling, so a smaller number stops the build.
    static_assert(PACED_VERSION >= 10000, "a number to compare in the preprocessor");
}

} // namespace
