// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// A shared library of the consumer's, built on the library: the library's
// objects must be fit to go into one.

#include <paced/paced_output.h>

#ifdef _WIN32
#define SHARED_API __declspec(dllexport)
#else
#define SHARED_API
#endif

SHARED_API void say_from_shared()
{
    say("shared", 0.0, true);
}
