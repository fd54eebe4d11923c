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

}  // namespace orvane::cli
