#include "cli/cli_texts.h"

#include <algorithm>

#include "cli/case_output.h"
#include "files/file_errors.h"
#include "settings/file_failure_reason.h"
#include "texts/case_store_texts.h"
#include "texts/marker_texts.h"

namespace orvane::cli {

namespace {

// The help of an option starts this far after the indent of its line.
constexpr std::size_t kHelpColumn = 24;

constexpr std::size_t optionWidth(const CaseField& field) {
    return field.option.size() + (field.valueName.empty() ? 0 : 1 + field.valueName.size());
}

// At least two blanks between every option and its help.
static_assert(std::ranges::all_of(kCaseFields, [](const CaseField& field) {
    return optionWidth(field) + 2 <= kHelpColumn;
}));

void appendOptionHelp(std::string& text, const CaseField& field) {
    text.append("  ").append(field.option);
    if (!field.valueName.empty()) text.append(" ").append(field.valueName);
    text.append(kHelpColumn - optionWidth(field), ' ');
    text.append(field.help).push_back('\n');
}

}  // namespace

std::string usageText() {
    std::string text(texts::kUsageStart);
    for (const CaseField& field : kCaseFields) appendOptionHelp(text, field);
    for (int position = 0; position < kMarkerCount; ++position) {
        text.append("                            ").push_back(static_cast<char>('0' + position));
        text.append("  ").append(texts::kMarkerTexts[static_cast<std::size_t>(position)].listText);
        text.push_back('\n');
    }
    text.append(texts::kUsageMiddle);
    for (const CaseField& field : kCaseFields) {
        if (&field != kCaseFields.data()) text.push_back(';');
        text.append(field.column);
    }
    text.push_back('\n');
    text.append(texts::kUsageColumns);
    CsvResultFormat().appendHeader(text);
    // Between the file's columns and the options that end the text.
    const std::string_view end = texts::kUsageEnd;
    const std::size_t common = end.find("  -h, --help");
    text.append(end.substr(0, common)).append(texts::kUsageCaseStore).append(end.substr(common));
    return text;
}

std::string cannotRead(std::string_view source, std::error_code error) {
    if (error == FileError::NotRegularFile) {
        return texts::cannotRead(source, texts::kNotRegularFileReason);
    }
    if (error == FileError::TooLarge || error == FileError::ForeignLink) {
        return texts::cannotRead(source, fileFailureReason(error));
    }
    return texts::cannotRead(source, texts::readFailureReason(error));
}

std::string unknownColumn(std::string_view cell) {
    std::string columns;
    for (const CaseField& field : kCaseFields) {
        if (!columns.empty()) columns.append(", ");
        columns.append(field.column);
    }
    return texts::unknownColumn(cell, columns);
}

std::string badCell(const CaseField& field, std::string_view cell) {
    return field.kind == FieldKind::History ? texts::badHistory(cell) : texts::badMarkers(cell);
}

}  // namespace orvane::cli
