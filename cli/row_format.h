#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "model/calculator_form.h"
#include "model/message.h"

namespace orvane::cli {

// How the file mode writes its results: a header once, then one row per
// case, each appended whole, with its line end, to the text the file mode
// writes out in large pieces. The file mode knows nothing of columns,
// separators or quoting; a format knows nothing of reading or threads.
// Rows are made on every core at once: a format keeps no state of its own
// between calls.
class RowFormat {
public:
    virtual ~RowFormat() = default;

    virtual void appendHeader(std::string& out) const = 0;

    // The row of the case read from `line` of the input and computed on
    // `form`, which raised `messages`.
    virtual void appendRow(std::string& out, std::size_t line, const CalculatorForm& form,
                           std::span<const Message> messages) const = 0;
};

}  // namespace orvane::cli
