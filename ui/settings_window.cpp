#include "ui/settings_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <limits>

#include "texts/settings_texts.h"
#include "ui/frame_box.h"
#include "ui/message_box.h"
#include "ui/screen_centre.h"
#include "ui/widget_style.h"
#include "ui/window_controls.h"

namespace orvane::ui {

namespace {

constexpr double kCaptionPoints = 9.75;
constexpr double kThresholdPoints = 12;

using texts::SettingsCaption;

QString captionOf(SettingsCaption control) {
    return toQString(texts::settingsCaption(control).caption);
}

std::string_view nameOf(SettingsCaption control) { return texts::settingsCaption(control).control; }

QLabel* makeLabel(QWidget* parent, SettingsCaption control, const QRect& geometry,
                  const QFont& font = windowFont(kCaptionPoints, true)) {
    return placeLabel(parent, nameOf(control), geometry, font, Qt::AlignLeft | Qt::AlignTop,
                      texts::settingsCaption(control).caption);
}

// Every field is free text of any length: the box must never cut a long
// text loaded from the file, which the next save would then lose.
void allowAnyLength(QLineEdit* box) { box->setMaxLength(std::numeric_limits<int>::max()); }

QLineEdit* makeTextBox(QWidget* parent, const char* name, const QRect& geometry,
                       const QFont& font = windowFont()) {
    auto* box = place(new QLineEdit(parent), name, geometry);
    box->setFont(font);
    allowAnyLength(box);
    return box;
}

// An editable list with no items, used as a free-text box: Enter must not
// add what was typed as an item.
QComboBox* makeCombo(QWidget* parent, const char* name, const QRect& geometry) {
    auto* combo = place(new QComboBox(parent), name, geometry);
    combo->setFont(windowFont());
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    allowAnyLength(combo->lineEdit());
    return combo;
}

QPushButton* makeButton(QWidget* parent, SettingsCaption control, const QRect& geometry) {
    auto* button = place(new QPushButton(captionOf(control), parent), nameOf(control), geometry);
    button->setFont(windowFont(kCaptionPoints, true));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

SettingsWindow::SettingsWindow(std::shared_ptr<SettingsSession> session)
    : session_(std::move(session)) {
    setObjectName(toQString(nameOf(SettingsCaption::Window)));
    setWindowTitle(captionOf(SettingsCaption::Window));
    // A top-level window of its own, deleted on close: the program keeps
    // running while it is open, even after the main window has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(windowFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(kWindowGrey));
    palette.setColor(QPalette::Button, toQColor(kWindowGrey));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(fromTwips(6765), fromTwips(6135));

    buildControls();
    setFocusOrder();
    connectEvents();
}

void SettingsWindow::buildControls() {
    using F = SettingsField;
    using C = SettingsCaption;
    const auto set = [this](F which, QLineEdit* box, QWidget* control) {
        boxes_[static_cast<std::size_t>(which)] = box;
        controls_[static_cast<std::size_t>(which)] = control;
    };
    const auto setBox = [&set](F which, QLineEdit* box) { set(which, box, box); };
    const auto setCombo = [&set](F which, QComboBox* combo) {
        set(which, combo->lineEdit(), combo);
    };

    makeLabel(this, C::Civility, twipsRect(120, 120, 735, 255));
    setCombo(F::Civilite, makeCombo(this, "Combo1", twipsRect(1080, 120, 1695, 315)));
    makeLabel(this, C::Name, twipsRect(2880, 120, 615, 255));
    setBox(F::Nom, makeTextBox(this, "Text1", twipsRect(3720, 120, 2895, 375)));
    makeLabel(this, C::FirstName, twipsRect(120, 480, 855, 255));
    setBox(F::Prenom, makeTextBox(this, "Text2", twipsRect(1080, 480, 1695, 285)));
    makeLabel(this, C::Speciality, twipsRect(120, 840, 1215, 255));
    setCombo(F::Specialite, makeCombo(this, "Combo2", twipsRect(1800, 840, 2295, 315)));
    makeLabel(this, C::Institution, twipsRect(120, 1320, 1575, 255));
    setBox(F::Etablissement, makeTextBox(this, "Text3", twipsRect(1800, 1320, 3735, 375)));
    makeLabel(this, C::Address1, twipsRect(120, 1920, 1215, 255));
    setBox(F::Adresse1, makeTextBox(this, "Text4", twipsRect(1800, 1920, 3975, 375)));
    makeLabel(this, C::Address2, twipsRect(120, 2400, 1215, 255));
    setBox(F::Adresse2, makeTextBox(this, "Text5", twipsRect(1800, 2400, 4095, 375)));
    makeLabel(this, C::Town, twipsRect(120, 3000, 615, 255));
    setBox(F::Ville, makeTextBox(this, "Text6", twipsRect(720, 3000, 3015, 375)));
    makeLabel(this, C::Department, twipsRect(3840, 3000, 1455, 255));
    setBox(F::Departement, makeTextBox(this, "Text7", twipsRect(5280, 3000, 615, 375)));
    makeLabel(this, C::Telephone, twipsRect(120, 3600, 1215, 255));
    setBox(F::Telephone, makeTextBox(this, "Text8", twipsRect(1320, 3600, 1935, 375)));

    auto* frame =
        place(new FrameBox(this), nameOf(C::ThresholdFrame), twipsRect(120, 4200, 6495, 975));
    frame->setFont(windowFont(8.25, true));
    frame->setTitle(captionOf(C::ThresholdFrame));
    makeLabel(frame, C::ThresholdPrefix, twipsRect(1440, 360, 255, 255),
              windowFont(kThresholdPoints));
    QLineEdit* threshold = makeTextBox(frame, "TxtRisqueLim", twipsRect(1680, 360, 735, 285),
                                       windowFont(kThresholdPoints));
    threshold->setFrame(false);
    setBox(F::RisqueLim, threshold);

    // A screen reader names each field as a sighted user reads it: by the
    // label beside it, and the threshold, whose label is only "1/", by its
    // frame. An editable list box and its editor answer to the same name.
    const auto names = texts::settingsFieldNames();
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        controls_[i]->setAccessibleName(toQString(names[i]));
        boxes_[i]->setAccessibleName(toQString(names[i]));
    }

    quitButton_ = makeButton(this, C::QuitButton, twipsRect(120, 5400, 1815, 495));
    clearButton_ = makeButton(this, C::ClearButton, twipsRect(2160, 5400, 2055, 495));
    saveButton_ = makeButton(this, C::SaveButton, twipsRect(4560, 5400, 2055, 495));
}

void SettingsWindow::setFocusOrder() {
    using F = SettingsField;
    const auto control = [this](F which) { return controls_[static_cast<std::size_t>(which)]; };
    const auto order = std::to_array<QWidget*>({
        control(F::Nom),
        control(F::Civilite),
        control(F::Prenom),
        control(F::Specialite),
        control(F::Etablissement),
        control(F::Adresse1),
        control(F::Adresse2),
        control(F::Ville),
        control(F::Departement),
        control(F::Telephone),
        saveButton_,
        quitButton_,
        clearButton_,
        control(F::RisqueLim),
    });
    for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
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
