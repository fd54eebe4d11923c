#pragma once

// What the start-up and about/help tests share: the calculator as the program
// loads it, a picture of everything it shows, and the program's event loop.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <memory>

#include "ui/calculator_window.h"

namespace orvane::testing {

inline Date dateOf(int year, unsigned month, unsigned day) {
    return Date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
}

// A calculator window as the program loads it, French settings, not shown.
// Its options file would live in a folder of the test's own.
inline ui::CalculatorWindow* makeCalculator(Date today) {
    static const QTemporaryDir optionsFolder;
    auto settings = std::make_shared<SettingsSession>(
        OptionsLocation(optionsFolder.path().toStdString(), true, {}));
    return new ui::CalculatorWindow(
        Locale::french(), [today] { return today; }, settings);
}

// Every text, caption, check and visibility of a calculator window, by
// control name: two windows in the same state give the same list.
inline QStringList windowState(const QWidget& window) {
    QStringList state;
    const auto shown = [&window](const QWidget* w) {
        return w->isVisibleTo(&window) ? QStringLiteral("shown") : QStringLiteral("hidden");
    };
    for (const auto* box : window.findChildren<QLineEdit*>())
        state << box->objectName() + QLatin1Char('=') + box->text();
    for (const auto* label : window.findChildren<QLabel*>())
        state << label->objectName() + QLatin1Char('=') + label->text() + QLatin1Char(' ') +
                     shown(label);
    for (const auto* frame : window.findChildren<QGroupBox*>())
        state << frame->objectName() + QLatin1Char('=') + frame->title() + QLatin1Char(' ') +
                     shown(frame);
    for (const auto* check : window.findChildren<QCheckBox*>())
        state << check->objectName() + QLatin1Char('=') + QString::number(check->checkState());
    for (const auto* list : window.findChildren<QListWidget*>()) {
        for (int row = 0; row < list->count(); ++row)
            state << list->objectName() + QString::number(row) + QLatin1Char('=') +
                         QString::number(list->item(row)->checkState());
    }
    return state;
}

// Runs the program's own event loop, as main() does, for at most `limit`.
// True when the program ended by itself (its last visible window closed).
inline bool programEndsWithin(std::chrono::milliseconds limit) {
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(limit);
    QApplication::exec();
    return !timedOut;
}

}  // namespace orvane::testing
