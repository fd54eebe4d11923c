#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane::cli {

// The columns a file of cases may hold, each at most once, in any order.
enum class InputColumn { Naissance, Examen, Age, Atcd, Lcc, Cn, Serum, Signes };
inline constexpr std::size_t kInputColumnCount = 8;

std::string_view columnName(InputColumn column);

// The column a header cell names: its name with any case and blanks around.
std::optional<InputColumn> columnFromHeader(std::string_view cell);

// Which column of the file holds which input.
class InputHeader {
public:
    // Reads the header row; throws InputError, naming line 1 and the
    // column, for an unknown, unnamed or repeated column.
    InputHeader(const std::vector<std::string_view>& cells, std::string_view source);

    std::size_t columnCount() const { return count_; }
    // The input in the column at `index` (from 0).
    InputColumn columnAt(std::size_t index) const { return columns_[index]; }

private:
    std::array<InputColumn, kInputColumnCount> columns_{};
    std::size_t count_ = 0;
};

}  // namespace orvane::cli
