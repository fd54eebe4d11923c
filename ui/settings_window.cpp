#include "ui/settings_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <limits>

#include "layout/settings_layout.h"
#include "texts/settings_texts.h"
#include "ui/frame_box.h"
#include "ui/message_box.h"
#include "ui/screen_centre.h"
#include "ui/widget_style.h"
#include "ui/window_controls.h"

namespace orvane::ui {

namespace {

using texts::SettingsCaption;

QString captionOf(SettingsCaption control) {
    return toQString(texts::settingsCaption(control).caption);
}

// Every field is free text of any length: the box must never cut a long
// text loaded from the file, which the next save would then lose.
void allowAnyLength(QLineEdit* box) { box->setMaxLength(std::numeric_limits<int>::max()); }

QLineEdit* makeTextBox(QWidget* parent, std::string_view name, const QRect& geometry,
                       const QFont& font) {
    auto* box = place(new QLineEdit(parent), name, geometry);
    box->setFont(font);
    allowAnyLength(box);
    return box;
}

// An editable list with no items, used as a free-text box: Enter must not
// add what was typed as an item.
QComboBox* makeCombo(QWidget* parent, std::string_view name, const QRect& geometry,
                     const QFont& font) {
    auto* combo = place(new QComboBox(parent), name, geometry);
    combo->setFont(font);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    allowAnyLength(combo->lineEdit());
    return combo;
}

QPushButton* makeButton(QWidget* parent, SettingsCaption control, std::string_view name,
                        const QRect& geometry, const QFont& font) {
    auto* button = place(new QPushButton(captionOf(control), parent), name, geometry);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

SettingsWindow::SettingsWindow(std::shared_ptr<SettingsSession> session)
    : session_(std::move(session)) {
    const layout::SettingsWindowLayout& window = layout::settingsWindow();
    setObjectName(toQString(texts::settingsCaption(window.title).control));
    setWindowTitle(captionOf(window.title));
    // A top-level window of its own, deleted on close: the program keeps
    // running while it is open, even after the main window has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(toQFont(window.font));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(window.back));
    palette.setColor(QPalette::Button, toQColor(window.back));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(fromTwips(window.clientWidth), fromTwips(window.clientHeight));

    buildControls();
    setFocusOrder();
    connectEvents();
}

void SettingsWindow::buildControls() {
    using Kind = layout::SettingsControlKind;
    QWidget* frame = this;
    for (const layout::SettingsRow& row : layout::settingsControls()) {
        // Importing and exporting belong to a browser, which keeps the
        // settings in its storage; here they are the options file itself.
        if (row.browserOnly) continue;
        QWidget* parent = row.inFrame ? frame : this;
        const std::string_view name = layout::settingsControlName(row);
        const QRect geometry = toQRect(row.place);
        const QFont font = toQFont(row.font);
        QWidget* control = nullptr;
        switch (row.kind) {
            case Kind::Label:
                placeLabel(parent, name, geometry, font, Qt::AlignLeft | Qt::AlignTop,
                           texts::settingsCaption(*row.caption).caption);
                break;
            case Kind::TextBox: {
                QLineEdit* box = makeTextBox(parent, name, geometry, font);
                box->setFrame(!row.borderless);
                boxes_[*row.field] = box;
                control = box;
                break;
            }
            case Kind::DropDown: {
                QComboBox* combo = makeCombo(parent, name, geometry, font);
                boxes_[*row.field] = combo->lineEdit();
                control = combo;
                break;
            }
            case Kind::Frame: {
                auto* box = place(new FrameBox(this), name, geometry);
                box->setFont(font);
                box->setTitle(captionOf(*row.caption));
                frame = box;
                break;
            }
            case Kind::Button: {
                QPushButton* button = makeButton(parent, *row.caption, name, geometry, font);
                if (*row.caption == SettingsCaption::QuitButton) quitButton_ = button;
                if (*row.caption == SettingsCaption::ClearButton) clearButton_ = button;
                if (*row.caption == SettingsCaption::SaveButton) saveButton_ = button;
                control = button;
                break;
            }
        }
        if (row.field) controls_[*row.field] = control;
        if (control != nullptr) focusable_.emplace(name, control);
    }

    // A screen reader names each field as a sighted user reads it: by the
    // label beside it, and the threshold, whose label is only "1/", by its
    // frame. An editable list box and its editor answer to the same name.
    const auto names = texts::settingsFieldNames();
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        controls_[i]->setAccessibleName(toQString(names[i]));
        boxes_[i]->setAccessibleName(toQString(names[i]));
    }
}

void SettingsWindow::setFocusOrder() {
    QWidget* previous = nullptr;
    for (const std::string_view name : layout::settingsTabOrder()) {
        const auto found = focusable_.find(name);
        if (found == focusable_.end()) continue;
        if (previous != nullptr) setTabOrder(previous, found->second);
        previous = found->second;
    }
}

void SettingsWindow::connectEvents() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const auto which = static_cast<SettingsField>(i);
        connect(boxes_[i], &QLineEdit::textChanged, this, [this, which](const QString& text) {
            session_->setField(which, text.toStdString());
        });
    }
    connect(saveButton_, &QPushButton::clicked, this, &SettingsWindow::saveAndClose);
    connect(quitButton_, &QPushButton::clicked, this, &SettingsWindow::close);
    connect(clearButton_, &QPushButton::clicked, this, &SettingsWindow::clearLetterHead);
}

void SettingsWindow::open() {
    session_->show();
    render();
    const bool wasShown = isVisible();
    show();
    if (wasShown) raise();
    activateWindow();
    // Over the window, so that the fields it speaks of are there to check.
    const std::string notice = session_->takeOpeningMessage();
    if (notice.empty()) return;
    showMessageBox(this, toQString(notice));
    // The fields to check take the keyboard back once the box is closed.
    activateWindow();
}

void SettingsWindow::render() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QString text = toQString(field(session_->record(), static_cast<SettingsField>(i)));
        if (boxes_[i]->text() == text) continue;  // keeps the cursor where it is
        const QSignalBlocker blocker(boxes_[i]);
        boxes_[i]->setText(text);
    }
}

void SettingsWindow::saveAndClose() {
    const OptionsWriteResult result = session_->saveAndClose();
    if (result.ok()) {
        close();
        return;
    }
    showMessageBox(this, toQString(saveFailureMessage(result)));
    if (result.field) controls_[static_cast<std::size_t>(*result.field)]->setFocus();
}

void SettingsWindow::clearLetterHead() {
    session_->clearLetterHead();
    render();
}

void SettingsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(*this);
    boxes_[static_cast<std::size_t>(SettingsField::Nom)]->setFocus();
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    session_->unload();
    event->accept();
}

void openSettingsWindow(const std::shared_ptr<SettingsSession>& session,
                        QPointer<SettingsWindow>& window) {
    if (window.isNull()) window = new SettingsWindow(session);
    window->open();
}

}  // namespace orvane::ui
