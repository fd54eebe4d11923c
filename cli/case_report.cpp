#include "cli/case_report.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/serum_figure.h"
#include "texts/accessible_texts.h"
#include "texts/captions.h"
#include "texts/command_line_texts.h"
#include "texts/marker_texts.h"

namespace orvane::cli {

namespace {

constexpr std::string_view kRed = "\x1b[1;31m";
constexpr std::string_view kResetColour = "\x1b[0m";
constexpr std::string_view kIndent = "  ";
constexpr std::string_view kCheckedMarker = "[x] ";

struct Row {
    std::string title;  // empty for a line that is a caption of its own
    std::string value;
    bool high = false;
};

struct Block {
    std::string heading;
    std::vector<Row> rows;
};

// A caption as displayed: "&" only marks the access key, "&&" shows one "&".
std::string shown(std::string_view caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && ++i >= caption.size()) break;
        text.push_back(caption[i]);
    }
    return text;
}

std::string caption(texts::CalculatorCaption control) {
    return shown(texts::calculatorCaption(control));
}

// Columns on a terminal: UTF-8 continuation bytes take no room.
std::size_t displayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

using C = texts::CalculatorCaption;

class ReportBuilder {
public:
    explicit ReportBuilder(const CalculatorForm& form) : form_(form) {}

    std::vector<Block> build() {
        patientBlock();
        ageBlock();
        nuchalBlock();
        serumBlock();
        integratedBlock();
        markerBlock();
        return std::move(blocks_);
    }

private:
    void startBlock(std::string heading) { blocks_.push_back(Block{std::move(heading), {}}); }

    void addRow(std::string title, std::string value, bool high = false) {
        blocks_.back().rows.push_back(Row{std::move(title), std::move(value), high});
    }

    void addInput(std::string title, TextBoxId box, std::string_view prefix = {}) {
        const std::string& text = form_.text(box);
        if (!text.empty()) addRow(std::move(title), std::string(prefix) + text);
    }

    // A result label inside a frame the calculation shows.
    void addResult(FrameId frame, LabelId id, std::string title = {}) {
        const FrameState& state = form_.frame(frame);
        const LabelState& label = form_.label(id);
        if (!state.visible || label.caption.empty()) return;
        if (title.empty()) title = state.caption.str();
        addRow(std::move(title), label.caption.str(), label.back == kHighRiskBack);
    }

    void addDetail(texts::CalculatorCaption title, LabelId id) {
        const ControlText& value = form_.label(id).caption;
        if (!value.empty()) addRow(caption(title), value.str());
    }

    void patientBlock() {
        startBlock(std::string(texts::kCalculatorTitle));
        addInput(caption(C::BirthDate), TextBoxId::BirthDate);
        addInput(caption(C::MotherAge), TextBoxId::MaternalAge);
        addInput(caption(C::Today), TextBoxId::ExamDate);
        addRow(caption(C::HistoryBox),
               std::string(form_.historyChecked() ? texts::kYes : texts::kNo));
    }

    void ageBlock() {
        startBlock(caption(C::AgeBlock));
        addResult(FrameId::AgeRiskAtGestationalAge, LabelId::AgeRiskAtGestationalAge);
        addResult(FrameId::AgeRiskAtTerm, LabelId::AgeRiskAtTerm);
    }

    void nuchalBlock() {
        startBlock(caption(C::NuchalBlock));
        addInput(caption(C::Lcc), TextBoxId::CrownRumpLength);
        addInput(caption(C::Nuchal), TextBoxId::NuchalTranslucency);
        const ControlText& age = form_.label(LabelId::GestationalAge).caption;
        if (!age.empty()) addRow(std::string(texts::kGestationalAgeName), age.str());
        if (form_.frame(FrameId::NuchalDetails).visible) {
            addDetail(C::NuchalMedian, LabelId::NuchalMedian);
            addDetail(C::MultipleOfMedian, LabelId::NuchalMultipleOfMedian);
            addDetail(C::RelativeRisk, LabelId::RelativeRisk);
            addDetail(C::LikelihoodRatio, LabelId::LikelihoodRatio);
        }
        addResult(FrameId::NuchalRiskAtGestationalAge, LabelId::NuchalRiskAtGestationalAge);
        addResult(FrameId::NuchalRiskAtTerm, LabelId::NuchalRiskAtTerm);
    }

    void serumBlock() {
        startBlock(caption(C::SerumBlock));
        // "1/250" typed is shown once as 1/250, not as 1/1/250.
        const std::string_view serum = serumFigure(form_.text(TextBoxId::SerumRisk));
        if (!serum.empty())
            addRow(caption(C::GivenSerumRisk),
                   std::string(texts::kRiskPrefix) + std::string(serum));
        addResult(FrameId::SerumRiskAt15To18Weeks, LabelId::SerumRiskAt15To18Weeks);
        addResult(FrameId::SerumRiskAtTerm, LabelId::SerumRiskAtTerm);
    }

    void integratedBlock() {
        startBlock(caption(C::IntegratedBlock));
        addResult(FrameId::IntegratedRiskAt15To18Weeks, LabelId::IntegratedRiskAt15To18Weeks);
        addResult(FrameId::IntegratedRiskAtTerm, LabelId::IntegratedRiskAtTerm);
    }

    void markerBlock() {
        startBlock(caption(C::MorphologyScanBlock));
        for (int position = 0; position < kMarkerCount; ++position) {
            if (!form_.markerChecked(position)) continue;
            const auto& marker = texts::kMarkerTexts[static_cast<std::size_t>(position)];
            addRow({}, std::string(kCheckedMarker) + std::string(marker.listText));
        }
        const LabelState& coefficient = form_.label(LabelId::MarkersCoefficient);
        if (coefficient.visible && !coefficient.caption.empty())
            addRow({}, coefficient.caption.str());
        addResult(FrameId::RiskAfterMorphologyScan, LabelId::RiskAfterMorphologyScan,
                  caption(C::RiskAfterMorphologyScan));
    }

    const CalculatorForm& form_;
    std::vector<Block> blocks_;
};

}  // namespace

void writeCaseReport(std::ostream& out, const CalculatorForm& form, bool colour) {
    const std::vector<Block> blocks = ReportBuilder(form).build();
    std::size_t width = 0;
    for (const Block& block : blocks) {
        for (const Row& row : block.rows) width = std::max(width, displayWidth(row.title));
    }
    bool first = true;
    for (const Block& block : blocks) {
        if (block.rows.empty()) continue;
        if (!first) out << '\n';
        first = false;
        out << block.heading << '\n';
        for (const Row& row : block.rows) {
            out << kIndent;
            if (!row.title.empty()) {
                out << row.title << std::string(width - displayWidth(row.title), ' ') << " : ";
            }
            if (row.high && colour) out << kRed;
            out << row.value;
            if (row.high) out << "  (" << texts::kHighRiskWords << ')';
            if (row.high && colour) out << kResetColour;
            out << '\n';
        }
    }
}

}  // namespace orvane::cli
