#pragma once

// Form13, the about window: who wrote the program, the published methods it
// follows and where to read them. It is a window of its own, not a child of
// the calculator, so closing the calculator leaves it open; each opening
// builds it afresh, which is why an edit of its text is never kept.

#include <QDialog>
#include <QPointer>
#include <utility>
#include <vector>

#include "layout/about_layout.h"

namespace orvane::ui {

// The program's version as major, minor and revision.
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(ProgramVersion version);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Every control from the about window's table (layout/about_layout.h).
    void buildLayout();
    QWidget* makeButton(const layout::AboutRow& row);
    QWidget* makeTextArea(const layout::AboutRow& row);
    void setCaptions();  // LIBELLES_APROPOS, with the version and the title

    ProgramVersion version_;
    // Each control with what it shows, in tab order.
    std::vector<std::pair<layout::AboutContent, QWidget*>> shown_;
    bool centred_ = false;
};

// "A propos": opens the about window, or brings the open one to the front.
// `slot` tracks the single window; it empties itself when the window closes.
AboutWindow* openAboutWindow(QPointer<AboutWindow>& slot, ProgramVersion version);

}  // namespace orvane::ui
