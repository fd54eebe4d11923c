#include "layout/about_layout.h"

#include <array>

#include "texts/captions.h"
#include "texts/startup_texts.h"

namespace orvane::layout {

namespace {

// The version's dark red.
constexpr Rgb kVersionRed{192, 0, 0};

constexpr AboutWindowLayout kAboutWindow{
    .name = "Form13",
    .title = texts::kAboutTitle,
    .width = 6000,
    .height = 5520,
    .font = kWindowFont,
    .icon = "icons/orvane.svg",
};

using K = AboutKind;
using A = AboutContent;

constexpr auto kAboutRows = std::to_array<AboutRow>({
    {.kind = K::Button,
     .name = "Command1",
     .place = {1680, 5040, 2655, 375},
     .content = A::CloseButton},
    {.kind = K::TextArea,
     .name = "Text1",
     .place = {120, 120, 5775, 3855},
     .content = A::AboutText,
     .accessibleName = texts::kAboutTextName},
    {.kind = K::Label,
     .name = "LblTitle",
     .place = {120, 4080, 2895, 375},
     .font = {.points = 12, .bold = true},
     .align = Align::TopCentre,
     .content = A::Title},
    {.kind = K::Label, .name = "Label2", .place = {3360, 4200, 2535, 255}, .content = A::Notice},
    {.kind = K::Label,
     .name = "LblVersion",
     .place = {1560, 4680, 2895, 255},
     .font = {.points = 9.75, .bold = true},
     .fore = kVersionRed,
     .align = Align::TopCentre,
     .content = A::Version},
});

}  // namespace

const AboutWindowLayout& aboutWindow() { return kAboutWindow; }

std::span<const AboutRow> aboutControls() { return kAboutRows; }

std::string aboutContentText(AboutContent content, int major, int minor, int revision) {
    switch (content) {
        case A::AboutText:
            return texts::aboutText();
        case A::Title:
            return std::string(texts::kApplicationTitle);
        case A::Notice:
            return std::string(texts::kAboutNotice);
        case A::Version:
            return texts::versionText(major, minor, revision);
        case A::CloseButton:
            return std::string(texts::kAboutClose);
    }
    return {};
}

}  // namespace orvane::layout
