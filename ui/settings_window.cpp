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

QString captionOf(const char* control) { return toQString(texts::settingsCaption(control)); }

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry,
                  const QFont& font = windowFont(kCaptionPoints, true)) {
    return placeLabel(parent, name, geometry, font, Qt::AlignLeft | Qt::AlignTop,
                      texts::settingsCaption(name));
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

QPushButton* makeButton(QWidget* parent, const char* name, const QRect& geometry) {
    auto* button = place(new QPushButton(captionOf(name), parent), name, geometry);
    button->setFont(windowFont(kCaptionPoints, true));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

SettingsWindow::SettingsWindow(std::shared_ptr<SettingsSession> session)
    : session_(std::move(session)) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(toQString(texts::kSettingsTitle));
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
    const auto set = [this](F which, QLineEdit* box, QWidget* control) {
        boxes_[static_cast<std::size_t>(which)] = box;
        controls_[static_cast<std::size_t>(which)] = control;
    };
    const auto setBox = [&set](F which, QLineEdit* box) { set(which, box, box); };
    const auto setCombo = [&set](F which, QComboBox* combo) {
        set(which, combo->lineEdit(), combo);
    };

    makeLabel(this, "Label1", twipsRect(120, 120, 735, 255));
    setCombo(F::Civilite, makeCombo(this, "Combo1", twipsRect(1080, 120, 1695, 315)));
    makeLabel(this, "Label3", twipsRect(2880, 120, 615, 255));
    setBox(F::Nom, makeTextBox(this, "Text1", twipsRect(3720, 120, 2895, 375)));
    makeLabel(this, "Label2", twipsRect(120, 480, 855, 255));
    setBox(F::Prenom, makeTextBox(this, "Text2", twipsRect(1080, 480, 1695, 285)));
    makeLabel(this, "Label4", twipsRect(120, 840, 1215, 255));
    setCombo(F::Specialite, makeCombo(this, "Combo2", twipsRect(1800, 840, 2295, 315)));
    makeLabel(this, "Label5", twipsRect(120, 1320, 1575, 255));
    setBox(F::Etablissement, makeTextBox(this, "Text3", twipsRect(1800, 1320, 3735, 375)));
    makeLabel(this, "Label6", twipsRect(120, 1920, 1215, 255));
    setBox(F::Adresse1, makeTextBox(this, "Text4", twipsRect(1800, 1920, 3975, 375)));
    makeLabel(this, "Label7", twipsRect(120, 2400, 1215, 255));
    setBox(F::Adresse2, makeTextBox(this, "Text5", twipsRect(1800, 2400, 4095, 375)));
    makeLabel(this, "Label8", twipsRect(120, 3000, 615, 255));
    setBox(F::Ville, makeTextBox(this, "Text6", twipsRect(720, 3000, 3015, 375)));
    makeLabel(this, "Label9", twipsRect(3840, 3000, 1455, 255));
    setBox(F::Departement, makeTextBox(this, "Text7", twipsRect(5280, 3000, 615, 375)));
    makeLabel(this, "Label10", twipsRect(120, 3600, 1215, 255));
    setBox(F::Telephone, makeTextBox(this, "Text8", twipsRect(1320, 3600, 1935, 375)));

    auto* frame = place(new FrameBox(this), "Frame1", twipsRect(120, 4200, 6495, 975));
    frame->setFont(windowFont(8.25, true));
    frame->setTitle(captionOf("Frame1"));
    makeLabel(frame, "Label11", twipsRect(1440, 360, 255, 255), windowFont(kThresholdPoints));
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

    makeButton(this, "Quitte", twipsRect(120, 5400, 1815, 495));
    makeButton(this, "Annuler", twipsRect(2160, 5400, 2055, 495));
    makeButton(this, "Enregistre", twipsRect(4560, 5400, 2055, 495));
}

void SettingsWindow::setFocusOrder() {
    const std::array<const char*, 14> order{
        "Text1", "Combo1", "Text2", "Combo2",     "Text3",  "Text4",   "Text5",
        "Text6", "Text7",  "Text8", "Enregistre", "Quitte", "Annuler", "TxtRisqueLim"};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(findChild<QWidget*>(QString::fromLatin1(order[i])),
                    findChild<QWidget*>(QString::fromLatin1(order[i + 1])));
    }
}

void SettingsWindow::connectEvents() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const auto which = static_cast<SettingsField>(i);
        connect(boxes_[i], &QLineEdit::textChanged, this, [this, which](const QString& text) {
            session_->setField(which, text.toStdString());
        });
    }
    const auto button = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    connect(button("Enregistre"), &QPushButton::clicked, this, &SettingsWindow::Enregistre_Click);
    connect(button("Quitte"), &QPushButton::clicked, this, &SettingsWindow::close);
    connect(button("Annuler"), &QPushButton::clicked, this, &SettingsWindow::Annuler_Click);
}

void SettingsWindow::open() {
    session_->show();
    render();
    const bool wasShown = isVisible();
    show();
    if (wasShown) raise();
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

void SettingsWindow::Enregistre_Click() {
    const OptionsWriteResult result = session_->Enregistre_Click();
    if (result.ok()) {
        close();
        return;
    }
    showMessageBox(this, toQString(saveFailureMessage(result)));
    if (result.field) controls_[static_cast<std::size_t>(*result.field)]->setFocus();
}

void SettingsWindow::Annuler_Click() {
    session_->Annuler_Click();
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
