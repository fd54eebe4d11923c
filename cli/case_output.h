#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "cli/row_format.h"
#include "model/calculator_form.h"
#include "model/form_controls.h"
#include "model/message.h"

namespace orvane::cli {

// What a column of the result file holds.
enum class OutputSource {
    LineNumber,   // the case's line in the input file
    Label,        // the caption of `label` as the window holds it
    Coefficient,  // the caption of LblCoef while it is shown
    Messages,     // the names of the messages raised, separated by blanks
};

struct OutputColumn {
    std::string_view name;
    OutputSource source;
    LabelId label = LabelId::LblAge;  // for OutputSource::Label only
};

// A caption is empty exactly when the window has not computed that result
// for the case: each case runs on a fresh window, so no caption is left
// over from another case. LblRiskEcho is filled even when no marker is
// checked and its frame stays hidden; LblCoef keeps its last caption when
// hidden, hence its own rule.
inline constexpr std::array<OutputColumn, 17> kOutputColumns{{
    {"ligne", OutputSource::LineNumber},
    {"age_terme", OutputSource::Label, LabelId::LblAgeT},
    {"age_ag", OutputSource::Label, LabelId::LblAge},
    {"ag", OutputSource::Label, LabelId::LblAgeGesta},
    {"mediane_cn", OutputSource::Label, LabelId::LblMedCn},
    {"mom", OutputSource::Label, LabelId::LblMultMed},
    {"risque_relatif", OutputSource::Label, LabelId::LblRisqRelatif},
    {"rapport_vraisemblance", OutputSource::Label, LabelId::LblRapVrai},
    {"cn_terme", OutputSource::Label, LabelId::LblRCNT},
    {"cn_ag", OutputSource::Label, LabelId::LblRCN},
    {"sero_terme", OutputSource::Label, LabelId::LblRiskSeroT},
    {"sero_15_18", OutputSource::Label, LabelId::LblRiskSero},
    {"integre_terme", OutputSource::Label, LabelId::LblRiskIntT},
    {"integre_15_18", OutputSource::Label, LabelId::LblRiskInt},
    {"coefficient", OutputSource::Coefficient},
    {"apres_echo", OutputSource::Label, LabelId::LblRiskEcho},
    {"messages", OutputSource::Messages},
}};

// The result file in the French spreadsheet form: a header naming the
// columns of kOutputColumns, then a row of them per case (appendCsvRow).
class CsvResultFormat final : public RowFormat {
public:
    void appendHeader(std::string& out) const override;
    void appendRow(std::string& out, std::size_t line, const CalculatorForm& form,
                   std::span<const Message> messages) const override;
};

}  // namespace orvane::cli
