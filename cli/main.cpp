#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/orvane_calc.h"
#include "cli/program_folder.h"
#include "cli/terminal.h"
#include "cli/today.h"

int main(int argc, char* argv[]) {
    const bool colour = orvane::cli::prepareStandardStreams();
    // The results are written in large blocks; C stdio is not used.
    std::ios::sync_with_stdio(false);
    // Reading a file from the standard input must not flush the results at every line.
    std::cin.tie(nullptr);
    const std::vector<std::string> arguments = orvane::cli::programArguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    orvane::cli::Environment environment{
        .today = orvane::cli::localToday(),
        .colour = colour,
        .programFolder = orvane::cli::programFolder(argc > 0 ? argv[0] : nullptr),
    };
    return orvane::cli::runOrvaneCalc(args, environment, std::cin, std::cout, std::cerr);
}
