#pragma once

#include <QScrollBar>

namespace orvane::ui {

// A horizontal scroll bar that the keyboard moves as a user expects, and
// that shows when it has the keyboard focus.
//
// Qt inverts a scroll bar's keys, as suits the bar of a scrolled view (Up
// scrolls towards the top, the minimum): on a bar that sets a value, Right
// then took one away. Here Right and Up add a step, Left and Down take one
// away, Home and End go to the bounds, and Page Up and Page Down move a
// keyboard page, larger than the step of a click in the track, which stays
// as designed. Every move goes through valueChanged, as a mouse arrow's does.
//
// The window's style draws no focus on a scroll bar, so a keyboard user could
// not tell that her arrow keys now move it; the unfocused bar looks as the
// style draws it.
class FocusScrollBar : public QScrollBar {
public:
    FocusScrollBar(Qt::Orientation orientation, QWidget* parent);

    void setKeyboardPageStep(int steps) { keyboardPageStep_ = steps; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int keyboardPageStep_ = 1;
};

}  // namespace orvane::ui
