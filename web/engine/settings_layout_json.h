#pragma once

// The settings window's layout table as JSON, for a page that draws the
// same window with its two browser commands.

#include <string>

namespace orvane::web {

// {"window": {title, name, width, height (twips, the page's window),
//  font, back, messageTitle},
//  "controls": [one object per row, the frame before what it holds, in
//  the shape of layoutJson()'s rows, with kind "label", "textBox", "frame"
//  or "button", and two more members: "field", the place in the options
//  file of the field a box shows (-1 for the others), and "dropDown",
//  whether the box is drawn as an editable list],
//  "tabOrder": [names], "closeBox": the close box's accessible name,
//  "fileName": the name of an exported options file}.
std::string settingsLayoutJson();

}  // namespace orvane::web
