// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef SUPPORT_CPU_TIME_H
#define SUPPORT_CPU_TIME_H

#include <chrono>

// The processor time this process has used so far, in user and kernel mode:
// a wait that suspends the thread adds almost none, one that spins adds all.
std::chrono::nanoseconds process_cpu_time();

#endif
