#include "cli/case_export.h"

#include <algorithm>

#include "cli/case_output.h"
#include "texts/command_line_texts.h"

namespace orvane::cli {

namespace {

constexpr char kSeparator = ';';

void appendCell(std::string& out, std::string_view cell) {
    if (cell.find_first_of(";\"\r\n") == std::string_view::npos) {
        out.append(cell);
    } else {
        out.push_back('"');
        for (const char c : cell) {
            if (c == '"') out.push_back('"');
            out.push_back(c);
        }
        out.push_back('"');
    }
    out.push_back(kSeparator);
}

// The caption a result column of the file mode names, from the record.
std::string_view savedCaption(const cases::CaseRecord& record, LabelId id) {
    const auto result = std::ranges::find(cases::kResultLabels, id);
    if (result != cases::kResultLabels.end()) {
        return record.results[static_cast<std::size_t>(result - cases::kResultLabels.begin())]
            .caption;
    }
    const auto detail = std::ranges::find(cases::kDetailLabels, id);
    return record.details[static_cast<std::size_t>(detail - cases::kDetailLabels.begin())];
}

bool isResultColumn(const OutputColumn& column) {
    return column.source == OutputSource::Label || column.source == OutputSource::Coefficient;
}

LabelId labelOf(const OutputColumn& column) {
    return column.source == OutputSource::Coefficient ? LabelId::MarkersCoefficient : column.label;
}

void endRow(std::string& out) { out.back() = '\n'; }

}  // namespace

void appendExportHeader(std::string& out) {
    for (const std::string_view name :
         {"dossier", "version", "enregistre_le", "programme", "patiente", "naissance", "examen",
          "age", "atcd", "lcc", "cn", "serum", "signes", "civilite", "prenom_praticien",
          "nom_praticien"}) {
        appendCell(out, name);
    }
    for (const OutputColumn& column : kOutputColumns) {
        if (isResultColumn(column)) appendCell(out, column.name);
    }
    appendCell(out, "risques_eleves");
    endRow(out);
}

void appendExportRow(std::string& out, const cases::StoredVersion& version) {
    const cases::CaseRecord& record = version.record;
    appendCell(out, std::to_string(version.caseId));
    appendCell(out, std::to_string(version.versionId));
    appendCell(out, record.savedAt);
    appendCell(out, record.programVersion);
    appendCell(out, record.patientName);
    for (const TextBoxId box :
         {TextBoxId::BirthDate, TextBoxId::ExamDate, TextBoxId::MaternalAge}) {
        appendCell(out, record.box(box));
    }
    appendCell(out, record.history ? texts::kYes : texts::kNo);
    for (const TextBoxId box :
         {TextBoxId::CrownRumpLength, TextBoxId::NuchalTranslucency, TextBoxId::SerumRisk}) {
        appendCell(out, record.box(box));
    }
    std::string markers;
    for (std::size_t position = 0; position < record.markers.size(); ++position) {
        if (!record.markers[position]) continue;
        if (!markers.empty()) markers.push_back(' ');
        markers.push_back(static_cast<char>('0' + position));
    }
    appendCell(out, markers);
    appendCell(out, record.practitionerCivility);
    appendCell(out, record.practitionerFirstName);
    appendCell(out, record.practitionerName);
    std::string high;
    for (const OutputColumn& column : kOutputColumns) {
        if (!isResultColumn(column)) continue;
        appendCell(out, savedCaption(record, labelOf(column)));
        if (isResultLabel(column.label) && column.source == OutputSource::Label &&
            record.result(column.label).high) {
            if (!high.empty()) high.push_back(' ');
            high.append(column.name);
        }
    }
    appendCell(out, high);
    endRow(out);
}

}  // namespace orvane::cli
