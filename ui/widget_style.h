#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string_view>

#include "model/form_controls.h"

class QWidget;

namespace orvane::ui {

// Window layouts are designed in twips, 15 to a pixel at 96 dots per inch.
// Qt lays out in device-independent pixels and scales them for the screen,
// so the same numbers hold at 100 % and 200 %.
constexpr int fromTwips(int twips) { return twips / 15; }
inline QRect twipsRect(int left, int top, int width, int height) {
    return {fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height)};
}

// The window font: Liberation Sans stands in for the classic 8.25-point
// sans serif the layout was designed with. Its widths are close enough that
// every caption fits its control, where wider faces wrap or clip; it is
// installed with the program, so every screen shows the same.
QFont windowFont(double pointSize = 8.25, bool bold = false, bool italic = false);

QColor toQColor(Rgb colour);

// Paints a widget's own background and text in the given colours.
void setColours(QWidget* widget, Rgb back, Rgb fore);

QString toQString(std::string_view text);

}  // namespace orvane::ui
