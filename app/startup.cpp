#include "app/startup.h"

#include <QWidget>
#include <utility>

#include "model/birthday.h"

namespace orvane::app {

Startup::Startup(MainWindowFactory makeMainWindow, TodayFunction today,
                 std::chrono::milliseconds splashDelay)
    : makeMainWindow_(std::move(makeMainWindow)),
      today_(std::move(today)),
      splashDelay_(splashDelay) {}

Startup::~Startup() {
    // Only windows nobody closed are left: hidden ones, or all of them when
    // the program stops from outside.
    delete splash_.data();
    delete greeting_.data();
    delete mainWindow_.data();
}

void Startup::start() {
    splash_ = new ui::SplashWindow(splashDelay_);
    // Queued, so that the splash is never closed from inside its own close.
    connect(splash_, &ui::SplashWindow::handOverDue, this, &Startup::handOver,
            Qt::QueuedConnection);
    splash_->show();
}

void Startup::handOver() {
    if (handedOver_) return;
    handedOver_ = true;

    if (splash_) {
        splash_->hide();
        splash_->close();
    }

    // The calculator is loaded once. On 16 April it waits hidden behind the
    // greeting, as blank as any freshly loaded window, and is shown only
    // when the greeting goes.
    mainWindow_ = makeMainWindow_();
    if (!isGreetingDay(today_())) {
        mainWindow_->show();
        return;
    }
    greeting_ = new ui::GreetingWindow;
    connect(greeting_, &QDialog::finished, this, &Startup::endGreeting);
    greeting_->show();
}

void Startup::endGreeting() {
    // However the greeting went away, the calculator must come: it has no
    // other way onto the screen.
    if (mainWindow_.isNull()) return;
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
}

}  // namespace orvane::app
