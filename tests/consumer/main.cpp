// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// Calls every public function of the library once, and exits 1 unless all
// of its output was written.

#include <chrono>

#include <paced/paced_output.h>
#include <paced/utilities.h>

#include "utilities.h"

// Each private header of the library.
#if __has_include(<console.h>) || __has_include(<pause.h>) || __has_include(<pause_windows.h>) || \
    __has_include(<paced/console.h>) || __has_include(<paced/pause.h>) ||                   \
    __has_include(<paced/pause_windows.h>)
#error "the library's private headers are on the include path"
#endif

void say_from_shared(); // shared.cpp, in a shared library of its own

int main()
{
    say("say", 0.001, true);
    ysay("ysay", std::chrono::milliseconds{4}, true);
    // Its own tests need not wait.
    paced::set_pause_factor(0.0);
    paced::sai(-42, 1.0, true);
    sac('c', 0.001, true);
    sab(true, 0.0, true);
    paced::sab(false, 0.0, true);
    say(paced::please(), 0.0, true);
    sai(jiecheng(12), 0.0, true);
    say(own_utility(), 0.0, true);
    say_from_shared();
    // As a number, then as the error code that the header makes of it.
    if (paced::output_errno() != 0 || paced::output_error())
        return 1;
    return paced::close_output() || paced::close_output_errno() != 0 ? 1 : 0;
}
