// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// Runs the program on a pseudo-terminal several times and reports how its
// letters fall: wall time against the pauses it asks for, the gaps between
// letters, how far the last letter is from its time on the schedule (119
// pauses after the first), the banner's delay, and what the run costs in CPU
// and memory.
//
//   cadence [runs] [program]     (5 runs of the built program by default)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/terminal.h"

namespace {

using Ms = std::chrono::duration<double, std::milli>;

// Launches the program once per run and turns the time stamp kept for each output byte into one
// row of figures. main checks the exit code and the exact text before it calls measure, which
// relies on that check and makes none of its own. The rows stay in memory until the end, when a
// last row takes the median of each column. One failed run ends the whole benchmark with no median
// row.
constexpr double pause_ms = 41.0;
// 5 s over 120 letters is 41.67 ms, which ysay truncates to 41, so the ideal is 4920 ms. The pause
// after the last letter counts too.
constexpr double ideal_ms = 120 * pause_ms;

// main fills the median row by position, so a change of field order here must be made there too.
struct Figures {
    double wall_ms, excess_percent, banner_ms;
    double gap_min, gap_mean, gap_median, gap_p99, gap_max, last_late_ms;
    double cpu_ms, peak_kib;
};

// Nearest rank, on sorted values.
double percentile(const std::vector<double>& sorted, double p)
{
    // For 119 gaps and p = 99 the product is 117.81, so index 117, the second largest. The min
    // keeps p = 100 inside the vector; an empty one is not allowed.
    const auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(sorted.size()));
    return sorted[std::min(rank, sorted.size() - 1)];
}

// Takes a copy, so the caller's order survives the sort. Needs at least one value.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double ms_of(const timeval& t)
{
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

Figures measure(const TerminalRun& run, TerminalRun::Clock::time_point end)
{
    const std::size_t banner_end = run.output.find('\n');
    const std::size_t first_letter = banner_end + 1;
    std::vector<double> gaps;
    std::size_t last_letter = first_letter;
    // Stops at the newline that ends the line, so 120 letters give 119 gaps.
    for (std::size_t i = first_letter + 1; i < run.output.size() && run.output[i] == 'a'; ++i) {
        gaps.push_back(Ms(run.when[i] - run.when[i - 1]).count());
        last_letter = i;
    }
    std::sort(gaps.begin(), gaps.end());
    double gap_sum = 0;
    for (const double gap : gaps)
        gap_sum += gap;

    Figures f{};
    f.wall_ms = Ms(end - run.start).count();
    f.excess_percent = (f.wall_ms - ideal_ms) / ideal_ms * 100.0;
    f.banner_ms = Ms(run.when[banner_end] - run.start).count();
    f.gap_min = gaps.front();
    f.gap_mean = gap_sum / static_cast<double>(gaps.size());
    f.gap_median = median(gaps);
    f.gap_p99 = percentile(gaps, 99);
    f.gap_max = gaps.back();
    // With all letters present this subtracts 119 x 41 = 4879 ms; a positive result means the last
    // letter came late.
    f.last_late_ms = Ms(run.when[last_letter] - run.when[first_letter]).count() -
                     static_cast<double>(last_letter - first_letter) * pause_ms;
    f.cpu_ms = ms_of(run.usage.ru_utime) + ms_of(run.usage.ru_stime);
    f.peak_kib = static_cast<double>(run.usage.ru_maxrss); // KiB on Linux
    return f;
}

void print(const char* label, const Figures& f)
{
    std::printf("%-7s %9.1f %+7.2f%% %9.2f %7.2f %8.3f %7.2f %7.2f %7.2f %9.2f %8.2f %9.0f\n",
                label, f.wall_ms, f.excess_percent, f.banner_ms, f.gap_min, f.gap_mean,
                f.gap_median, f.gap_p99, f.gap_max, f.last_late_ms, f.cpu_ms, f.peak_kib);
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    const std::string program = argc > 2 ? argv[2] : PROGRAM_PATH;
    // atoi gives 0 for text that is no number, so that ends here as well.
    if (runs < 1) {
        std::fprintf(stderr, "usage: cadence [runs] [program]\n");
        return 2;
    }

    std::printf("ideal wall time %.1f ms (120 x 41 ms); times in ms, memory in KiB\n", ideal_ms);
    std::printf("%-7s %9s %8s %9s %7s %8s %7s %7s %7s %9s %8s %9s\n", "run", "wall", "excess",
                "banner", "gap-min", "gap-mean", "gap-med", "gap-p99", "gap-max", "last-late",
                "cpu", "peak-rss");
    std::vector<Figures> all;
    for (int i = 1; i <= runs; ++i) {
        const TerminalRun run = run_on_terminal({program});
        // Read before the output is compared, so that the check adds nothing to the wall time.
        const auto end = TerminalRun::Clock::now();
        if (run.ending.exit_code != 0 || run.output != "Loading\n" + std::string(120, 'a') + "\n") {
            std::fprintf(stderr, "cadence: run %d of %s failed\n", i, program.c_str());
            return 1;
        }
        all.push_back(measure(run, end));
        print(("#" + std::to_string(i)).c_str(), all.back());
    }

    // Columns are taken separately, so the median row need not match any single run.
    auto med = [&](double Figures::*field) {
        std::vector<double> values;
        for (const auto& f : all)
            values.push_back(f.*field);
        return median(values);
    };
    print("median", {med(&Figures::wall_ms), med(&Figures::excess_percent),
                     med(&Figures::banner_ms), med(&Figures::gap_min), med(&Figures::gap_mean),
                     med(&Figures::gap_median), med(&Figures::gap_p99), med(&Figures::gap_max),
                     med(&Figures::last_late_ms), med(&Figures::cpu_ms), med(&Figures::peak_kib)});
}
