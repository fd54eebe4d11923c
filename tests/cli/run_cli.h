#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/orvane_calc.h"

namespace orvane::cli::testing {

// The exam date a fresh window gets in these tests.
inline constexpr Date kToday{std::chrono::year{2026}, std::chrono::December, std::chrono::day{13}};

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the whole program on strings, as a shell would with these arguments
// and `input` on the standard input, the executable being in `programFolder`
// (unknown when empty).
inline CliRun runCli(std::vector<std::string_view> args, std::string_view input = {},
                     bool colour = false, const std::filesystem::path& programFolder = {}) {
    std::istringstream in{std::string(input)};
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.status = runOrvaneCalc(args, Environment{kToday, colour, programFolder}, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The lines of a text, without their "\n".
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

}  // namespace orvane::cli::testing
