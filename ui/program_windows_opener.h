#pragma once

namespace orvane::ui {

// The windows that belong to the whole run rather than to one calculator:
// "A &propos" and "&Aide" stay open when the calculator closes. The
// calculator's menu asks for them through this; the program keeps them.
class ProgramWindowsOpener {
public:
    // The single about window, opened or brought to the front.
    virtual void openAbout() = 0;
    // The help viewer at its topic.
    virtual void openHelp() = 0;

protected:
    ~ProgramWindowsOpener() = default;
};

}  // namespace orvane::ui
