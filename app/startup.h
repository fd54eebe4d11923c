#pragma once

// The start of the program: the splash, then the calculator, with the
// greeting of 16 April in between on that day.
//
// One start, end to end: start() shows Form10, whose Timer1 is already
// running -> 4000 ms later SplashWindow::handOverDue -> handOver() closes
// the splash for good, loads the calculator through the factory and reads
// today's date -> on any day but 16 April it shows the calculator; on
// 16 April it shows Form15 and keeps the calculator loaded but hidden ->
// the greeting's finished() (OK, Enter, Escape or a close) shows it.
//
// Startup owns every window it made and deletes, when it goes, those still
// there; a window closed by the practitioner deletes itself.

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>

#include "model/calculator_form.h"
#include "ui/greeting_window.h"
#include "ui/splash_window.h"

namespace orvane::app {

// Loads the calculator window Form12, not shown.
using MainWindowFactory = std::function<QWidget*()>;

class Startup : public QObject {
    Q_OBJECT

public:
    // `today` is asked once, at the hand-over.
    Startup(MainWindowFactory makeMainWindow, TodayFunction today,
            std::chrono::milliseconds splashDelay = ui::SplashWindow::kDelay);
    ~Startup() override;
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // Loads and shows the splash; its timer runs from here.
    void start();

    // The windows while they exist, for whoever needs to look at them.
    ui::SplashWindow* splash() const { return splash_; }
    ui::GreetingWindow* greeting() const { return greeting_; }
    QWidget* mainWindow() const { return mainWindow_; }

private:
    void handOver();
    void endGreeting();

    MainWindowFactory makeMainWindow_;
    TodayFunction today_;
    std::chrono::milliseconds splashDelay_;
    QPointer<ui::SplashWindow> splash_;
    QPointer<ui::GreetingWindow> greeting_;
    QPointer<QWidget> mainWindow_;
    bool handedOver_ = false;
};

}  // namespace orvane::app
