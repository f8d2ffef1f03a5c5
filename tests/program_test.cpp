// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// The built program, run as a user runs it.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/line_ends.h"
#include "support/run_program.h"

#ifndef _WIN32
#include <array>
#include <csignal>
#include <unistd.h>

#include "support/child_posix.h"
#include "support/terminal.h"
#endif

namespace {

using namespace std::chrono_literals;

const std::string program = PROGRAM_PATH;
const std::string typed_line(120, 'a');
const std::string whole_output = "Loading\n" + typed_line + "\n";

// A cross build's emulator, the words that start a program of its target.
const std::vector<std::string> emulator = {
#ifdef EMULATOR_WORDS
    EMULATOR_WORDS
#endif
};

std::vector<std::string> command_of(const std::string& path, std::vector<std::string> args = {})
{
    args.insert(args.begin(), path);
    args.insert(args.begin(), emulator.begin(), emulator.end());
    return args;
}

std::vector<std::string> command(std::vector<std::string> args = {})
{
    return command_of(program, std::move(args));
}

std::string write_error(int error)
{
    return native_line_ends("250527: write error: " + std::generic_category().message(error) +
                            "\n");
}

struct FileRun {
    Ending ending;
    std::string output;
};

// Runs `argv` with its standard output sent to a fresh file.
FileRun run_into_file(const std::vector<std::string>& argv)
{
    const auto path = unique_temp_path("output");
    FileRun run{run_program(argv, path.string()), ""};
    run.output = read_file(path);
    std::filesystem::remove(path);
    return run;
}

class ToFile : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ToFile, HoldsExactlyTheOutput)
{
    const FileRun run = run_into_file(command(GetParam()));
    EXPECT_EQ(run.output, native_line_ends(whole_output));
    EXPECT_EQ(run.output.size(), native_line_ends("\n") == "\n" ? 129U : 131U);
    EXPECT_EQ(run.ending.exit_code, 0);
    EXPECT_EQ(run.ending.err, "");
}

// Arguments of any number and kind are ignored.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ToFile,
    testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--help"},
                    std::vector<std::string>{"-", "", "a b", "\xff", "-v", "--", "/dev/full"}));

// The output with "<N>" where a pause of N ms began, from what the program
// built on the told pause wrote: its output, and a line on standard error for
// each pause, with how many bytes of the output had reached the file by then.
std::string trace_of(const FileRun& run)
{
    std::istringstream told(run.ending.err);
    std::string trace;
    std::size_t shown = 0;
    std::size_t visible = 0;
    long long nanoseconds = 0;
    while (told >> visible >> nanoseconds) {
        if (visible < shown || visible > run.output.size())
            return "a pause told at byte " + std::to_string(visible);
        trace += run.output.substr(shown, visible - shown);
        trace += '<' + std::to_string(nanoseconds / 1'000'000);
        if (nanoseconds % 1'000'000 != 0)
            trace += '+' + std::to_string(nanoseconds % 1'000'000) + "ns";
        trace += '>';
        shown = visible;
    }
    if (!told.eof())
        return "not a pause: " + run.ending.err;
    return trace + run.output.substr(shown);
}

TEST(Sequence, IsTheBannerThenEveryLetterBeforeItsPauseThenTheLineBreak)
{
    std::string expected = "Loading\n";
    for (int letter = 0; letter < 120; ++letter)
        expected += "a<41>";
    expected += "\n";

    const FileRun run = run_into_file(command_of(TOLD_PROGRAM_PATH));
    EXPECT_EQ(trace_of(run), native_line_ends(expected));
    EXPECT_EQ(run.ending.exit_code, 0);
}

TEST(Memcheck, FindsNoErrorAndNoLeak)
{
#ifndef VALGRIND_PATH
    GTEST_SKIP() << "valgrind is not installed, or this build has sanitizers, is for Windows or "
                    "is a cross build";
#else
    const FileRun run =
        run_into_file({VALGRIND_PATH, "--quiet", "--error-exitcode=99", "--leak-check=full",
                       "--show-leak-kinds=all", "--errors-for-leak-kinds=all", program});
    EXPECT_EQ(run.output, whole_output);
    EXPECT_EQ(run.ending.exit_code, 0);
    EXPECT_EQ(run.ending.err, "");
#endif
}

// A run whose output fails still makes its pauses, all but a generous one.
struct TimedEnding {
    Ending ending;
    std::chrono::steady_clock::duration took;
};

TimedEnding run_timed(const std::string& stdout_path)
{
    const auto start = std::chrono::steady_clock::now();
    Ending ending = run_program(command(), stdout_path);
    return {ending, std::chrono::steady_clock::now() - start};
}

constexpr auto all_but_one_pause = 119 * 41ms;

