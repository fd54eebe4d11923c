#include "cli/csv_columns.h"

#include <algorithm>
#include <string>

#include "cli/case_input.h"
#include "cli/cli_texts.h"
#include "cli/input_error.h"

namespace orvane::cli {

namespace {

constexpr std::array<std::string_view, kInputColumnCount> kNames{
    "naissance", "examen", "age", "atcd", "lcc", "cn", "serum", "signes"};

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view columnName(InputColumn column) { return kNames[static_cast<std::size_t>(column)]; }

std::optional<InputColumn> columnFromHeader(std::string_view cell) {
    cell = trimBlanks(cell);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const bool same = std::equal(cell.begin(), cell.end(), kNames[i].begin(), kNames[i].end(),
                                     [](char a, char b) { return lowerCase(a) == b; });
        if (same) return static_cast<InputColumn>(i);
    }
    return std::nullopt;
}

InputHeader::InputHeader(const std::vector<std::string_view>& cells, std::string_view source) {
    std::array<bool, kInputColumnCount> seen{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto fail = [&](const std::string& problem) {
            throw InputError(cellLocation(source, 1, i + 1, trimBlanks(cells[i])) + problem);
        };
        if (trimBlanks(cells[i]).empty()) fail(unnamedColumn());
        const std::optional<InputColumn> column = columnFromHeader(cells[i]);
        if (!column) fail(unknownColumn(cells[i]));
        bool& already = seen[static_cast<std::size_t>(*column)];
        if (already) fail(duplicateColumn(columnName(*column)));
        already = true;
        columns_[count_++] = *column;
    }
}

}  // namespace orvane::cli
