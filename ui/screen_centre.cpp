#include "ui/screen_centre.h"

#include <QScreen>
#include <QWidget>

namespace orvane::ui {

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace orvane::ui
