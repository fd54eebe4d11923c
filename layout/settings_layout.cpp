/*
 * Keeps the settings window's layout in constant tables built at compile time and hands them out
 * through three accessors, while settingsControlName names each row. The label, box and button
 * helpers fill the fields their kind shares, so each entry gives only its caption or name, its
 * place and any extras. The frame row comes before the two inFrame rows, whose places count from
 * the frame's corner, so a front end that makes rows in order has the parent first.
 */
#include "layout/settings_layout.h"

#include <array>

namespace orvane::layout {

namespace {

using K = SettingsControlKind;
using C = texts::SettingsCaption;

// Captions and commands; the threshold, larger, is read at a glance.
constexpr Font kCaptionFont{.points = 9.75, .bold = true};
// Bold at the default 8.25 points, for the threshold frame's caption.
constexpr Font kFrameFont{.bold = true};
// 12 points and not bold, for the prefix and the box inside the threshold frame.
constexpr Font kThresholdFont{.points = 12};

// The browser height is 615 twips more: the import and export row ends at 6015 + 495 = 6510, which
// is past 6135 but within 6750.
constexpr SettingsWindowLayout kWindow{
    .title = C::Window,
    .clientWidth = 6765,
    .clientHeight = 6135,
    .browserClientHeight = 6750,
    .font = kWindowFont,
    .back = kWindowGrey,
};

constexpr SettingsRow label(C caption, TwipsRect place, Font font = kCaptionFont) {
    return {.kind = K::Label, .caption = caption, .place = place, .font = font};
}

// A box has no caption, so settingsControlName returns its name; field indexes run from 0 to 10
// over the table, one per box.
constexpr SettingsRow box(K kind, std::string_view name, std::size_t field, TwipsRect place) {
    return {.kind = kind, .name = name, .field = field, .place = place, .font = kWindowFont};
}

constexpr SettingsRow button(C caption, TwipsRect place, bool browserOnly = false) {
    return {.kind = K::Button,
            .caption = caption,
            .place = place,
            .font = kCaptionFont,
            .browserOnly = browserOnly};
}

// The threshold prefix, at {1440, 360} in the frame at {120, 4200}, sits at 1560, 4560 on the
// window.
constexpr std::array kControls{
    label(C::Civility, {120, 120, 735, 255}),
    box(K::DropDown, "Combo1", 0, {1080, 120, 1695, 315}),
    label(C::Name, {2880, 120, 615, 255}),
    box(K::TextBox, "Text1", 1, {3720, 120, 2895, 375}),
    label(C::FirstName, {120, 480, 855, 255}),
    box(K::TextBox, "Text2", 2, {1080, 480, 1695, 285}),
    label(C::Speciality, {120, 840, 1215, 255}),
    box(K::DropDown, "Combo2", 3, {1800, 840, 2295, 315}),
    label(C::Institution, {120, 1320, 1575, 255}),
    box(K::TextBox, "Text3", 4, {1800, 1320, 3735, 375}),
    label(C::Address1, {120, 1920, 1215, 255}),
    box(K::TextBox, "Text4", 5, {1800, 1920, 3975, 375}),
    label(C::Address2, {120, 2400, 1215, 255}),
    box(K::TextBox, "Text5", 6, {1800, 2400, 4095, 375}),
    label(C::Town, {120, 3000, 615, 255}),
    box(K::TextBox, "Text6", 7, {720, 3000, 3015, 375}),
    label(C::Department, {3840, 3000, 1455, 255}),
    box(K::TextBox, "Text7", 8, {5280, 3000, 615, 375}),
    label(C::Telephone, {120, 3600, 1215, 255}),
    box(K::TextBox, "Text8", 9, {1320, 3600, 1935, 375}),
    SettingsRow{.kind = K::Frame,
                .caption = C::ThresholdFrame,
                .place = {120, 4200, 6495, 975},
                .font = kFrameFont},
    SettingsRow{.kind = K::Label,
                .caption = C::ThresholdPrefix,
                .inFrame = true,
                .place = {1440, 360, 255, 255},
                .font = kThresholdFont},
    SettingsRow{.kind = K::TextBox,
                .name = "TxtRisqueLim",
                .field = 10,
                .inFrame = true,
                .place = {1680, 360, 735, 285},
                .font = kThresholdFont,
                .borderless = true},
    button(C::QuitButton, {120, 5400, 1815, 495}),
    button(C::ClearButton, {2160, 5400, 2055, 495}),
    button(C::SaveButton, {4560, 5400, 2055, 495}),
    // Under the window's own commands, as wide as two of them each.
    button(C::ImportButton, {120, 6015, 3135, 495}, true),
    button(C::ExportButton, {3480, 6015, 3135, 495}, true),
};

// The size is written out: a longer list fails to compile, and a shorter one leaves empty names at
// the end.
constexpr std::array<std::string_view, 16> kTabOrder{
    "Text1",   "Combo1",      "Text2",       "Combo2",       "Text3",      "Text4",
    "Text5",   "Text6",       "Text7",       "Text8",        "Enregistre", "Quitte",
    "Annuler", "CmdImporter", "CmdExporter", "TxtRisqueLim",
};

}  // namespace

// A row with a caption is named by the caption's control name even if it also has a name.
std::string_view settingsControlName(const SettingsRow& row) {
    return row.caption ? texts::settingsCaption(*row.caption).control : row.name;
}

const SettingsWindowLayout& settingsWindow() { return kWindow; }

std::span<const SettingsRow> settingsControls() { return kControls; }

std::span<const std::string_view> settingsTabOrder() { return kTabOrder; }

}  // namespace orvane::layout
