#include "cli/audit_command.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "audit/audit_csv.h"
#include "audit/audit_sentences.h"
#include "audit/case_measurements.h"
#include "audit/nt_audit.h"
#include "cases/case_store.h"
#include "cases/store_failure.h"
#include "cli/audit_file.h"
#include "cli/case_store_commands.h"
#include "cli/cli_texts.h"
#include "cli/input_error.h"
#include "files/utf8_path.h"
#include "model/numbers.h"
#include "texts/audit_texts.h"
#include "texts/command_line_texts.h"

namespace orvane::cli {

namespace {

std::optional<Date> auditDate(std::string_view option, std::string_view typed) {
    if (typed.empty()) return std::nullopt;
    std::optional<Date> date = parseDate(typed, Locale::french());
    if (!date) throw InputError(texts::badAuditDate(option, typed));
    return date;
}

std::vector<audit::Measurement> fileMeasurements(std::string_view path,
                                                 const Environment& environment, std::istream& in) {
    if (path == "-") return readAuditFile(in, texts::kStandardInputName, environment.today);
    std::ifstream file;
    if (const std::error_code error = openCases(pathFromUtf8(path), file)) {
        throw InputError(cannotRead(path, error));
    }
    return readAuditFile(file, path, environment.today);
}

// The figures as one row of the file mode's dialect: numbers unrounded (to
// the digits a double holds) with the decimal comma, a signal as the
// number of its measurement, nothing for a figure that is not there.

}  // namespace

int runAudit(const CommandLine& command, const Environment& environment, std::istream& in,
             std::ostream& out, std::ostream& err) {
    const AuditRequest& request = command.audit;
    audit::Selection selection;
    selection.practitioner = request.practitioner;
    selection.from = auditDate("--depuis", request.from);
    selection.to = auditDate("--jusqua", request.to);

    std::vector<audit::Measurement> all;
    if (!command.file.empty()) {
        all = fileMeasurements(command.file, environment, in);
    } else {
        std::optional<int> failed;
        std::vector<audit::Measurement> stored =
            measurementsOfStore(command.store, environment, err, failed);
        if (failed) return *failed;
        all = std::move(stored);
    }
    const std::vector<audit::Measurement> taken = audit::select(all, selection);

    std::string text;
    if (request.csv) {
        audit::appendAuditCsvHeader(text);
    }
    const std::vector<audit::Practitioner> groups = audit::practitioners(taken);
    if (groups.empty()) {
        err << texts::kProgramName << " : " << texts::auditNothingSelected(request.practitioner)
            << '\n';
    }
    // One audit per practitioner; with nothing taken, one audit of nothing,
    // so that a script always finds its « Mesures » line.
    const std::size_t audits = std::max<std::size_t>(groups.size(), 1);
    for (std::size_t i = 0; i < audits; ++i) {
        std::vector<audit::Measurement> own;
        std::string name;
        if (!groups.empty()) {
            name = groups[i].shownName;
            for (const audit::Measurement& measurement : taken) {
                if (audit::practitionerKey(measurement) == groups[i].key)
                    own.push_back(measurement);
            }
        }
        const audit::NtAudit figures = audit::auditMeasurements(own);
        if (request.csv) {
            audit::appendAuditCsvRow(text, name, figures);
            continue;
        }
        if (i > 0) text.push_back('\n');
        if (!groups.empty()) {
            text.append(
                    texts::auditPractitionerLine(name.empty() ? texts::kUnnamedPractitioner : name))
                .push_back('\n');
        }
        for (const std::string& line : audit::auditLines(figures, Locale::french())) {
            text.append(line).push_back('\n');
        }
    }
    out << text;
    return kExitSuccess;
}

}  // namespace orvane::cli
