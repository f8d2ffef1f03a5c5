// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// What the paced output costs when no pause holds it, against the floor for
// an operation that takes its text by value: one copy and one plain write.
// Everything is written to the null device; the report goes to standard error.

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <paced/paced_output.h>
#include <paced/utilities.h>

namespace {

#ifdef _WIN32
constexpr const char* null_device = "NUL";
#else
constexpr const char* null_device = "/dev/null";
#endif

void sized(benchmark::internal::Benchmark* b)
{
    b->Arg(1 << 10)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMicrosecond);
}

template <void (*Operation)(std::string, double, bool)> void paced(benchmark::State& state)
{
    const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
    for (auto _ : state)
        Operation(text, 0.0, false);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void copy_and_write(benchmark::State& state)
{
    const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
    for (auto _ : state) {
        std::string copy = text;
        std::fwrite(copy.data(), 1, copy.size(), stdout);
        std::fflush(stdout);
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void factorial(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(jiecheng(n));
}

BENCHMARK(paced<ysay>)->Name("ysay_zero_pause")->Apply(sized);
BENCHMARK(paced<say>)->Name("say_zero_pause")->Apply(sized);
BENCHMARK(copy_and_write)->Apply(sized);
// Below 1, the exact range, the first wrapped value, the last nonzero one,
// the zeros from 34 on.
BENCHMARK(factorial)
    ->Arg(std::numeric_limits<std::int32_t>::min())
    ->Arg(0)
    ->Arg(1)
    ->Arg(12)
    ->Arg(13)
    ->Arg(33)
    ->Arg(34)
    ->Arg(std::numeric_limits<std::int32_t>::max());

} // namespace

int main(int argc, char** argv)
{
    if (std::freopen(null_device, "w", stdout) == nullptr) {
        std::perror("throughput: cannot open the null device");
        return 1;
    }
    // A tenth of a second a repetition settles every figure here, from the
    // nanoseconds of jiecheng to the 64 MiB writes; Google Benchmark's half
    // a second made a run of five repetitions take a minute. A
    // --benchmark_min_time given comes later and wins.
    std::vector<char*> arguments(argv, argv + argc);
    std::string min_time = "--benchmark_min_time=0.1";
    arguments.insert(arguments.empty() ? arguments.end() : arguments.begin() + 1, min_time.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;
    // Plain text: the report goes to standard error, often a log.
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
