#pragma once

#include <stdexcept>
#include <string>

namespace orvane::cli {

// Bad input to the program itself (an option, a column, a cell it must read
// before anything is typed into the window). The text is the full French
// explanation; the entry point prefixes the program's name and exits with 2.
// Inputs to the calculation are never refused this way: they go into the
// window as typed and give its messages.
class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace orvane::cli
