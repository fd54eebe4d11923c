#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "bench/case_generator.h"
#include "cli/case_output.h"
#include "cli/file_mode.h"

namespace {

constexpr std::size_t kRows = 1'000'000;

// Discards the results, so that only reading and computing are measured.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

std::filesystem::path casesPath() {
    return std::filesystem::temp_directory_path() / "orvane_bench_cases.csv";
}

// The file is written once per run of the program, in the temporary folder.
const std::filesystem::path& casesFile() {
    static const std::filesystem::path path = [] {
        std::filesystem::path file = casesPath();
        std::ofstream out(file, std::ios::binary);
        orvane::bench::writeCases(out, kRows);
        return file;
    }();
    return path;
}

void BM_CsvFileMode(benchmark::State& state) {
    const std::filesystem::path& file = casesFile();
    const orvane::Date today{std::chrono::year{2026}, std::chrono::December, std::chrono::day{13}};
    const orvane::cli::CsvResultFormat format;
    NullBuffer discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        orvane::cli::computeFile(in, file.string(), out, today, format);
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(kRows),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CsvFileMode)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // bench_csv --generate FILE [ROWS]: writes the cases and stops.
    if (argc >= 3 && std::string_view(argv[1]) == "--generate") {
        std::ofstream out(argv[2], std::ios::binary);
        const std::size_t rows = argc >= 4 ? std::strtoull(argv[3], nullptr, 10) : kRows;
        orvane::bench::writeCases(out, rows);
        return out ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(casesPath());
    return 0;
}
