// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// Calls as callers write them, which check_calls.cmake compiles. As it is,
// every call means what it says, and compiles with no warning; with
// -DREFUSED=k, call k can only be a mistake, and a deleted overload refuses it.
#include <chrono>
#include <string>

#include <paced/paced_output.h>
#include <paced/utilities.h>

int n = 0;
int* p = &n;

void calls()
{
#ifndef REFUSED
    say("x", 1, true);
    say(std::string("x"), 0.5F, false);
    ysay("x", 1.0, true);
    sai(5, 1, true);
    sai('c', 0, true);
    sai(static_cast<short>(3), 0U, false);
    sai(true, 0, false);
    sac('c', 0, true);
    sab(true, 0, true);
    sab(n == 2, 0L, false);
    sab(p != nullptr, 1, true);
    say("x", std::chrono::milliseconds(41), true);
    ysay("x", std::chrono::duration<double>(0.5), true);
    sai(1, std::chrono::seconds(1), true);
    sac('c', std::chrono::minutes(1), true);
    sab(false, std::chrono::duration<float, std::milli>(2.5F), true);
    paced::say("x", 0, true);
    paced::ysay("x", 0, true);
    paced::sai(1, 0, true);
    paced::sac('x', 0, true);
    paced::sab(true, 0, true);
    paced::set_pause_factor(0);
    paced::say(paced::please(), paced::jiecheng(1), true);
    say(please(), jiecheng(1), true);
#elif REFUSED == 1
    sab("False", 0, true);
#elif REFUSED == 2
    sab(p, 0, true);
#elif REFUSED == 3
    sab("False", std::chrono::seconds(1), true);
#elif REFUSED == 4
    paced::sab("x", 0, true);
#elif REFUSED == 5
    sai(3.7, 0, true);
#elif REFUSED == 6
    sai(3.7F, std::chrono::seconds(1), true);
#endif
}
