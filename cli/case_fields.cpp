#include "cli/case_fields.h"

#include "texts/blanks.h"

namespace orvane::cli {

const CaseField* fieldFromHeader(std::string_view cell) {
    cell = texts::trimBlanks(cell);
    for (const CaseField& field : kCaseFields) {
        if (equalsIgnoringCase(cell, field.column)) return &field;
    }
    return nullptr;
}

const CaseField* fieldFromOption(std::string_view option) {
    for (const CaseField& field : kCaseFields) {
        if (field.option == option) return &field;
    }
    return nullptr;
}

bool readCell(const CaseField& field, std::string_view cell, CaseInput& input) {
    switch (field.kind) {
        case FieldKind::Text:
            input.*field.text = cell;
            return true;
        case FieldKind::History: {
            const std::optional<bool> history = historyValue(cell);
            if (history) input.history = *history;
            return history.has_value();
        }
        case FieldKind::Markers:
            return readMarkerList(cell, input.markers);
    }
    return false;
}

}  // namespace orvane::cli
