// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// Records a run of a program on a pseudo-terminal as an asciicast (version 2)
// file: a JSON header line, then one [seconds, "o", text] line for each read
// of the terminal, timed from the start of the run, as asciinema records.
//
//   record_cast program cast-file

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/terminal.h"

namespace {

// A JSON string of `bytes`, which are ASCII.
std::string json_string(const std::string& bytes)
{
    std::string out = "\"";
    for (const char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned char>(c));
            out += escape.data();
        } else {
            out += c;
        }
    }
    return out + '"';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: record_cast program cast-file\n");
        return 2;
    }
    const auto started = std::chrono::system_clock::now();
    const TerminalRun run = run_on_terminal({argv[1]}, {LineEnds::terminal});
    if (run.ending.exit_code != 0) {
        std::fprintf(stderr, "record_cast: %s failed\n", argv[1]);
        return 1;
    }

    std::ofstream cast(argv[2], std::ios::binary);
    const auto timestamp =
        std::chrono::duration_cast<std::chrono::seconds>(started.time_since_epoch()).count();
    cast << R"({"version": 2, "width": 122, "height": 3, "timestamp": )" << timestamp
         << R"(, "title": "250527"})" << '\n';
    // Bytes read at once share their time stamp.
    for (std::size_t i = 0; i < run.output.size();) {
        std::size_t end = i + 1;
        while (end < run.output.size() && run.when[end] == run.when[i])
            ++end;
        const std::chrono::duration<double> at = run.when[i] - run.start;
        std::array<char, 32> seconds{};
        std::snprintf(seconds.data(), seconds.size(), "%.6f", at.count());
        cast << '[' << seconds.data() << ", \"o\", " << json_string(run.output.substr(i, end - i))
             << "]\n";
        i = end;
    }
    cast.close();
    if (!cast) {
        std::fprintf(stderr, "record_cast: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
