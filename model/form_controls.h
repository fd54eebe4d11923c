#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/control_text.h"

// The named controls of the calculator window whose state the calculation
// reads or writes, and the plain state each one holds. The window draws
// these; the command line prints them.
namespace orvane {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    // Never used: four bytes make a colour one word to copy rather than
    // three bytes, and the reset and the colour rule set about forty a case.
    std::uint8_t unused = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
static_assert(sizeof(Rgb) == 4, "a colour is copied as one word");

// Colours of a result label.
inline constexpr Rgb kHighRiskBack{255, 0, 0};
inline constexpr Rgb kHighRiskFore{255, 255, 255};
inline constexpr Rgb kNormalBack{224, 224, 224};
inline constexpr Rgb kNormalFore{0, 0, 64};

// The counts follow from the last id of each enum. Each id is named after
// what its control holds; controlName() gives the classic object name,
// written beside each id here so that it can still be searched for.
enum class TextBoxId {
    BirthDate,           // TxtDateNaiss
    MaternalAge,         // TxtAgeMat
    ExamDate,            // TxtDatEcho
    CrownRumpLength,     // TxtLCC
    NuchalTranslucency,  // TxtNC
    SerumRisk,           // TxtRiskSero, the last
};
inline constexpr int kTextBoxCount = static_cast<int>(TextBoxId::SerumRisk) + 1;

// The nine result labels come first: they carry the colour rule.
enum class LabelId {
    AgeRiskAtGestationalAge,         // LblAge
    AgeRiskAtTerm,                   // LblAgeT
    NuchalRiskAtGestationalAge,      // LblRCN
    NuchalRiskAtTerm,                // LblRCNT
    SerumRiskAt15To18Weeks,          // LblRiskSero
    SerumRiskAtTerm,                 // LblRiskSeroT
    IntegratedRiskAt15To18Weeks,     // LblRiskInt
    IntegratedRiskAtTerm,            // LblRiskIntT
    RiskAfterMorphologyScan,         // LblRiskEcho, the last result label
    NuchalMedian,                    // LblMedCn
    NuchalMultipleOfMedian,          // LblMultMed
    RelativeRisk,                    // LblRisqRelatif
    LikelihoodRatio,                 // LblRapVrai
    GestationalAge,                  // LblAgeGesta
    MarkersCoefficient,              // LblCoef
    MarkerExplanation,               // LblSignes
    RoundedRiskAfterMorphologyScan,  // LblRGlobal, hidden: the letter's global risk; the last
};
inline constexpr int kLabelCount = static_cast<int>(LabelId::RoundedRiskAfterMorphologyScan) + 1;
inline constexpr int kResultLabelCount = static_cast<int>(LabelId::RiskAfterMorphologyScan) + 1;
constexpr bool isResultLabel(LabelId id) { return static_cast<int>(id) < kResultLabelCount; }

// Frames whose caption or visibility the calculation changes, each named
// after what it shows; controlName() gives its classic object name.
enum class FrameId {
    SerumRiskAtTerm,              // Frame5
    SerumRiskAt15To18Weeks,       // Frame6
    NuchalRiskAtTerm,             // Frame7
    NuchalRiskAtGestationalAge,   // Frame8
    IntegratedRiskAtTerm,         // Frame9
    IntegratedRiskAt15To18Weeks,  // Frame10
    AgeRiskAtTerm,                // Frame11
    AgeRiskAtGestationalAge,      // Frame12
    NuchalDetails,                // Frame13: median, multiple, relative risk, likelihood ratio
    RiskAfterMorphologyScan,      // Frame15, the last
};
inline constexpr int kFrameCount = static_cast<int>(FrameId::RiskAfterMorphologyScan) + 1;

// Decorative pictures shown while their block has no result.
enum class PictureId {
    AgePlaceholder,         // ImgAge
    SerumPlaceholder,       // ImgSero
    NuchalPlaceholder,      // ImgCN
    IntegratedPlaceholder,  // ImgInt
    MarkersPlaceholder,     // ImgEchoMorph, the last
};
inline constexpr int kPictureCount = static_cast<int>(PictureId::MarkersPlaceholder) + 1;

// The bars beside the number boxes, each named after the box it moves.
enum class ScrollBarId {
    MaternalAge,         // ScrAgeMat
    CrownRumpLength,     // ScrLCC
    NuchalTranslucency,  // ScrCN
    SerumRisk,           // ScrRSero, the last
};
inline constexpr int kScrollBarCount = static_cast<int>(ScrollBarId::SerumRisk) + 1;

// The box a bar writes its value into.
constexpr TextBoxId boxOf(ScrollBarId bar) {
    switch (bar) {
        case ScrollBarId::MaternalAge:
            return TextBoxId::MaternalAge;
        case ScrollBarId::CrownRumpLength:
            return TextBoxId::CrownRumpLength;
        case ScrollBarId::NuchalTranslucency:
            return TextBoxId::NuchalTranslucency;
        case ScrollBarId::SerumRisk:
            break;
    }
    return TextBoxId::SerumRisk;
}

// A control's state is reset in place for every case of the file mode,
// keeping its caption's room. Each reset binds every field of its state by
// name, so that a field added to the state stops the build until the reset
// takes it too; comparing whole states lets the tests see a reset that
// leaves anything from the case before.
struct LabelState {
    ControlText caption;
    bool visible = true;
    Rgb back = kNormalBack;  // meaningful for the nine result labels
    Rgb fore = kNormalFore;

    // Every field as a fresh state has it. Assigning a fresh state would
    // reset a new field by itself, but costs a temporary with a string for
    // each of the seventeen labels of every case.
    void reset() {
        auto& [text, shown, background, foreground] = *this;
        text.clear();
        shown = true;
        background = kNormalBack;
        foreground = kNormalFore;
    }
    friend bool operator==(const LabelState&, const LabelState&) = default;
};

struct FrameState {
    ControlText caption;
    bool visible = true;

    // Every field as a fresh state has it, the caption `loaded` (the one the
    // frame takes when the window loads, see loadedCaption), copied into
    // the caption's own room.
    void reset(std::string_view loaded) {
        caption.assign(loaded);
        resetShowingLoaded();
    }
    // The same for a frame that shows its loaded caption already, which
    // stays: only a calculation changes a frame's caption, and the reload
    // puts back only those it changed.
    void resetShowingLoaded() {
        auto& [text, shown] = *this;
        static_cast<void>(text);  // kept, as the loaded caption
        shown = true;
    }
    friend bool operator==(const FrameState&, const FrameState&) = default;
};

// A 16-bit value between fixed bounds; only the user moves it. An arrow
// (clicked or pressed) or a click in the track moves it `step`; Page Up and
// Page Down from the keyboard move it `keyboardPage`, enough to cross its
// range in a few key presses.
struct ScrollBarState {
    int value;
    int minimum;
    int maximum;
    int keyboardPage = 1;
    int step = 1;
    friend bool operator==(const ScrollBarState&, const ScrollBarState&) = default;
};

// Control names, as the window's object names and in the program's texts.
std::string_view controlName(TextBoxId id);
std::string_view controlName(LabelId id);
std::string_view controlName(FrameId id);
std::string_view controlName(PictureId id);
std::string_view controlName(ScrollBarId id);

// The caption a frame takes when the window loads; empty for the frames
// that have none until a calculation writes one.
std::string_view loadedCaption(FrameId id);

}  // namespace orvane
