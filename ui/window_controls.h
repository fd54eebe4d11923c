#pragma once

// What every hand-placed window builds its controls from: the classic
// colours, and a control put at its designed place under the object name
// that tests and automation find it by.

#include <QFont>
#include <QLabel>
#include <QRect>
#include <string_view>

#include "layout/window_style.h"
#include "model/form_controls.h"
#include "ui/widget_style.h"

namespace orvane::ui {

using layout::kBlack;
using layout::kWhite;
using layout::kWindowGrey;

template <typename Widget>
Widget* place(Widget* widget, std::string_view name, const QRect& geometry) {
    widget->setObjectName(toQString(name));
    widget->setGeometry(geometry);
    return widget;
}

// A label whose text is shown as it is, never read as markup: a name typed
// in the settings could otherwise change how the window looks.
template <typename Label = QLabel>
Label* placeLabel(QWidget* parent, std::string_view name, const QRect& geometry, const QFont& font,
                  Qt::Alignment alignment, std::string_view text = {}) {
    auto* label = place(new Label(parent), name, geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    if (!text.empty()) label->setText(toQString(text));
    return label;
}

}  // namespace orvane::ui
