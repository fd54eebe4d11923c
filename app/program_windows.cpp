#include "app/program_windows.h"

#include <utility>

#include "orvane/build_info.h"
#include "texts/startup_texts.h"
#include "ui/calculator_window.h"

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

void ProgramWindows::connectMenus(ui::CalculatorWindow& window) { window.setProgramWindows(*this); }

}  // namespace orvane::app
