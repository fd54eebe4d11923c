#include "ui/focus_scroll_bar.h"

#include <QPainter>

namespace orvane::ui {

void FocusScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    // The style's own focus frame is a faint tint on a bar; a ring in the
    // selection colour, as around a focused box, is seen at any scale.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace orvane::ui
