// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
#include <paced/paced_output.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "recording_pause.h"
#include "support/line_ends.h"
#include "support/stdout_capture.h"

using namespace std::string_literals;
using namespace std::chrono_literals;
using paced::detail::pause_now;

namespace {

// A length of time in milliseconds, as short as it can be written exactly.
std::string milliseconds(FakeClock::duration length)
{
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(length).count();
    std::string text = std::to_string(ns / 1'000'000);
    if (const auto fraction = ns % 1'000'000; fraction != 0) {
        std::string digits = std::to_string(1'000'000 + fraction).substr(1);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    return text;
}

// A call as one string: the bytes in the order they reached standard output,
// with "<N>" where a pause until N ms later began. Bytes still buffered when
// the call returns do not show, nor do bytes not yet flushed when a pause
// began.
std::string trace_of(const std::function<void()>& call)
{
    recorded_pauses().clear();
    const StdoutCapture capture;
    call();
    std::string trace;
    std::size_t shown = 0;
    for (const auto& pause : recorded_pauses()) {
        trace +=
            pause.visible.substr(shown) + '<' + milliseconds(pause.deadline - pause.asked) + '>';
        shown = pause.visible.size();
    }
    return trace + capture.contents().substr(shown);
}

// How long the calls so far have held the thread, by the stand-in's clock.
FakeClock::duration elapsed()
{
    return pause_now() - fake_start;
}

struct Case {
    const char* name;
    std::function<void()> call;
    std::string trace;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class PacedOutput : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { reset_fake_clock(); }
};

TEST_P(PacedOutput, WritesThenPausesThenEndsTheLine)
{
    EXPECT_EQ(trace_of(GetParam().call), native_line_ends(GetParam().trace));
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// clang-format off
const Case cases[] = {
    // ysay: one pause after every byte, the last one included.
    {"YsayEmpty",            [] { ysay("", 1.0, false); },         ""},
    {"YsayEmptyNewline",     [] { ysay("", 1.0, true); },          "\n"},
    {"YsayTruncatesShare",   [] { ysay("abc", 0.1, false); },      "a<33>b<33>c<33>"},
    {"YsayNewlineLast",      [] { ysay("abc", 0.1, true); },       "a<33>b<33>c<33>\n"},
    {"YsayTypedLine",        [] { ysay(std::string(3, 'a'), 5.0 / 40, false); }, "a<41>a<41>a<41>"},
    {"YsayZeroPauses",       [] { ysay("0123456789", 0.005, true); }, "0123456789\n"},
    {"YsayZeroByte",         [] { ysay("a\0b"s, 0.003, false); },  "a<1>\0<1>b<1>"s},
    {"YsayNegative",         [] { ysay("ab", -1.0, false); },      "ab"},
    {"YsayNaN",              [] { ysay("ab", nan, false); },       "ab"},
    {"YsayInfinite",         [] { ysay("ab", inf, false); },       "a<4294967294>b<4294967294>"},
    {"YsayDecimalShare",     [] { ysay("abc", 1.005, false); },    "a<335>b<335>c<335>"},
    {"YsaySecondsEach",      [] { ysay("ab", 3.001, false); },     "a<1500>b<1500>"},
    // ysay paces what a terminal shows: each character, whole, with what it
    // draws with it; a control sequence goes out whole, with the next one.
    {"YsayTwoBytes",         [] { ysay("a\u00e9", 0.2, false); },  "a<100>\u00e9<100>"},
    {"YsayThreeBytes",       [] { ysay("\u65e5\u672c", 0.2, false); }, "\u65e5<100>\u672c<100>"},
    {"YsayFourBytes",        [] { ysay("\U0001F600!", 0.2, false); }, "\U0001F600<100>!<100>"},
    {"YsayReadersText",      [] { ysay("caf\u00e9 \u65e5\u672c \U0001F600!", 1.0, false); },
        "c<100>a<100>f<100>\u00e9<100> <100>\u65e5<100>\u672c<100> <100>\U0001F600<100>!<100>"},
    {"YsayInvalidBytes",     [] { ysay("a\xff\x80" "b", 0.4, false); }, "a<100>\xff<100>\x80<100>b<100>"},
    {"YsayCutShort",         [] { ysay("\xe6\x97x\xf0\x9f", 0.3, false); }, "\xe6\x97<100>x<100>\xf0\x9f<100>"},
    {"YsayOverlongAndSurrogate", [] { ysay("\xc0\xaf\xed\xa0\x80", 0.5, false); },
        "\xc0<100>\xaf<100>\xed<100>\xa0<100>\x80<100>"},
    {"YsayCombiningMark",    [] { ysay("e\u0301\u0323x", 0.2, false); }, "e\u0301\u0323<100>x<100>"},
    {"YsaySelectorModifier", [] { ysay("\u2764\ufe0f\U0001F44D\U0001F3FD", 0.2, false); },
        "\u2764\ufe0f<100>\U0001F44D\U0001F3FD<100>"},
    {"YsayJoinedEmoji",      [] { ysay("\U0001F469\u200d\U0001F4BB!", 0.2, false); },
        "\U0001F469\u200d\U0001F4BB<100>!<100>"},
    {"YsayFlags",            [] { ysay("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EF", 0.3, false); },
        "\U0001F1EB\U0001F1F7<100>\U0001F1E9\U0001F1EA<100>\U0001F1EF<100>"},
    {"YsayMarkAfterControl", [] { ysay("\n\u0301", 0.2, false); }, "\n<100>\u0301<100>"},
    {"YsayCsi",              [] { ysay("\x1b[1;31mred\x1b[0m", 0.3, true); },
        "\x1b[1;31mr<100>e<100>d<100>\x1b[0m\n"},
    {"YsayOscBel",           [] { ysay("\x1b]0;title\aab", 0.2, false); }, "\x1b]0;title\aa<100>b<100>"},
    {"YsayOscSt",            [] { ysay("\x1b]8;;x\x1b\\ab", 0.2, false); }, "\x1b]8;;x\x1b\\a<100>b<100>"},
    {"YsayEscape",           [] { ysay("a\x1b(Bb\x1b" "7c", 0.3, false); }, "a<100>\x1b(Bb<100>\x1b" "7c<100>"},
    {"YsayCsiBroken",        [] { ysay("\x1b[12\nb", 0.2, false); }, "\x1b[12\n<100>b<100>"},
    {"YsayEscapeAtTheEnd",   [] { ysay("ab\x1b", 0.2, true); },   "a<100>b<100>\x1b\n"},
    {"YsayEscapesAlone",     [] { ysay("\x1b[2J\x1b[H", 0.5, true); }, "\x1b[2J\x1b[H<500>\n"},
    // say and its kin: the whole value, one pause, then the line break.
    {"SayTruncates",         [] { say("hi", 0.0019, false); },     "hi<1>"},
    {"SayDecimalMillisecond",[] { say("x", 1.001, false); },       "x<1001>"},
    {"SayDecimalHundredth",  [] { say("x", 2.01, false); },        "x<2010>"},
    {"SayZeroSeconds",       [] { say("hi", 0.0, true); },         "hi\n"},
    {"SayEmpty",             [] { say("", 0.5, false); },          "<500>"},
    {"SayZeroByte",          [] { say("a\0b"s, 0.5, true); },      "a\0b<500>\n"s},
    {"SaiNegative",          [] { sai(-42, 1.0, false); },         "-42<1000>"},
    {"SaiZero",              [] { sai(0, 0.0, false); },           "0"},
    {"SaiLowest",            [] { sai(std::numeric_limits<std::int32_t>::min(), 0.0, false); }, "-2147483648"},
    {"SaiHighest",           [] { sai(std::numeric_limits<std::int32_t>::max(), 0.0, false); }, "2147483647"},
    {"SacNewlineAfterPause", [] { sac('x', 0.25, true); },         "x<250>\n"},
    {"SacZeroByte",          [] { sac('\0', 0.0, false); },        "\0"s},
    {"SabTrue",              [] { sab(true, 0.001, true); },       "True<1>\n"},
    {"SabFalse",             [] { sab(false, 0.0, false); },       "False"},
    // A pause as a duration, read by the same rule: whole milliseconds.
    {"SayMilliseconds",      [] { say("x", 41ms, false); },        "x<41>"},
    {"SayNanosecondsTruncated", [] { say("x", 1999999ns, false); }, "x<1>"},
    {"SayDecimalDuration",   [] { say("x", std::chrono::duration<double>{1.001}, false); }, "x<1001>"},
    {"SayMinutes",           [] { say("x", std::chrono::minutes{2}, true); }, "x<120000>\n"},
    {"SayHoursHeld",         [] { say("x", std::chrono::hours{2000000}, false); }, "x<4294967294>"},
    {"SayNegativeDuration",  [] { say("x", -5ms, false); },        "x"},
    {"SayNaNDuration",       [] { say("x", std::chrono::duration<double>{nan}, false); }, "x"},
    {"YsaySeconds",          [] { ysay("abc", std::chrono::seconds{3}, false); }, "a<1000>b<1000>c<1000>"},
    {"SaiSacSabDurations",   [] { sai(-42, 250ms, false); sac('c', 1us, false); sab(true, 2ms, true); },
        "-42<250>cTrue<2>\n"},
    {"PacedNames",           [] { paced::say("x", 1ms, false); paced::ysay("y", 1ms, false);
                                  paced::sai(1, 0, false); paced::sac('c', 0, false);
                                  paced::sab(false, 0, false); }, "x<1>y<1>1cFalse"},
    // Seconds outside the range of a pause.
    {"NegativeSeconds",      [] { say("x", -1.0, false); },        "x"},
    {"NegativeZero",         [] { say("x", -0.0, false); },        "x"},
    {"NaNSeconds",           [] { say("x", -nan, false); },        "x"},
    {"NegativeInfinity",     [] { say("x", -inf, false); },        "x"},
    {"Denormal",             [] { say("x", 5e-324, false); },      "x"},
    {"LastWholeCount",       [] { say("x", 4294967.0, false); },   "x<4294967000>"},
    {"AllOnesIsHeld",        [] { say("x", 4294967.295, false); }, "x<4294967294>"},
    {"TwoToThe32NotWrapped", [] { say("x", 4294967.296, false); }, "x<4294967294>"},
    {"HugeNotWrapped",       [] { say("x", 1e300, false); },       "x<4294967294>"},
    {"Infinity",             [] { say("x", inf, false); },         "x<4294967294>"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, PacedOutput, testing::ValuesIn(cases));

TEST(PacedOutputEnds, AClockNearItsEndHoldsDeadlinesThere)
{
    // A clock that counts from boot never comes near its end, but one may
    // start anywhere.
    const auto end = FakeClock::time_point::max();
    reset_fake_clock(end - 1ms);
    say("x", 1.0, false);
    ysay("ab", 1.0, false);
    ASSERT_EQ(recorded_pauses().size(), 3U);
    for (const auto& pause : recorded_pauses())
        EXPECT_EQ(pause.deadline, end) << "a deadline wrapped";
    reset_fake_clock();
}

TEST(PacedOutputEnds, AfterTheCloseNothingIsWrittenAndEveryPauseIsMade)
{
    EXPECT_EXIT(
        {
            reset_fake_clock();
            const bool closed = !paced::close_output();
            say("late", 0.25, true);
            ysay("ab", 0.1, true);
            std::_Exit(closed && paced::output_error() == std::errc::bad_file_descriptor &&
                               elapsed() == 350ms && recorded_pauses().size() == 3
                           ? 0
                           : 1);
        },
        testing::ExitedWithCode(0), "");
}

// The factor on every pause, which a program's own tests set.
class Factor : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { reset_fake_clock(); }
    void TearDown() override { paced::set_pause_factor(1.0); }
};

TEST_P(Factor, ScalesEveryPauseOfEveryOperation)
{
    EXPECT_EQ(trace_of(GetParam().call), native_line_ends(GetParam().trace));
}

// clang-format off
const Case factors[] = {
    {"Half",         [] { paced::set_pause_factor(0.5); say("x", 1.0, false); ysay("ab", 0.2, true); },
        "x<500>a<50>b<50>\n"},
    {"Twice",        [] { paced::set_pause_factor(2.0); sai(7, 41ms, false); }, "7<82>"},
    {"NoneAtAll",    [] { paced::set_pause_factor(0.0); ysay(std::string(3, 'a'), 5.0, true); sab(true, 1.0, false); },
        "a<0>a<0>a<0>\nTrue<0>"},
    {"NegativeIsNone", [] { paced::set_pause_factor(-1.0); say("x", 1.0, false); }, "x<0>"},
    {"NaNIsNone",    [] { paced::set_pause_factor(nan); say("x", 1.0, false); }, "x<0>"},
    {"InfiniteIsHeld", [] { paced::set_pause_factor(inf); say("x", 0.001, false); }, "x<4294967294>"},
    {"SetAgain",     [] { paced::set_pause_factor(0.0); paced::set_pause_factor(1.0); say("x", 0.5, false); },
        "x<500>"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, Factor, testing::ValuesIn(factors));

// ysay keeps to a schedule: byte k is due k pauses after the first.
class Schedule : public testing::Test {
protected:
    void SetUp() override { reset_fake_clock(); }
};

TEST_F(Schedule, LateWakeUpsAreMadeUpByTheNextPause)
{
    set_wake([](auto deadline) { return deadline + 7ms; });
    EXPECT_EQ(trace_of([] { ysay("abcd", 0.164, false); }), "a<41>b<34>c<34>d<34>");
    for (std::size_t k = 0; k < recorded_pauses().size(); ++k)
        EXPECT_EQ(recorded_pauses()[k].deadline - fake_start, static_cast<int>(k + 1) * 41ms);
    EXPECT_EQ(elapsed(), 4 * 41ms + 7ms);
}

TEST_F(Schedule, WakeUpsOnACoarseTickKeepTheLineWithinOneTick)
{
    // Each wait ends on the next tick of a 15.625 ms timer, as Sleep does on
    // Windows by default; one pause of 41 ms each would last three ticks.
    constexpr FakeClock::duration tick = 15625us;
    set_wake([=](auto deadline) {
        const auto since_epoch = deadline.time_since_epoch();
        return FakeClock::time_point{} + (since_epoch + tick - 1ns) / tick * tick;
    });
    ysay(std::string(120, 'a'), 5.0, false);
    EXPECT_GE(elapsed(), 4920ms);
    EXPECT_LE(elapsed(), 4920ms + tick);
    for (const auto& pause : recorded_pauses())
        EXPECT_LE(pause.deadline - pause.asked, 41ms) << "a pause longer than its share";
}

TEST_F(Schedule, AStallOfHalfAPauseOrMoreStartsTheScheduleAgain)
{
    struct Stall {
        FakeClock::duration length;
        const char* trace;
        FakeClock::duration elapsed;
    };
    // The third wait ends late by `length`. While the next pause stays at
    // least half of one (20.5 ms), the lateness is made up; past that, the
    // bytes after it keep their pace, and no two come closer than that.
    const Stall stalls[] = {
        {20ms, "a<41>b<41>c<41>d<21>e<41>f<41>", 6 * 41ms},
        {20ms + 500us, "a<41>b<41>c<41>d<20.5>e<41>f<41>", 6 * 41ms},
        {21ms, "a<41>b<41>c<41>d<41>e<41>f<41>", 6 * 41ms + 21ms},
        {40ms, "a<41>b<41>c<41>d<41>e<41>f<41>", 6 * 41ms + 40ms},
        {5s, "a<41>b<41>c<41>d<41>e<41>f<41>", 6 * 41ms + 5s},
    };
    for (const Stall& stall : stalls) {
        reset_fake_clock();
        int waits = 0;
        set_wake([&](auto deadline) { return ++waits == 3 ? deadline + stall.length : deadline; });
        EXPECT_EQ(trace_of([] { ysay("abcdef", 0.246, false); }), stall.trace)
            << milliseconds(stall.length) << " ms";
        EXPECT_EQ(elapsed(), stall.elapsed) << milliseconds(stall.length) << " ms";
    }
}

} // namespace
