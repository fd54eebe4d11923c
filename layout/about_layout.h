#pragma once

// Form13, the about window, as one table: its size, then every control
// with its kind, classic name, place in twips, font, colour and what it
// shows, in the order Tab visits them. The Qt window draws from it; so
// does the page in a browser, which then shows the same window.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "layout/control_row.h"
#include "layout/window_style.h"

namespace orvane::layout {

struct AboutWindowLayout {
    std::string_view name{};   // its object name
    std::string_view title{};  // set at load by LIBELLES_APROPOS
    int width = 0;             // of the client area, twips
    int height = 0;
    Font font{};
    std::string_view icon{};  // path under resources/
};

const AboutWindowLayout& aboutWindow();

enum class AboutKind {
    TextArea,  // several lines the user may edit, wrapped, with a vertical scroll bar
    Label,
    Button,  // a plain push button, the window's default
};

// What a control of the about window shows; the texts layer holds each.
enum class AboutContent {
    AboutText,    // the 22 lines on the authors and publications
    Title,        // the application's title
    Notice,       // the one-line notice beside the title
    Version,      // "Version 5.0.0", from the program's version
    CloseButton,  // "Fermer"
};

struct AboutRow {
    AboutKind kind{};
    std::string_view name{};  // classic object name
    TwipsRect place{};        // from the window's client area
    Font font{};
    std::optional<Rgb> fore{};  // none: the window's text colour
    Align align = Align::TopLeft;
    AboutContent content{};
    // What a screen reader calls the control; empty: what it shows names it.
    std::string_view accessibleName{};
};

// The controls in tab order: the close button first, so that it holds the
// focus as the window opens and Enter or Space closes it at once.
std::span<const AboutRow> aboutControls();

// The text `content` shows, for a program of the version given.
std::string aboutContentText(AboutContent content, int major, int minor, int revision);

}  // namespace orvane::layout
