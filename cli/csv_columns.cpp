#include "cli/csv_columns.h"

#include <string>

#include "cli/cli_texts.h"
#include "cli/input_error.h"
#include "texts/blanks.h"

namespace orvane::cli {

InputHeader::InputHeader(const std::vector<std::string_view>& cells, std::string_view source) {
    std::array<bool, kCaseFields.size()> seen{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto fail = [&](const std::string& problem) {
            throw InputError(texts::cellLocation(source, 1, i + 1, texts::trimBlanks(cells[i])) +
                             problem);
        };
        if (texts::trimBlanks(cells[i]).empty()) fail(texts::unnamedColumn());
        const CaseField* field = fieldFromHeader(cells[i]);
        if (field == nullptr) fail(unknownColumn(cells[i]));
        bool& already = seen[fieldIndex(*field)];
        if (already) fail(texts::duplicateColumn(field->column));
        already = true;
        fields_[count_++] = field;
    }
}

}  // namespace orvane::cli
