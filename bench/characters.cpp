// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// Types a text of ASCII, 2-, 3- and 4-byte characters, "café 日本 😀!" (10
// characters, 18 bytes), over one second on a pseudo-terminal, with ysay and
// with a Python loop that writes one character a tenth of a second, and
// reports when each character was whole on the other side, after the one
// before: 100 ms each for both, within a timer tick.
//
//   characters [python]     (/usr/bin/python3 by default)

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <paced/paced_output.h>

#include "support/terminal.h"

namespace {

const std::string text = "caf\u00e9 \u65e5\u672c \U0001F600!";

// The gaps between the times at which each character was whole.
std::vector<double> gaps_of(const TerminalRun& run)
{
    std::vector<TerminalRun::Clock::time_point> whole;
    for (std::size_t i = 0; i < run.output.size() && run.output[i] != '\n'; ++i) {
        const bool last = i + 1 == run.output.size() ||
                          (static_cast<unsigned char>(run.output[i + 1]) & 0xC0U) != 0x80U;
        if (last)
            whole.push_back(run.when[i]);
    }
    std::vector<double> gaps;
    for (std::size_t k = 1; k < whole.size(); ++k)
        gaps.push_back(std::chrono::duration<double, std::milli>(whole[k] - whole[k - 1]).count());
    return gaps;
}

void report(const char* name, const TerminalRun& run)
{
    std::printf("%-8s", name);
    for (const double gap : gaps_of(run))
        std::printf(" %6.1f", gap);
    std::printf("  ms after the character before\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--type") {
        ysay(text, 1.0, true);
        return 0;
    }
    const std::string python = argc > 1 ? argv[1] : "/usr/bin/python3";
    const std::string loop = "import sys, time\nt = '" + text +
                             "'\nfor c in t:\n    sys.stdout.write(c); sys.stdout.flush(); "
                             "time.sleep(1 / len(t))\nprint()\n";
    report("ysay", run_on_terminal({argv[0], "--type"}));
    report("python", run_on_terminal({python, "-c", loop}));
}