TEST(UnwritableOutput, IsReportedOnceAndFails)
{
    const TimedEnding run = run_timed("");
    EXPECT_EQ(run.ending.exit_code, 1);
    EXPECT_EQ(run.ending.err, write_error(EBADF));
    EXPECT_GE(run.took, all_but_one_pause) << "the pauses stopped with the output";
}

TEST(FullDisk, IsReportedOnceAndFails)
{
    if (!has_full_device())
        GTEST_SKIP() << "this system has no /dev/full";
    const TimedEnding run = run_timed(full_device);
    EXPECT_EQ(run.ending.exit_code, 1);
    EXPECT_EQ(run.ending.err, write_error(ENOSPC));
    EXPECT_GE(run.took, all_but_one_pause) << "the pauses stopped with the output";
}

TEST(Terminal, TypesOneLetterAtATime)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no POSIX pseudo-terminal";
#else
    // The reader sees a byte when it is next scheduled, which under load can be
    // late by more than a pause. So each letter is held to the pauses before
    // it, counted from the start, and the pacing is judged by the median gap,
    // which a few late reads cannot move.
    constexpr auto pause = 41ms;
    constexpr auto soon = 1s;
    if (const std::string why = why_no_terminal(); !why.empty())
        GTEST_SKIP() << why;

    const TerminalRun run = run_on_terminal(command());
    ASSERT_EQ(run.output, whole_output);
    EXPECT_EQ(run.ending.exit_code, 0);
    EXPECT_EQ(run.ending.err, "");

    const std::size_t first_letter = std::string("Loading\n").size();
    EXPECT_LT(run.when[first_letter - 1] - run.start, soon);
    for (std::size_t i = first_letter; i < run.output.size(); ++i) {
        const auto pauses_before = static_cast<int>(i - first_letter);
        if (run.when[i] - run.start < pauses_before * pause) {
            ADD_FAILURE() << "byte " << i << " came before the pauses ahead of it";
            break;
        }
    }
    std::vector<TerminalRun::Clock::duration> gaps;
    for (std::size_t i = first_letter + 1; i < run.output.size(); ++i)
        gaps.push_back(run.when[i] - run.when[i - 1]);
    const auto middle = gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2);
    std::nth_element(gaps.begin(), middle, gaps.end());
    const auto median_gap = *middle;
    EXPECT_GE(median_gap, pause - 5ms) << "letters come in bunches";
    EXPECT_LT(median_gap, pause * 5 / 4) << "letters come too slowly";
#endif
}

TEST(Terminal, ThatGoesAwayBeforeTheLastLineBreakFails)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no POSIX pseudo-terminal";
#else
    // The terminal goes away during the last pause, so that only the final
    // line break is lost, which the stream writes on its own, inside the
    // write that takes it (how that failure is noticed is for the console's
    // tests). A reader late by a whole pause misses that moment; such a run
    // proves nothing, and is made again.
    if (const std::string why = why_no_terminal(); !why.empty())
        GTEST_SKIP() << why;
    const std::size_t before_last_break = whole_output.size() - 1;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const TerminalRun run = run_on_terminal(command(), {.hang_up_after = before_last_break});
        if (run.hung_up_late)
            continue;
        EXPECT_EQ(run.output, whole_output.substr(0, before_last_break));
        EXPECT_EQ(run.ending.exit_code, 1);
        EXPECT_EQ(run.ending.err, write_error(EIO));
        return;
    }
    GTEST_SKIP() << "the terminal went away too late, three times out of three";
#endif
}

#ifdef _WIN32
TEST(ClosedPipe, IsReportedAsABrokenPipe)
{
    // Windows has no SIGPIPE, and its C runtime calls the failure EINVAL.
    const Ending ending = run_program_to_closed_pipe(command());
    EXPECT_EQ(ending.exit_code, 1);
    EXPECT_EQ(ending.err, write_error(EPIPE));
}
#else
TEST(ClosedPipe, EndsTheProgramQuietly)
{
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const auto err_path = unique_temp_path("stderr");
    const pid_t pid = start_child(command(), [&] {
        redirect_to_file(STDERR_FILENO, err_path);
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
    });
    close(ends[1]);

    // Like `head -c 10`: read ten bytes, then go away.
    std::string head;
    std::array<char, 10> buffer{};
    while (head.size() < buffer.size()) {
        const ssize_t got = read(ends[0], buffer.data(), buffer.size() - head.size());
        if (got <= 0)
            break;
        head.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(ends[0]);

    const Ending ending = wait_for_child(pid);
    const std::string err = read_file(err_path);
    std::filesystem::remove(err_path);
    EXPECT_EQ(head, "Loading\naa");
    EXPECT_EQ(ending.signal, SIGPIPE);
    EXPECT_EQ(err, "");
}
#endif

} // namespace
