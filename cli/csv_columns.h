#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "cli/case_fields.h"

namespace orvane::cli {

// Which column of a file of cases holds which input. The columns are those
// of kCaseFields, each at most once, in any order.
class InputHeader {
public:
    // Reads the header row; throws InputError, naming line 1 and the
    // column, for an unknown, unnamed or repeated column.
    InputHeader(const std::vector<std::string_view>& cells, std::string_view source);

    std::size_t columnCount() const { return count_; }
    // The input in the column at `index` (from 0).
    const CaseField& fieldAt(std::size_t index) const { return *fields_[index]; }

private:
    std::array<const CaseField*, kCaseFields.size()> fields_{};
    std::size_t count_ = 0;
};

}  // namespace orvane::cli
