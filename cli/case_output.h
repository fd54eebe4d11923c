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
    LabelId label = LabelId::AgeRiskAtGestationalAge;  // for OutputSource::Label only
};

// A caption is empty exactly when the window has not computed that result
// for the case: each case runs on a fresh window, so no caption is left
// over from another case. LblRiskEcho is filled even when no marker is
// checked and its frame stays hidden; LblCoef keeps its last caption when
// hidden, hence its own rule.
inline constexpr std::array<OutputColumn, 17> kOutputColumns{{
    {"ligne", OutputSource::LineNumber},
    {"age_terme", OutputSource::Label, LabelId::AgeRiskAtTerm},
    {"age_ag", OutputSource::Label, LabelId::AgeRiskAtGestationalAge},
    {"ag", OutputSource::Label, LabelId::GestationalAge},
    {"mediane_cn", OutputSource::Label, LabelId::NuchalMedian},
    {"mom", OutputSource::Label, LabelId::NuchalMultipleOfMedian},
    {"risque_relatif", OutputSource::Label, LabelId::RelativeRisk},
    {"rapport_vraisemblance", OutputSource::Label, LabelId::LikelihoodRatio},
    {"cn_terme", OutputSource::Label, LabelId::NuchalRiskAtTerm},
    {"cn_ag", OutputSource::Label, LabelId::NuchalRiskAtGestationalAge},
    {"sero_terme", OutputSource::Label, LabelId::SerumRiskAtTerm},
    {"sero_15_18", OutputSource::Label, LabelId::SerumRiskAt15To18Weeks},
    {"integre_terme", OutputSource::Label, LabelId::IntegratedRiskAtTerm},
    {"integre_15_18", OutputSource::Label, LabelId::IntegratedRiskAt15To18Weeks},
    {"coefficient", OutputSource::Coefficient},
    {"apres_echo", OutputSource::Label, LabelId::RiskAfterMorphologyScan},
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
