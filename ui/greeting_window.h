#pragma once

// Form15, the greeting of 16 April. It stands in for the calculator until
// the practitioner acknowledges it; finished() tells when it is gone,
// whether by "OK", Enter, Escape or a window manager's close, so the
// calculator always comes back.

#include <QDialog>

namespace orvane::ui {

class GreetingWindow : public QDialog {
    Q_OBJECT

public:
    GreetingWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();

    bool centred_ = false;
};

}  // namespace orvane::ui
