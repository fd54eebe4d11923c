#include "audit/audit_csv.h"

#include <optional>
#include <vector>

#include "files/csv_cell.h"
#include "files/spreadsheet_cell.h"
#include "model/numbers.h"
#include "texts/audit_texts.h"

namespace orvane::audit {

void appendAuditCsvHeader(std::string& out) { out.append(texts::kAuditCsvHeader).push_back('\n'); }

void appendAuditCsvRow(std::string& out, std::string_view practitioner, const NtAudit& audit) {
    // The machine-readable form always uses the decimal comma of the file
    // mode, whatever the window's locale.
    const Locale locale = Locale::french();
    const auto number = [&](const std::optional<double>& value) {
        return value ? NumberText(*value, locale) : std::string();
    };
    const auto signal = [&](const std::optional<Signal>& found) {
        return found && !audit.insufficient ? std::to_string(found->index + 1) : std::string();
    };
    const std::vector<std::string> cells{guardedCell(practitioner),
                                         std::to_string(audit.count),
                                         number(audit.medianMoM),
                                         number(audit.medianLowerMoM),
                                         number(audit.medianUpperMoM),
                                         number(audit.firstQuartileMoM),
                                         number(audit.thirdQuartileMoM),
                                         number(audit.meanLog10MoM),
                                         number(audit.sdLog10MoM),
                                         number(audit.shareBelowFifthCentile),
                                         number(audit.shareAboveNinetyFifthCentile),
                                         signal(audit.cusum.firstSignal),
                                         signal(audit.ewma.firstSignal),
                                         audit.insufficient ? "1" : "0"};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out.push_back(kCsvSeparator);
        appendCsvCell(out, cells[i]);
    }
    out.push_back('\n');
}

}  // namespace orvane::audit
