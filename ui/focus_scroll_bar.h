#pragma once

#include <QScrollBar>

namespace orvane::ui {

// A scroll bar that shows when it has the keyboard focus. The window's
// style draws no focus on a scroll bar, so a keyboard user could not tell
// that her arrow keys now move it; the unfocused bar looks as the style
// draws it.
class FocusScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane::ui
