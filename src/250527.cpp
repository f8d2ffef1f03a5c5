// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include <cstdio>
#include <string>
#include <system_error>

#include <paced/paced_output.h>

int main()
{
    say("Loading\n", 0.0, false);
    ysay(std::string(120, 'a'), 5.0, true);

    // The pauses have all been made; a lost write still must not pass as
    // success, nor one that fails only when the output is closed.
    if (const std::error_code error = paced::close_output()) {
        std::fprintf(stderr, "250527: write error: %s\n", error.message().c_str());
        return 1;
    }
    return 0;
}
