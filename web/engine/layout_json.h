#pragma once

// The calculator window's layout table as JSON, for a page that draws the
// same window: it reads every place, caption, font and colour from here
// and copies none of them by hand.

#include <optional>
#include <string>
#include <string_view>

#include "layout/control_row.h"
#include "web/engine/json_writer.h"

namespace orvane::web {

// {"window": {title, name, width, height (twips), font, back,
//  messageTitle (of its message boxes)},
//  "controls": [one object per row of the table, parents first: kind,
//  name, parent (empty on the window), left/top/width/height in twips from
//  the parent, caption (the text shown at load, access key marked with &),
//  font {family, points, bold, italic}, fore and back ("#rrggbb" or
//  null: the parent's), align, border, wordWrap, indent, image, role,
//  accessibleName (empty: the caption names it)],
//  "tabOrder": [names], "menu": [{name, caption}], "scrollBars": {each
//  bar's name: the name of the box it writes}, "markers": [the items of the
//  markers' list]}.
std::string layoutJson();

// A font as the layouts give it: {family, points (a JSON number written
// with a point, 8.25), bold, italic}.
void writeFont(JsonWriter& json, const layout::Font& font);

// Where a control's text sits: "topLeft", "topCentre", "centre" or
// "middleLeft".
std::string_view alignName(layout::Align align);

// A control's place: "left", "top", "width" and "height", in twips from
// its parent, as keys of the object being written.
void writePlace(JsonWriter& json, const layout::TwipsRect& place);

// A colour as "#rrggbb", or null where the control takes its parent's.
void writeColour(JsonWriter& json, const std::optional<Rgb>& colour);

// What a page needs of a hand-placed window to draw it and its messages.
struct WindowHeader {
    std::string_view title;
    std::string_view name;
    int width = 0;  // twips
    int height = 0;
    layout::Font font;
    Rgb back;
};

// The layout's "window" key: {title, name, width, height, font, back,
// messageTitle (of its message boxes)}.
void writeWindow(JsonWriter& json, const WindowHeader& window);

// The frame around a result label, which tells the result's age.
FrameId resultFrame(LabelId label);

}  // namespace orvane::web
