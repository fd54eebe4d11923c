#pragma once

// The eight inputs of one case, each named once: its column in a file of
// cases, its option on the command line, its line in --help and where it
// goes in CaseInput. The order is the order of --help and of the column
// list that --help and the error on an unknown column give.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "cli/case_input.h"
#include "texts/command_line_texts.h"

namespace orvane::cli {

// How the text of a cell or an option reaches the case.
enum class FieldKind {
    // Typed into its box as it is; the window judges it. An option that
    // takes one value and may be given once.
    Text,
    // The history box: a cell of "1", "oui", "0", "non" or nothing; an
    // option without a value.
    History,
    // Marker positions: a cell lists them separated by blanks; the option
    // takes one position and may be repeated.
    Markers,
};

struct CaseField {
    std::string_view column;     // in the header row of a file of cases
    std::string_view option;     // on the command line
    std::string_view valueName;  // in --help; empty for an option without a value
    std::string_view help;       // in --help
    FieldKind kind;
    std::string_view CaseInput::*text = nullptr;  // FieldKind::Text only
};

inline constexpr auto kCaseFields = std::to_array<CaseField>({
    {"naissance", "--naissance", "JJ/MM/AAAA", texts::kBirthDateHelp, FieldKind::Text,
     &CaseInput::birthDate},
    {"examen", "--examen", "JJ/MM/AAAA", texts::kExamDateHelp, FieldKind::Text,
     &CaseInput::examDate},
    {"age", "--age", "ANS", texts::kAgeHelp, FieldKind::Text, &CaseInput::age},
    {"atcd", "--atcd", {}, texts::kHistoryHelp, FieldKind::History},
    {"lcc", "--lcc", "MM", texts::kLccHelp, FieldKind::Text, &CaseInput::lcc},
    {"cn", "--cn", "MM", texts::kNuchalHelp, FieldKind::Text, &CaseInput::nt},
    {"serum", "--serum", "N", texts::kSerumHelp, FieldKind::Text, &CaseInput::serum},
    {"signes", "--signe", "P", texts::kMarkersHelp, FieldKind::Markers},
});

// The position of `field` in kCaseFields.
inline std::size_t fieldIndex(const CaseField& field) {
    return static_cast<std::size_t>(&field - kCaseFields.data());
}

// The field a header cell names: its column with any case and blanks around.
const CaseField* fieldFromHeader(std::string_view cell);

// The field an option names exactly.
const CaseField* fieldFromOption(std::string_view option);

// Puts the text of a cell into `input`. False, leaving `input` as it may
// have been partly filled, when an atcd or signes cell cannot be read.
// Inline: a file of cases reads eight cells a row.
inline bool readCell(const CaseField& field, std::string_view cell, CaseInput& input) {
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
