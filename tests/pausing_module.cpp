// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// A DLL that holds the library, to be loaded, used and unloaded by a test.

#include <paced/paced_output.h>

extern "C" __declspec(dllexport) void pause_briefly()
{
    say("", 0.001, false);
}
