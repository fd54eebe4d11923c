#include "ui/about_window.h"

#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "layout/about_layout.h"
#include "ui/screen_centre.h"
#include "ui/widget_style.h"
#include "ui/window_controls.h"

namespace orvane::ui {

AboutWindow::AboutWindow(ProgramVersion version)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      version_(version) {
    const layout::AboutWindowLayout& window = layout::aboutWindow();
    setObjectName(toQString(window.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/") + toQString(window.icon)));
    buildLayout();
    setCaptions();
}

void AboutWindow::buildLayout() {
    // Resizable, but the controls keep their places: no layout.
    const layout::AboutWindowLayout& window = layout::aboutWindow();
    resize(fromTwips(window.width), fromTwips(window.height));

    // The table lists the controls in tab order; the first holds the focus
    // as the window opens.
    QWidget* first = nullptr;
    QWidget* previous = nullptr;
    for (const layout::AboutRow& row : layout::aboutControls()) {
        QWidget* made = nullptr;
        switch (row.kind) {
            case layout::AboutKind::Button:
                made = makeButton(row);
                break;
            case layout::AboutKind::TextArea:
                made = makeTextArea(row);
                break;
            case layout::AboutKind::Label:
                made = placeLabel(this, row.name, toQRect(row.place), toQFont(row.font),
                                  toQt(row.align));
                break;
        }
        if (row.fore) {
            QPalette palette = made->palette();
            palette.setColor(QPalette::WindowText, toQColor(*row.fore));
            made->setPalette(palette);
        }
        if (!row.accessibleName.empty()) made->setAccessibleName(toQString(row.accessibleName));
        shown_.push_back({row.content, made});
        if (made->focusPolicy() == Qt::NoFocus) continue;
        if (previous != nullptr) setTabOrder(previous, made);
        if (first == nullptr) first = made;
        previous = made;
    }
    if (first != nullptr) first->setFocus();
}

QWidget* AboutWindow::makeButton(const layout::AboutRow& row) {
    auto* button = place(new QPushButton(this), row.name, toQRect(row.place));
    button->setFont(toQFont(row.font));
    // The default: Enter or Space closes at once.
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QWidget::close);
    return button;
}

QWidget* AboutWindow::makeTextArea(const layout::AboutRow& row) {
    auto* area = place(new QPlainTextEdit(this), row.name, toQRect(row.place));
    area->setFont(toQFont(row.font));
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setTabChangesFocus(true);
    return area;
}

void AboutWindow::setCaptions() {
    setWindowTitle(toQString(layout::aboutWindow().title));
    for (const auto& [content, widget] : shown_) {
        QString text = toQString(
            layout::aboutContentText(content, version_.major, version_.minor, version_.revision));
        if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
            // The text box breaks lines at each CR LF of the text.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            area->setPlainText(text);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setText(text);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(text);
        }
    }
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
