#include "ui/about_window.h"

#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "texts/captions.h"
#include "texts/startup_texts.h"
#include "ui/screen_centre.h"
#include "ui/widget_style.h"
#include "ui/window_controls.h"

namespace orvane::ui {

namespace {

constexpr Rgb kVersionRed{192, 0, 0};

}  // namespace

AboutWindow::AboutWindow(ProgramVersion version)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form13"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/icons/orvane.svg")));
    buildLayout();

    lblVersion_->setText(
        toQString(texts::versionText(version.major, version.minor, version.revision)));
    lblTitle_->setText(toQString(texts::kApplicationTitle));
    setCaptions();
}

void AboutWindow::buildLayout() {
    // Resizable, but the controls keep their places: no layout.
    resize(fromTwips(6000), fromTwips(5520));

    closeButton_ = place(new QPushButton(this), "Command1", twipsRect(1680, 5040, 2655, 375));
    closeButton_->setFont(windowFont());
    // First in tab order and the default: Enter or Space closes at once.
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    aboutText_ = place(new QPlainTextEdit(this), "Text1", twipsRect(120, 120, 5775, 3855));
    aboutText_->setFont(windowFont());
    aboutText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    aboutText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    aboutText_->setTabChangesFocus(true);
    aboutText_->setAccessibleName(toQString(texts::kAboutTextName));

    lblTitle_ = placeLabel(this, "LblTitle", twipsRect(120, 4080, 2895, 375), windowFont(12, true),
                           Qt::AlignHCenter | Qt::AlignTop);
    placeLabel(this, "Label2", twipsRect(3360, 4200, 2535, 255), windowFont(),
               Qt::AlignLeft | Qt::AlignTop, texts::kAboutNotice);
    lblVersion_ = placeLabel(this, "LblVersion", twipsRect(1560, 4680, 2895, 255),
                             windowFont(9.75, true), Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = lblVersion_->palette();
    palette.setColor(QPalette::WindowText, toQColor(kVersionRed));
    lblVersion_->setPalette(palette);

    setTabOrder(closeButton_, aboutText_);
    closeButton_->setFocus();
}

void AboutWindow::setCaptions() {
    setWindowTitle(toQString(texts::kAboutTitle));
    closeButton_->setText(toQString(texts::kAboutClose));
    // The text box breaks lines at each CR LF of the text.
    QString text = toQString(texts::aboutText());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    aboutText_->setPlainText(text);
}

void AboutWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(*this);
}

AboutWindow* openAboutWindow(QPointer<AboutWindow>& slot, ProgramVersion version) {
    if (slot.isNull()) slot = new AboutWindow(version);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

}  // namespace orvane::ui
