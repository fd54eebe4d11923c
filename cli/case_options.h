#pragma once

#include <span>
#include <string_view>

#include "cli/case_input.h"

namespace orvane::cli {

// What the command line asks for.
enum class Action { Help, Version, SingleCase, File };

struct CommandLine {
    Action action = Action::SingleCase;
    CaseInput input;        // Action::SingleCase
    std::string_view file;  // Action::File: a path, or "-" for the standard input
};

// Reads the arguments that follow the program's name. --help and --version
// act as soon as they are met, like in most programs. Throws InputError,
// naming the option, for an unknown option, a missing or unexpected value,
// an option given twice, a marker position that is not 0 to 7, and for a
// file given together with patient options or with a second file. Values
// are kept as typed; they live as long as the arguments.
CommandLine parseCommandLine(std::span<const std::string_view> args);

}  // namespace orvane::cli
