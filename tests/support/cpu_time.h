// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#ifndef SUPPORT_CPU_TIME_H
#define SUPPORT_CPU_TIME_H

#include <chrono>
#include <optional>

// The processor time the calling thread has used so far, in user and kernel
// mode: a wait that suspends the thread adds almost none, one that spins
// adds all of it, unless it shares its processor under load.
std::chrono::nanoseconds thread_cpu_time();

// How often the calling thread has given up its processor of its own accord
// to wait, which a thread that spins never does, however loaded the machine;
// none where the system does not count it (Windows).
std::optional<long> voluntary_waits();

#endif
