#include "cli/case_output.h"

#include <array>
#include <charconv>
#include <utility>

#include "cli/csv_row.h"

namespace orvane::cli {

void CsvResultFormat::appendHeader(std::string& out) const {
    std::array<std::string_view, kOutputColumns.size()> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kOutputColumns[i].name;
    appendCsvRow(out, names);
}

void CsvResultFormat::appendRow(std::string& out, std::size_t line, const CalculatorForm& form,
                                std::span<const Message> messages) const {
    char digits[24];
    std::string messageNames;  // no storage unless the case raised a message
    // Column by column with each column known when compiling: no choice of
    // source is left to make for each cell of each row.
    const auto cellOf = [&]<std::size_t Column>() -> std::string_view {
        constexpr OutputColumn column = kOutputColumns[Column];
        if constexpr (column.source == OutputSource::LineNumber) {
            return {digits, std::to_chars(digits, digits + sizeof digits, line).ptr};
        } else if constexpr (column.source == OutputSource::Label) {
            return form.label(column.label).caption;
        } else if constexpr (column.source == OutputSource::Coefficient) {
            const LabelState& coefficient = form.label(LabelId::MarkersCoefficient);
            return coefficient.visible ? coefficient.caption.view() : std::string_view();
        } else {
            for (std::size_t m = 0; m < messages.size(); ++m) {
                if (m > 0) messageNames.push_back(' ');
                messageNames.append(messageName(messages[m]));
            }
            return messageNames;
        }
    };
    const auto cells = [&]<std::size_t... Column>(std::index_sequence<Column...>) {
        return std::array<std::string_view, kOutputColumns.size()>{
            cellOf.template operator()<Column>()...};
    }
    (std::make_index_sequence<kOutputColumns.size()>{});
    appendCsvRow(out, cells);
}

}  // namespace orvane::cli
