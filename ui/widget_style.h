#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string_view>

#include "layout/control_row.h"
#include "layout/window_style.h"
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
inline QRect toQRect(const layout::TwipsRect& place) {
    return twipsRect(place.left, place.top, place.width, place.height);
}

QFont toQFont(const layout::Font& font);

// Where a layout table puts a control's text.
Qt::Alignment toQt(layout::Align align);

// The window font (layout::kWindowFontFamily) at the given size.
QFont windowFont(double pointSize = 8.25, bool bold = false, bool italic = false);

QColor toQColor(Rgb colour);

// Paints a widget's own background and text in the given colours.
void setColours(QWidget* widget, Rgb back, Rgb fore);

QString toQString(std::string_view text);

}  // namespace orvane::ui
