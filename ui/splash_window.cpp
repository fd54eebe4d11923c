#include "ui/splash_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgWidget>
#include <QTimer>

#include "texts/captions.h"
#include "texts/startup_texts.h"
#include "ui/screen_centre.h"
#include "ui/widget_style.h"
#include "ui/window_controls.h"

namespace orvane::ui {

namespace {

constexpr Rgb kSplashBlue{0, 0, 192};

// Shape1: a white outline drawn inside its own box, see-through elsewhere.
class OutlineShape : public QWidget {
public:
    OutlineShape(QWidget* parent, int lineWidth) : QWidget(parent), lineWidth_(lineWidth) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int half = lineWidth_ / 2;
        painter.setPen(
            QPen(toQColor(kWhite), lineWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
    }

private:
    int lineWidth_;
};

void makeLabel(QWidget* parent, const char* name, const QRect& geometry, std::string_view text,
               const QFont& font) {
    QLabel* label = placeLabel(parent, name, geometry, font, Qt::AlignHCenter | Qt::AlignTop, text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(kWhite));
    label->setPalette(palette);
}

}  // namespace

SplashWindow::SplashWindow(std::chrono::milliseconds delay)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form10"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(texts::kApplicationTitle));
    buildLayout();

    handOverTimer_ = new QTimer(this);
    handOverTimer_->setObjectName(QStringLiteral("Timer1"));
    handOverTimer_->setSingleShot(true);
    handOverTimer_->setInterval(delay);
    connect(handOverTimer_, &QTimer::timeout, this, &SplashWindow::handOverDue);
    handOverTimer_->start();
}

void SplashWindow::buildLayout() {
    setFixedSize(fromTwips(7695), fromTwips(5700));
    setColours(this, kSplashBlue, kWhite);

    place(new QSvgWidget(QStringLiteral(":/pictures/nuchal.svg"), this), "Image1",
          twipsRect(1650, 1560, 4455, 2775));

    place(new OutlineShape(this, 5), "Shape1", twipsRect(120, 120, 7455, 5415));

    makeLabel(this, "Label1", twipsRect(2520, 480, 2535, 615), texts::kApplicationTitle,
              windowFont(24, true));
    makeLabel(this, "Label2", twipsRect(360, 4800, 1455, 495), texts::kSplashBrand,
              windowFont(18, true, true));
    makeLabel(this, "Label3", twipsRect(5280, 5040, 2175, 375), texts::kSplashAuthor,
              windowFont(12, true, true));
}

void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(*this);
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    // The splash has no close box, but a window manager may still close it
    // (Alt+F4): the practitioner then wants the calculator now, and the
    // timer that would have brought it dies with the window.
    if (handOverTimer_->isActive()) {
        handOverTimer_->stop();
        emit handOverDue();
    }
    event->accept();
}

}  // namespace orvane::ui
