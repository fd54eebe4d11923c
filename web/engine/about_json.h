#pragma once

// The about window's layout table and texts as JSON, for a page that draws
// the same window the desktop program opens on "A propos".

#include <string>

namespace orvane::web {

// {"window": {name, title, width, height (twips), font, icon},
//  "controls": [in tab order: kind ("textArea", "label" or "button"),
//  name, left/top/width/height in twips from the window, font {family,
//  points, bold, italic}, fore ("#rrggbb" or null: the window's), align,
//  text (what it shows, the about text's lines joined by CR LF),
//  accessibleName (empty: its text names it)]}.
// The version is the program's own, as the desktop window shows it.
std::string aboutJson();

// The help window: {"title", "close" (its button's caption), "anchor" (the
// id of the topic "Aide" opens at)}.
std::string helpJson();

}  // namespace orvane::web
