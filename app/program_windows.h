#pragma once

// The windows the calculator opens beside itself, "A &propos" and "&Aide".
// They are top-level windows of their own, not children of the calculator:
// the about window stays open when the calculator closes, and the program
// runs until it is closed too. This object tracks them for the whole run
// and outlives every window.

#include <QObject>
#include <QPointer>
#include <QString>

#include "ui/about_window.h"
#include "ui/help_viewer.h"
#include "ui/program_windows_opener.h"

namespace orvane::ui {
class CalculatorWindow;
}

namespace orvane::app {

// The version this program was built as.
ui::ProgramVersion buildVersion();

class ProgramWindows : public QObject, public ui::ProgramWindowsOpener {
    Q_OBJECT

public:
    // `helpFile` is the help document's full path (helpFileLocation() in
    // the program: beside it, else in the install's data folder).
    ProgramWindows(ui::ProgramVersion version, QString helpFile);
    ~ProgramWindows() override;
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // "A &propos": the single about window, opened or brought to the front.
    void openAbout() override;
    // "&Aide": the help viewer at its topic.
    void openHelp() override;

    // Lets the calculator's "A &propos" and "&Aide" open this run's windows.
    void connectMenus(ui::CalculatorWindow& window);

    ui::AboutWindow* about() const { return about_; }
    ui::HelpViewer* help() const { return help_; }

private:
    ui::ProgramVersion version_;
    QString helpFile_;
    QPointer<ui::AboutWindow> about_;
    QPointer<ui::HelpViewer> help_;
};

}  // namespace orvane::app
