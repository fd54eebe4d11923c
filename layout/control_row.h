#pragma once

// One control of a hand-placed window, as data: what it is, where it sits
// and how it looks, in the units the window was designed in. A toolkit draws
// a window by creating one control per row, parents first; nothing here
// knows any toolkit, so every front end draws the same window.

#include <optional>
#include <string_view>
#include <variant>

#include "layout/window_style.h"
#include "model/form_controls.h"
#include "texts/captions.h"

namespace orvane::layout {

enum class ControlKind {
    Frame,      // holds controls, with its caption on its top line
    Label,      // text the user reads, never edits
    TextBox,    // one line the user types
    ScrollBar,  // horizontal, sets the value of the box beside it
    CheckBox,
    CheckList,  // a list whose items are check boxes
    Button,     // a command, its icon above its caption
    Picture,    // an SVG drawn stretched to the control
};

// Where the text sits in its control.
enum class Align { TopLeft, TopCentre, Centre, MiddleLeft };

// A label has no border unless it says so; a text box has one unless it
// says not.
enum class Border { KindDefault, None, Single };

// What a screen reader is told a label is, when the layout says more than
// "static text": a label that speaks for itself (a result, the gestational
// age) or one announced as it appears.
enum class AccessibleRole { None, StaticText, Notification };

// The calculator window's own controls, which no model id names: the
// captions beside the boxes, the blocks, the list and the commands. The
// classic name of each is its caption's control name, or the row's `name`.
enum class WindowControl {
    BirthDateLabel,         // Label12
    MotherAgeLabel,         // Label11
    ExamDateLabel,          // Label13
    HistoryBox,             // Check1
    RiskBlocks,             // Frame16, around the four risk blocks and two commands
    AgeBlock,               // Frame1
    SerumBlock,             // Frame3
    NuchalBlock,            // Frame2
    IntegratedBlock,        // Frame4
    CalculateButton,        // CmdCalcule
    NewPatientButton,       // CmdEfface
    GivenSerumRiskLabel,    // Label3
    SerumRiskPrefix,        // Label4, the framed "1/" under the serum box
    LccLabel,               // Label14
    NuchalLabel,            // Label16
    NuchalMedianLabel,      // Label17
    ExpectedNuchalLabel,    // Label5
    MultipleOfMedianLabel,  // Label18
    RelativeRiskLabel,      // Label10
    LikelihoodRatioLabel,   // Label19
    MorphologyScanBlock,    // Frame14
    MarkerList,             // List1
    RiskAfterScanLabel,     // Label1
    ProgramIcon,            // Image1
    OutdatedNote,           // LblDonneesModifiees
    QuitButton,             // Command1, the last
};
inline constexpr int kWindowControlCount = static_cast<int>(WindowControl::QuitButton) + 1;

// The parent of the controls placed directly on the window.
struct ClientArea {
    friend constexpr bool operator==(ClientArea, ClientArea) = default;
};
inline constexpr ClientArea kClientArea{};

// A control by the model's id where the model has one, by the window's own
// id otherwise.
using ControlId =
    std::variant<ClientArea, WindowControl, TextBoxId, LabelId, FrameId, PictureId, ScrollBarId>;

struct ControlRow {
    ControlKind kind{};
    ControlId id{};
    ControlId parent = kClientArea;
    TwipsRect place{};
    // The caption given when the window loads, by its id in the texts.
    std::optional<texts::CalculatorCaption> caption{};
    // A text that never changes and that the captions table does not hold.
    std::string_view text{};
    // The classic name of an own control that takes no caption; the others
    // are named by their model id or their caption.
    std::string_view name{};
    std::optional<Font> font{};  // none: the parent's
    std::optional<Rgb> fore{};   // the text, or a frame's caption
    std::optional<Rgb> back{};   // set: the control paints its own background
    Align align = Align::TopLeft;
    Border border = Border::KindDefault;
    bool wordWrap = false;
    std::optional<int> indent{};  // twips between a label's border and its text
    // An SVG among the program's resources (its path under resources/): a
    // picture's image or a button's icon.
    std::string_view image{};
    AccessibleRole role = AccessibleRole::None;
};

// The control's classic name: its object name, which tests and automation
// find it by.
std::string_view controlName(const ControlRow& row);

}  // namespace orvane::layout
