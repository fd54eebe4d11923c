#include "cli/audit_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "audit/case_measurements.h"
#include "cases/record_from_form.h"
#include "cli/case_computer.h"
#include "cli/case_export.h"
#include "cli/case_fields.h"
#include "cli/case_runner.h"
#include "cli/cli_texts.h"
#include "cli/csv_line.h"
#include "cli/input_error.h"
#include "cli/line_reader.h"
#include "cli/message_log.h"
#include "files/spreadsheet_cell.h"
#include "texts/blanks.h"
#include "texts/command_line_texts.h"

namespace orvane::cli {

namespace {

// What a column of the file holds for the audit.
enum class ColumnUse { Input, Case, Civility, FirstName, Name, Ignored };

struct Column {
    ColumnUse use = ColumnUse::Ignored;
    const CaseField* field = nullptr;  // ColumnUse::Input
    std::string_view name;
};

// The columns of --dossiers-export beside the inputs, taken from the
// export's own header so that the two never disagree.
std::vector<std::string> exportOnlyColumns() {
    std::string header;
    appendExportHeader(header);
    std::vector<std::string_view> cells;
    if (!header.empty() && header.back() == '\n') header.pop_back();
    splitCsvLine(header, cells);
    std::vector<std::string> names;
    for (const std::string_view cell : cells) {
        if (fieldFromHeader(cell) == nullptr) names.emplace_back(cell);
    }
    return names;
}

ColumnUse useOf(std::string_view name) {
    if (name == "dossier") return ColumnUse::Case;
    if (name == "civilite") return ColumnUse::Civility;
    if (name == "prenom_praticien") return ColumnUse::FirstName;
    if (name == "nom_praticien") return ColumnUse::Name;
    return ColumnUse::Ignored;
}

class AuditFileReader {
public:
    AuditFileReader(std::istream& in, std::string_view source, Date today)
        : in_(in),
          lines_(in),
          source_(source),
          form_(Locale::french(), messages_, [today] { return today; }) {}

    std::vector<audit::Measurement> read() {
        readHeader();
        std::string line;
        while (nextLine(line)) {
            if (line.empty()) continue;
            readRow(line);
        }
        if (in_.bad()) throw InputError(texts::readFailed(source_));
        std::vector<audit::Measurement> measurements;
        for (std::optional<audit::Measurement>& measurement : latest_) {
            if (measurement) measurements.push_back(std::move(*measurement));
        }
        return measurements;
    }

private:
    bool nextLine(std::string& line) {
        const LineRead read = lines_.next(line);
        if (read == LineRead::End) return false;
        ++lineNumber_;
        if (read == LineRead::TooLong) {
            throw InputError(texts::lineTooLong(source_, lineNumber_, kMaxLineBytes));
        }
        return true;
    }

    void split(std::string& line) {
        const CsvSplit result = splitCsvLine(line, cells_);
        if (result.problem != CsvProblem::None) {
            throw InputError(splitProblem(result, source_, lineNumber_));
        }
    }

    // The file mode's header rule, with the export's own columns known too.
    void readHeader() {
        std::string line;
        if (!nextLine(line)) {
            throw InputError(in_.bad() ? texts::readFailed(source_)
                                       : texts::missingHeader(source_));
        }
        stripByteOrderMark(line);
        split(line);
        const std::vector<std::string> exportColumns = exportOnlyColumns();
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            const std::string_view name = texts::trimBlanks(cells_[i]);
            const auto fail = [&](const std::string& problem) {
                throw InputError(texts::cellLocation(source_, 1, i + 1, name) + problem);
            };
            if (name.empty()) fail(texts::unnamedColumn());
            Column column;
            column.field = fieldFromHeader(cells_[i]);
            if (column.field != nullptr) {
                column.use = ColumnUse::Input;
                column.name = column.field->column;
            } else if (const auto known = std::ranges::find(exportColumns, name);
                       known != exportColumns.end()) {
                column.use = useOf(*known);
                column.name = *known;
                exported_ = true;
            } else {
                fail(unknownColumn(cells_[i]));
            }
            if (std::ranges::find(seen, column.name) != seen.end()) {
                fail(texts::duplicateColumn(column.name));
            }
            seen.emplace_back(column.name);
            columns_.push_back(column);
        }
    }

    void readRow(std::string& line) {
        split(line);
        const std::size_t expected = columns_.size();
        const auto location = [&](std::size_t index, std::string_view name) {
            return texts::cellLocation(source_, lineNumber_, index + 1, name);
        };
        if (cells_.size() < expected) {
            throw InputError(location(cells_.size(), columns_[cells_.size()].name) +
                             texts::missingFields(cells_.size(), expected));
        }
        if (cells_.size() > expected) {
            throw InputError(location(expected, {}) + texts::extraFields(cells_.size(), expected));
        }
        input_.clear();
        PractitionerSettings practitioner;
        std::optional<std::string> caseKey;
        for (std::size_t i = 0; i < expected; ++i) {
            const Column& column = columns_[i];
            // An export gives back each text as typed, so that the audit's
            // own output guards it once.
            const std::string_view cell = exported_ ? unguardedCell(cells_[i]) : cells_[i];
            switch (column.use) {
                case ColumnUse::Input:
                    if (!readCell(*column.field, cell, input_)) {
                        throw InputError(location(i, column.name) + badCell(*column.field, cell));
                    }
                    break;
                case ColumnUse::Case:
                    caseKey = std::string(cell);
                    break;
                case ColumnUse::Civility:
                    practitioner.Civilite = cell;
                    break;
                case ColumnUse::FirstName:
                    practitioner.Prenom = cell;
                    break;
                case ColumnUse::Name:
                    practitioner.Nom = cell;
                    break;
                case ColumnUse::Ignored:
                    break;
            }
        }
        messages_.clear();
        form_.reload();
        computeCase(form_, input_, messages_);
        std::optional<audit::Measurement> measurement = audit::measurementFromRecord(
            cases::recordOfForm(form_, {}, practitioner, {}), Locale::french());
        // An export lists every version of a case, oldest first: the last
        // row of a case is its latest version and replaces the earlier ones.
        if (caseKey) {
            const auto [place, added] = caseRow_.try_emplace(*caseKey, latest_.size());
            if (!added) {
                latest_[place->second] = std::move(measurement);
                return;
            }
        }
        latest_.push_back(std::move(measurement));
    }

    std::istream& in_;
    LineReader lines_;
    std::string_view source_;
    std::size_t lineNumber_ = 0;
    std::vector<Column> columns_;
    bool exported_ = false;  // the file has the export's own columns
    std::vector<std::string_view> cells_;
    CaseInput input_;
    MessageLog messages_;
    CalculatorForm form_;
    std::unordered_map<std::string, std::size_t> caseRow_;
    std::vector<std::optional<audit::Measurement>> latest_;
};

}  // namespace

std::vector<audit::Measurement> readAuditFile(std::istream& in, std::string_view source,
                                              Date today) {
    return AuditFileReader(in, source, today).read();
}

}  // namespace orvane::cli
