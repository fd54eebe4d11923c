#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The named controls of the calculator window whose state the calculation
// reads or writes, and the plain state each one holds. The window draws
// these; the command line prints them.
namespace orvane {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Colours of a result label.
inline constexpr Rgb kHighRiskBack{255, 0, 0};
inline constexpr Rgb kHighRiskFore{255, 255, 255};
inline constexpr Rgb kNormalBack{224, 224, 224};
inline constexpr Rgb kNormalFore{0, 0, 64};

enum class TextBoxId { TxtDateNaiss, TxtAgeMat, TxtDatEcho, TxtLCC, TxtNC, TxtRiskSero };
inline constexpr int kTextBoxCount = 6;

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
    LblRiskEcho,
    LblMedCn,
    LblMultMed,
    LblRisqRelatif,
    LblRapVrai,
    LblAgeGesta,
    LblCoef,
    LblSignes,
    LblRGlobal,
};
inline constexpr int kLabelCount = 17;
inline constexpr int kResultLabelCount = 9;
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
    RiskAfterMorphologyScan,      // Frame15
};
inline constexpr int kFrameCount = 10;

// Decorative pictures shown while their block has no result.
enum class PictureId { ImgAge, ImgSero, ImgCN, ImgInt, ImgEchoMorph };
inline constexpr int kPictureCount = 5;

enum class ScrollBarId { ScrAgeMat, ScrLCC, ScrCN, ScrRSero };
inline constexpr int kScrollBarCount = 4;

struct LabelState {
    std::string caption;
    bool visible = true;
    Rgb back = kNormalBack;  // meaningful for the nine result labels
    Rgb fore = kNormalFore;
};

struct FrameState {
    std::string caption;
    bool visible = true;
};

// A 16-bit value between fixed bounds; only the user moves it.
struct ScrollBarState {
    int value;
    int minimum;
    int maximum;
};

// Control names, as the window's object names and in the program's texts.
std::string_view controlName(TextBoxId id);
std::string_view controlName(LabelId id);
std::string_view controlName(FrameId id);
std::string_view controlName(PictureId id);
std::string_view controlName(ScrollBarId id);

}  // namespace orvane
