#pragma once

class QWidget;

namespace orvane::ui {

// Moves a top-level window so that its frame sits in the middle of the
// available area of its screen. Called when the window is first shown, once
// its frame (if the window manager gives it one) is known.
void centreOnScreen(QWidget& window);

}  // namespace orvane::ui
