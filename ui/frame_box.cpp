#include "ui/frame_box.h"

#include <QPainter>

namespace orvane::ui {

void FrameBox::setTitleColour(const QColor& colour) {
    titleColour_ = colour;
    update();
}

void setFrameCaption(QGroupBox* frame, const QString& caption) {
    frame->setTitle(caption);
    frame->setAccessibleName(caption);
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = title();
    const int lineTop = caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect box = rect().adjusted(0, lineTop, -2, -2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(box);
    painter.setPen(Qt::white);
    painter.drawRect(box.translated(1, 1));
    if (caption.isEmpty()) return;
    const QRect captionRect(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(captionRect, palette().window());
    painter.setPen(titleColour_);
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

}  // namespace orvane::ui
