// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef PACED_EXPORT_H
#define PACED_EXPORT_H

// PACED_API marks the library's interface, the one part of it that a shared
// library exports. Only the shared library's own build defines
// PACED_EXPORTS: a program links a DLL's functions through its import
// library, with no dllimport, so that one header serves either kind of
// library, installed side by side.
#if !defined(PACED_EXPORTS)
#define PACED_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#define PACED_API __declspec(dllexport)
#else
#define PACED_API __attribute__((visibility("default")))
#endif

#endif
