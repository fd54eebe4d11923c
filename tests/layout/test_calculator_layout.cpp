// The layout table as any front end reads it: every control inside its
// parent, no two side by side over each other unless designed so, and every
// caption of the window on exactly one control that bears its name.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "layout/calculator_layout.h"
#include "texts/captions.h"

namespace orvane::layout {
namespace {

// Two sibling controls placed one over the other on purpose, by name.
struct IntendedOverlap {
    std::string_view lower;
    std::string_view upper;
    std::string_view why;
};

const std::vector<IntendedOverlap> kIntendedOverlaps{
    {"Label4", "TxtRiskSero", "the serum box lies over the framed \"1/\": the entry reads 1/N"},
    // Each picture fills its block while the block has no result; the
    // results take its place.
    {"Frame11", "ImgAge", "the age picture gives way to the age risks"},
    {"Frame6", "ImgSero", "the serum picture gives way to the serum risks"},
    {"Frame5", "ImgSero", "the serum picture gives way to the serum risks"},
    {"Frame13", "ImgCN", "the nuchal picture gives way to the details"},
    {"Frame8", "ImgCN", "the nuchal picture gives way to the nuchal risks"},
    {"Frame7", "ImgCN", "the nuchal picture gives way to the nuchal risks"},
    {"Frame10", "ImgInt", "the integrated picture gives way to the integrated risks"},
    {"Frame9", "ImgInt", "the integrated picture gives way to the integrated risks"},
    {"Image1", "LblDonneesModifiees", "the outdated-results note shows in the icon's place"},
};

// Designed units round to pixels, so controls designed to abut may share
// a pixel: an overlap counts from two pixels each way.
constexpr int kTwoPixels = 30;

// A label with neither border nor background shows only its text, which
// leaves most of its rectangle to what lies beside it: its rectangle says
// nothing of what it covers.
bool coversItsRectangle(const ControlRow& row) {
    return row.kind != ControlKind::Label || row.border == Border::Single || row.back.has_value();
}

std::string describe(const TwipsRect& r) {
    std::ostringstream text;
    text << "(" << r.left << "," << r.top << " " << r.width << "x" << r.height << ")";
    return text.str();
}

std::string nameOf(const ControlRow& row) { return std::string(controlName(row)); }

// The width and height of the place a control's children lie in.
TwipsRect innerPlace(const ControlId& parent) {
    if (std::holds_alternative<ClientArea>(parent)) {
        const WindowLayout& window = calculatorWindow();
        return {0, 0, window.clientWidth, window.clientHeight};
    }
    const TwipsRect& place = calculatorControls()[rowIndex(parent)].place;
    return {0, 0, place.width, place.height};
}

bool contains(const TwipsRect& outer, const TwipsRect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

TwipsRect shared(const TwipsRect& a, const TwipsRect& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool intended(const ControlRow& a, const ControlRow& b) {
    return std::any_of(kIntendedOverlaps.begin(), kIntendedOverlaps.end(),
                       [&](const IntendedOverlap& overlap) {
                           // std::minmax returns references: the names must outlive the pairs.
                           const std::string first = nameOf(a), second = nameOf(b);
                           const std::string lower(overlap.lower), upper(overlap.upper);
                           return std::minmax(first, second) == std::minmax(lower, upper);
                       });
}

TEST(CalculatorLayout, EveryControlLiesInsideItsParent) {
    for (const ControlRow& row : calculatorControls()) {
        const TwipsRect room = innerPlace(row.parent);
        EXPECT_TRUE(contains(room, row.place))
            << nameOf(row) << " " << describe(row.place) << " sticks out of " << describe(room);
        EXPECT_GT(row.place.width, 0) << nameOf(row);
        EXPECT_GT(row.place.height, 0) << nameOf(row);
    }
}

TEST(CalculatorLayout, SiblingsCoverEachOtherOnlyWhereDesigned) {
    const std::span<const ControlRow> rows = calculatorControls();
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (!(rows[i].parent == rows[j].parent)) continue;
            if (!coversItsRectangle(rows[i]) || !coversItsRectangle(rows[j])) continue;
            const TwipsRect both = shared(rows[i].place, rows[j].place);
            if (both.width < kTwoPixels || both.height < kTwoPixels) continue;
            if (intended(rows[i], rows[j])) continue;
            faults.push_back(nameOf(rows[i]) + " and " + nameOf(rows[j]) +
                             " cover each other over " + describe(both));
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Each intended overlap is one the table has, so that a moved or renamed
// control cannot leave an entry behind that would excuse a real one.
TEST(CalculatorLayout, IntendedOverlapsAreThere) {
    const std::span<const ControlRow> rows = calculatorControls();
    const auto named = [rows](std::string_view name) {
        return std::find_if(rows.begin(), rows.end(),
                            [name](const ControlRow& row) { return controlName(row) == name; });
    };
    for (const IntendedOverlap& overlap : kIntendedOverlaps) {
        const auto lower = named(overlap.lower);
        const auto upper = named(overlap.upper);
        ASSERT_NE(lower, rows.end()) << overlap.lower;
        ASSERT_NE(upper, rows.end()) << overlap.upper;
        EXPECT_TRUE(lower->parent == upper->parent) << overlap.why;
        const TwipsRect both = shared(lower->place, upper->place);
        EXPECT_TRUE(both.width >= kTwoPixels && both.height >= kTwoPixels) << overlap.why;
        // The upper control is made after the lower one, and so drawn over it.
        EXPECT_LT(lower - rows.begin(), upper - rows.begin()) << overlap.why;
    }
}

// The window writes its captions by control name: a caption that lands on
// no control, or a name worn by two, shows a text in the wrong place or
// not at all.
TEST(CalculatorLayout, EveryCaptionLandsOnTheControlItNames) {
    using C = texts::CalculatorCaption;
    std::map<C, int> uses;
    ++uses[calculatorWindow().title];
    for (const C item : calculatorMenu()) ++uses[item];
    std::map<std::string, int> names;
    ++names[std::string(calculatorWindow().clientName)];
    for (const ControlRow& row : calculatorControls()) {
        const std::string name = nameOf(row);
        EXPECT_FALSE(name.empty());
        ++names[name];
        if (!row.caption) continue;
        ++uses[*row.caption];
        EXPECT_EQ(texts::calculatorControlName(*row.caption), name);
    }
    for (int i = 0; i < texts::kCalculatorCaptionCount; ++i) {
        const auto caption = static_cast<C>(i);
        EXPECT_EQ(uses[caption], 1) << texts::calculatorControlName(caption);
    }
    for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name;
}

}  // namespace
}  // namespace orvane::layout
