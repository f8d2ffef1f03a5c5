// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include <cstdio>
#include <string>
#include <system_error>

#include <paced/paced_output.h>

#include "console.h"

using paced::detail::console_close;
using paced::detail::console_error;
using paced::detail::console_write;

int main()
{
    console_write("Loading\n");
    ysay(std::string(120, 'a'), 5.0, true);

    // The pauses have all been made; a lost write still must not pass as
    // success, nor one that fails only when the output is closed.
    console_close();
    if (const int error = console_error(); error != 0) {
        std::fprintf(stderr, "250527: write error: %s\n",
                     std::generic_category().message(error).c_str());
        return 1;
    }
    return 0;
}
