// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// Calls every public operation and utility of the library once.

#include <paced/paced_output.h>
#include <paced/utilities.h>

#include "utilities.h"

#if __has_include(<console.h>) || __has_include(<pause.h>) || \
    __has_include(<paced/console.h>) || __has_include(<paced/pause.h>)
#error "the library's private headers are on the include path"
#endif

void say_from_shared(); // shared.cpp, in a shared library of its own

int main()
{
    say("say", 0.001, true);
    ysay("ysay", 0.004, true);
    sai(-42, 0.001, true);
    sac('c', 0.001, true);
    sab(true, 0.0, true);
    sab(false, 0.0, true);
    say(please(), 0.0, true);
    sai(jiecheng(12), 0.0, true);
    say(own_utility(), 0.0, true);
    say_from_shared();
}
