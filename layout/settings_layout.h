#pragma once

// Form5, the settings window, as one table: every control with its kind,
// classic name, caption or field, place in twips, font and border, then the
// order of the keyboard focus. The Qt window draws from it; so does the page
// in a browser, which adds the two commands that carry the settings to and
// from an options file, since a browser keeps them in its own storage.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "layout/window_style.h"
#include "texts/settings_texts.h"

namespace orvane::layout {

enum class SettingsControlKind {
    Label,
    TextBox,
    // An editable drop-down list with no items: a free-text box that
    // looks like a list.
    DropDown,
    Frame,
    Button,
};

struct SettingsRow {
    SettingsControlKind kind{};
    // The classic name of a box; the others are named by their caption.
    std::string_view name{};
    // What a label, the frame or a button shows.
    std::optional<texts::SettingsCaption> caption{};
    // What a box shows: its field's place in the options file's order, the
    // order of texts::settingsFieldNames().
    std::optional<std::size_t> field{};
    // Placed in the threshold's frame, from its corner, rather than on the
    // window.
    bool inFrame = false;
    TwipsRect place{};
    Font font{};
    bool borderless = false;
    // Only the page in a browser has it.
    bool browserOnly = false;
};

// The classic name of the control: its object name, which tests and
// automation find it by.
std::string_view settingsControlName(const SettingsRow& row);

struct SettingsWindowLayout {
    texts::SettingsCaption title{};
    int clientWidth = 0;  // twips
    int clientHeight = 0;
    // The page's window, one row of commands taller.
    int browserClientHeight = 0;
    Font font{};
    Rgb back{};
};

const SettingsWindowLayout& settingsWindow();

// The controls in the order they are made, the frame before what it holds.
std::span<const SettingsRow> settingsControls();

// The classic names of the focusable controls in the order Tab visits them;
// the window skips those it does not have.
std::span<const std::string_view> settingsTabOrder();

}  // namespace orvane::layout
