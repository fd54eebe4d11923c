#pragma once

// How the program's hand-placed windows look: the units they are designed
// in, their font and the classic colours they are drawn in.

#include <string_view>

#include "model/form_controls.h"

namespace orvane::layout {

// Left, top, width and height from the parent's top-left corner, in twips
// (15 to a pixel at 96 dots per inch).
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// Liberation Sans stands in for the classic 8.25-point sans serif the
// windows were designed with. Its widths are close enough that every
// caption fits its control, where wider faces wrap or clip; it is installed
// with the program, so every screen shows the same.
inline constexpr std::string_view kWindowFontFamily = "Liberation Sans";

struct Font {
    std::string_view family = kWindowFontFamily;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

inline constexpr Font kWindowFont{};

// The classic dialog grey behind the calculator and the settings window.
inline constexpr Rgb kWindowGrey{192, 192, 192};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kNavy{0, 0, 128};
// The figures of the nuchal details and the markers' coefficient.
inline constexpr Rgb kValueBlue{0, 0, 192};
// The bold captions of the calculator's blocks.
inline constexpr Rgb kBlockCaption{192, 0, 0};

}  // namespace orvane::layout
