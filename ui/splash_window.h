#pragma once

// Form10, the splash: four seconds of the product's name on dark blue, then
// the hand-over to the calculator. The window only keeps time; what happens
// at the tick belongs to whoever listens to handOverDue().

#include <QWidget>
#include <chrono>

class QTimer;

namespace orvane::ui {

class SplashWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDelay{4000};

    // Timer1 starts here, when the window is loaded, not when it is shown.
    explicit SplashWindow(std::chrono::milliseconds delay = kDelay);

signals:
    // Once per window: at Timer1's tick, or sooner if the window is closed.
    void handOverDue();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();

    QTimer* handOverTimer_ = nullptr;
    bool centred_ = false;
};

}  // namespace orvane::ui
