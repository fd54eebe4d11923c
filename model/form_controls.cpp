#include "model/form_controls.h"

#include <array>
#include <optional>

#include "texts/captions.h"

namespace orvane {

namespace {

using texts::CalculatorCaption;

// The classic names of the controls, by id: each table is as long as its
// enum, and a name left out would be an empty one, which stops the build.
constexpr std::array<std::string_view, kTextBoxCount> kTextBoxNames{
    "TxtDateNaiss", "TxtAgeMat", "TxtDatEcho", "TxtLCC", "TxtNC", "TxtRiskSero"};

constexpr std::array<std::string_view, kLabelCount> kLabelNames{
    "LblAge",     "LblAgeT",     "LblRCN",      "LblRCNT",   "LblRiskSero", "LblRiskSeroT",
    "LblRiskInt", "LblRiskIntT", "LblRiskEcho", "LblMedCn",  "LblMultMed",  "LblRisqRelatif",
    "LblRapVrai", "LblAgeGesta", "LblCoef",     "LblSignes", "LblRGlobal"};

// A frame either takes a caption when the window loads, and is named in
// the table of those captions, or has none until a calculation writes one
// (the gestational-age frames) or never (the details), and is named here.
struct FrameControl {
    std::optional<CalculatorCaption> loaded;
    std::string_view name;
};

constexpr std::array<FrameControl, kFrameCount> kFrames{{
    {CalculatorCaption::SerumRiskAtTerm, {}},
    {CalculatorCaption::SerumRiskAt15To18Weeks, {}},
    {CalculatorCaption::NuchalRiskAtTerm, {}},
    {std::nullopt, "Frame8"},
    {CalculatorCaption::IntegratedRiskAtTerm, {}},
    {CalculatorCaption::IntegratedRiskAt15To18Weeks, {}},
    {CalculatorCaption::AgeRiskAtTerm, {}},
    {std::nullopt, "Frame12"},
    {std::nullopt, "Frame13"},
    {CalculatorCaption::RiskAfterMorphologyScanFrame, {}},
}};

constexpr std::array<std::string_view, kPictureCount> kPictureNames{"ImgAge", "ImgSero", "ImgCN",
                                                                    "ImgInt", "ImgEchoMorph"};

constexpr std::array<std::string_view, kScrollBarCount> kScrollBarNames{"ScrAgeMat", "ScrLCC",
                                                                        "ScrCN", "ScrRSero"};

template <std::size_t N>
constexpr bool allNamed(const std::array<std::string_view, N>& names) {
    for (const std::string_view name : names) {
        if (name.empty()) return false;
    }
    return true;
}

constexpr bool allFramesNamed() {
    for (const FrameControl& frame : kFrames) {
        if (frame.loaded.has_value() == !frame.name.empty()) return false;
    }
    return true;
}

static_assert(allNamed(kTextBoxNames) && allNamed(kLabelNames) && allNamed(kPictureNames) &&
              allNamed(kScrollBarNames) && allFramesNamed());

template <typename Table, typename Id>
const auto& entry(const Table& table, Id id) {
    return table.at(static_cast<std::size_t>(id));
}

}  // namespace

std::string_view controlName(TextBoxId id) { return entry(kTextBoxNames, id); }
std::string_view controlName(LabelId id) { return entry(kLabelNames, id); }
std::string_view controlName(FrameId id) {
    const FrameControl& frame = entry(kFrames, id);
    return frame.loaded ? texts::calculatorControlName(*frame.loaded) : frame.name;
}
std::string_view controlName(PictureId id) { return entry(kPictureNames, id); }
std::string_view controlName(ScrollBarId id) { return entry(kScrollBarNames, id); }

std::string_view loadedCaption(FrameId id) {
    const std::optional<CalculatorCaption> caption = entry(kFrames, id).loaded;
    return caption ? texts::calculatorCaption(*caption) : std::string_view{};
}

}  // namespace orvane
