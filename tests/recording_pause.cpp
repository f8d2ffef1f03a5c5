// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include "recording_pause.h"

#include <algorithm>
#include <utility>

#include "support/stdout_capture.h"

namespace {

// Keeps the pause's time in one variable, fake_now, which until() moves forward and pause_now()
// reads. The wake rule decides how late a wait ends. Clock, rule and log outlast a test, so
// reset_fake_clock() puts back all three.
FakeClock::time_point fake_now = fake_start;

FakeClock::time_point on_time(FakeClock::time_point deadline)
{
    return deadline;
}

Wake& wake_rule()
{
    static Wake rule = on_time;
    return rule;
}

} // namespace

std::vector<RecordedPause>& recorded_pauses()
{
    static std::vector<RecordedPause> pauses;
    return pauses;
}

void reset_fake_clock(FakeClock::time_point start)
{
    recorded_pauses().clear();
    fake_now = start;
    wake_rule() = on_time;
}

void set_wake(Wake wake)
{
    wake_rule() = std::move(wake);
}

namespace paced::detail {

PauseClock::time_point pause_now()
{
    return fake_now;
}

Pauses::~Pauses() = default;

void Pauses::until(PauseClock::time_point deadline)
{
    const auto asked = fake_now;
    // A deadline already reached skips the rule and leaves the clock alone, yet is recorded below.
    // The max keeps a rule that answers early from ending a wait short.
    if (deadline > asked)
        fake_now = std::max(wake_rule()(deadline), deadline);
    recorded_pauses().push_back({asked, deadline, captured_so_far()});
}

} // namespace paced::detail
