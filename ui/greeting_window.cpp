#include "ui/greeting_window.h"

#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

#include "texts/captions.h"
#include "texts/startup_texts.h"
#include "ui/screen_centre.h"
#include "ui/widget_style.h"
#include "ui/window_controls.h"

namespace orvane::ui {

namespace {

constexpr Rgb kGreetingGrey{224, 224, 224};

void makePicture(QWidget* parent, const char* name, int left, int top) {
    // The picture at its natural size, 103 x 98 pixels.
    place(new QSvgWidget(QStringLiteral(":/pictures/greeting.svg"), parent), name,
          twipsRect(left, top, 1545, 1470));
}

// The greeting's lines are centred.
void makeLabel(QWidget* parent, const char* name, const QRect& geometry, std::string_view text,
               const QFont& font) {
    placeLabel(parent, name, geometry, font, Qt::AlignHCenter | Qt::AlignTop, text);
}

}  // namespace

// A tool window: no title bar and no taskbar button, yet it takes the
// keyboard, so Enter reaches "OK" with no other window on screen.
GreetingWindow::GreetingWindow() : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form15"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(texts::kApplicationTitle));
    buildLayout();
}

void GreetingWindow::buildLayout() {
    setFixedSize(fromTwips(7395), fromTwips(5160));
    setColours(this, kGreetingGrey, kBlack);

    makePicture(this, "Image2", 360, 120);
    makePicture(this, "Image3", 5400, 120);
    makePicture(this, "Image4", 240, 3480);
    makePicture(this, "Image1", 5640, 3480);

    makeLabel(this, "Label2", twipsRect(2760, 1080, 1935, 375), texts::kGreetingDate,
              windowFont(18, true));
    makeLabel(this, "Label1", twipsRect(960, 1800, 5535, 375), texts::kGreetingLead,
              windowFont(13.5));
    makeLabel(this, "Label5", twipsRect(1320, 2280, 4815, 375), texts::kGreetingName,
              windowFont(13.5));
    makeLabel(this, "Label3", twipsRect(1080, 2880, 5295, 375), texts::kGreetingInvitation,
              windowFont(12));
    makeLabel(this, "Label4", twipsRect(2280, 3480, 2895, 375), texts::kGreetingAddress,
              windowFont(12, true));

    auto* okButton = place(new QPushButton(toQString(texts::kGreetingOk), this), "Command1",
                           twipsRect(3120, 4080, 1335, 735));
    okButton->setFont(windowFont());
    okButton->setDefault(true);
    okButton->setFocus();
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void GreetingWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(*this);
}

}  // namespace orvane::ui
