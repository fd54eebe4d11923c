#include "app/program_windows.h"

#include <QAction>
#include <utility>

#include "orvane/build_info.h"
#include "ui/calculator_window.h"
#include "texts/startup_texts.h"

namespace orvane::app {

ui::ProgramVersion buildVersion() {
    return {build::kVersionMajor, build::kVersionMinor, build::kVersionPatch};
}

ProgramWindows::ProgramWindows(ui::ProgramVersion version, QString helpFile)
    : version_(version), helpFile_(std::move(helpFile)) {}

ProgramWindows::~ProgramWindows() {
    delete about_.data();
    delete help_.data();
}

void ProgramWindows::openAbout() { ui::openAboutWindow(about_, version_); }

void ProgramWindows::openHelp() { ui::openHelp(help_, helpFile_, texts::kHelpContext); }

void ProgramWindows::connectMenus(const ui::CalculatorWindow& window) {
    connect(window.aproposAction(), &QAction::triggered, this, &ProgramWindows::openAbout);
    connect(window.aideAction(), &QAction::triggered, this, &ProgramWindows::openHelp);
}

}  // namespace orvane::app
