// SPDX-License-Identifier: MIT
#include <paced/paced_output.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "recording_pause.h"
#include "stdout_capture.h"
#include "support/line_ends.h"

using namespace std::string_literals;

namespace {

// A call as one string: the bytes in the order they reached standard output,
// with "<N>" where a pause of N ms began. Bytes still buffered when the call
// returns do not show, nor do bytes not yet flushed when a pause began.
std::string trace_of(const std::function<void()>& call)
{
    recorded_pauses().clear();
    const StdoutCapture capture;
    call();
    std::string trace;
    std::size_t shown = 0;
    for (const auto& pause : recorded_pauses()) {
        trace += pause.visible.substr(shown) + '<' + std::to_string(pause.milliseconds) + '>';
        shown = pause.visible.size();
    }
    return trace + capture.contents().substr(shown);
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

class PacedOutput : public testing::TestWithParam<Case> {};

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
    // say and its kin: the whole value, one pause, then the line break.
    {"SayTruncates",         [] { say("hi", 0.0019, false); },     "hi<1>"},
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

} // namespace
