#pragma once

#include <QColor>
#include <QGroupBox>

namespace orvane::ui {

// A frame as the calculator's blocks are drawn: an etched rectangle with the
// caption sitting on its top line in its own colour. Children are placed by
// their designed coordinates from the frame's top-left corner, so the frame
// takes no margins and lays nothing out.
class FrameBox : public QGroupBox {
public:
    explicit FrameBox(QWidget* parent = nullptr) : QGroupBox(parent) {}

    void setTitleColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor titleColour_{Qt::black};
};

// Sets a frame's caption and, with it, its name for a screen reader: left
// unnamed, a frame inside another would be named after the outer one, and
// every result frame of a block would read as the block's caption.
void setFrameCaption(QGroupBox* frame, const QString& caption);

}  // namespace orvane::ui
