#include "ui/focus_scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>

namespace orvane::ui {

FocusScrollBar::FocusScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setInvertedControls(false);
}

void FocusScrollBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageUp:
            setValue(value() + keyboardPageStep_);  // clamped to the bounds
            break;
        case Qt::Key_PageDown:
            setValue(value() - keyboardPageStep_);
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
    }
    event->accept();
}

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
