#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/orvane_calc.h"
#include "cli/program_folder.h"
#include "cli/today.h"

int main(int argc, char* argv[]) {
    // The results are written in large blocks; C stdio is not used.
    std::ios::sync_with_stdio(false);
    // Reading a file from the standard input must not flush the results at every line.
    std::cin.tie(nullptr);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    orvane::cli::Environment environment{
        .today = orvane::cli::localToday(),
        .colour = isatty(STDOUT_FILENO) == 1 && std::getenv("NO_COLOR") == nullptr,
        .programFolder = orvane::cli::programFolder(argc > 0 ? argv[0] : nullptr),
    };
    return orvane::cli::runOrvaneCalc(args, environment, std::cin, std::cout, std::cerr);
}
