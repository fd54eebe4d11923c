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

// Colours of a result label.
inline constexpr Rgb kHighRiskBack{255, 0, 0};
inline constexpr Rgb kHighRiskFore{255, 255, 255};
inline constexpr Rgb kNormalBack{224, 224, 224};
inline constexpr Rgb kNormalFore{0, 0, 64};

// The counts follow from the last id of each enum.
enum class TextBoxId { TxtDateNaiss, TxtAgeMat, TxtDatEcho, TxtLCC, TxtNC, TxtRiskSero };
inline constexpr int kTextBoxCount = static_cast<int>(TextBoxId::SerumRisk) + 1;

// The nine result labels come first: they carry the colour rule.
enum class LabelId {
    LblAge,
    LblAgeT,
    LblRCN,
    LblRCNT,
    LblRiskSero,
    LblRiskSeroT,
    LblRiskInt,
    LblRiskIntT,
    LblRiskEcho,  // the last result label
    LblMedCn,
    LblMultMed,
    LblRisqRelatif,
    LblRapVrai,
    LblAgeGesta,
    LblCoef,
    LblSignes,
    LblRGlobal,  // the last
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
enum class PictureId { ImgAge, ImgSero, ImgCN, ImgInt, ImgEchoMorph };
inline constexpr int kPictureCount = static_cast<int>(PictureId::MarkersPlaceholder) + 1;

enum class ScrollBarId { ScrAgeMat, ScrLCC, ScrCN, ScrRSero };
inline constexpr int kScrollBarCount = static_cast<int>(ScrollBarId::SerumRisk) + 1;

struct LabelState {
    ControlText caption;
    bool visible = true;
    Rgb back = kNormalBack;  // meaningful for the nine result labels
    Rgb fore = kNormalFore;
};

struct FrameState {
    ControlText caption;
    bool visible = true;
};

// A 16-bit value between fixed bounds; only the user moves it. An arrow
// moves it one step; Page Up and Page Down from the keyboard move it
// `keyboardPage` steps, enough to cross its range in a few key presses.
struct ScrollBarState {
    int value;
    int minimum;
    int maximum;
    int keyboardPage = 1;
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
