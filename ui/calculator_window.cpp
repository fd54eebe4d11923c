#include "ui/calculator_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <cstdlib>
#include <utility>

#include "cases/store_place.h"
#include "layout/accessible_names.h"
#include "texts/accessible_texts.h"
#include "texts/calculator_notes.h"
#include "texts/captions.h"
#include "ui/accessible_label.h"
#include "ui/frame_box.h"
#include "ui/marker_list.h"
#include "ui/message_box.h"
#include "ui/print_command.h"
#include "ui/screen_centre.h"
#include "ui/settings_window.h"
#include "ui/widget_style.h"

namespace orvane::ui {

namespace {

// A caption too wide for its button goes on two lines, as the classic
// buttons wrap it ("Nouvelle" over "Patiente").
QString fitToButton(const QAbstractButton& button, QString caption) {
    const QFontMetrics metrics(button.font());
    QString shown = caption;
    shown.remove(QLatin1Char('&'));
    if (metrics.horizontalAdvance(shown) <= button.width() - 6) return caption;
    const auto blank = caption.indexOf(QLatin1Char(' '));
    if (blank >= 0) caption[blank] = QLatin1Char('\n');
    return caption;
}

}  // namespace

CalculatorWindow::CalculatorWindow(Locale locale, TodayFunction today,
                                   std::shared_ptr<SettingsSession> settings, QWidget* parent)
    : QMainWindow(parent),
      form_(locale, *this, today),
      settings_(std::move(settings)),
      today_(std::move(today)),
      cases_(cases::storeFile(settings_->location(), std::getenv("XDG_DATA_HOME"),
                              std::getenv("HOME")),
             cases::StoreOptions{.locale = locale}) {
    setAttribute(Qt::WA_DeleteOnClose);
    buildLayout();
    setCaptions();
    setFocusOrder();
    nameControls();
    connectEvents();
    render();
    textBoxes_[slot(TextBoxId::BirthDate)]->setFocus();
}

void CalculatorWindow::setCaptions() {
    for (const texts::ControlCaption& entry : texts::calculatorCaptions()) {
        const QString name = toQString(entry.control);
        const QString caption = toQString(entry.caption);
        if (name == objectName()) {
            setWindowTitle(caption);
        } else if (auto* action = findChild<QAction*>(name)) {
            action->setText(caption);
        } else if (auto* frame = findChild<QGroupBox*>(name)) {
            setFrameCaption(frame, caption);
        } else if (auto* button = findChild<QAbstractButton*>(name)) {
            button->setText(fitToButton(*button, caption));
        } else if (auto* label = findChild<QLabel*>(name)) {
            label->setText(caption);
        }
    }
}

void CalculatorWindow::connectEvents() {
    for (int i = 0; i < kTextBoxCount; ++i) {
        const auto id = static_cast<TextBoxId>(i);
        // Only the user's edits reach the form: render() writes the widgets
        // with setText, which does not emit textEdited.
        connect(textBoxes_[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this,
                [this, id](const QString& text) {
                    form_.setText(id, text.toStdString());
                    render();
                });
    }
    // A typed full stop may have to become the decimal comma.
    for (QLineEdit* box : textBoxes_) box->installEventFilter(this);

    for (int i = 0; i < kScrollBarCount; ++i) {
        const auto id = static_cast<ScrollBarId>(i);
        connect(scrollBars_[static_cast<std::size_t>(i)], &QScrollBar::valueChanged, this,
                [this, id](int value) {
                    form_.moveScrollBar(id, value);
                    render();
                });
    }

    connect(historyBox_, &QCheckBox::stateChanged, this, [this](int state) {
        form_.setHistoryBox(state == Qt::Unchecked ? 0 : state == Qt::Checked ? 1 : 2);
        renderNotes();
    });

    connect(markerList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        form_.checkMarker(markerList_->row(item), item->checkState() != Qt::Unchecked);
        render();
    });
    const auto click = [this](int row) {
        if (row < 0) return;
        form_.clickMarker(row);
        render();
    };
    connect(markerList_, &MarkerList::movedByKey, this, click);
    connect(markerList_, &QListWidget::itemClicked, this,
            [this, click](QListWidgetItem* item) { click(markerList_->row(item)); });

    connect(calculateButton_, &QToolButton::clicked, this, [this] {
        form_.calculate();
        render();
    });
    connect(newPatientButton_, &QToolButton::clicked, this, &CalculatorWindow::newPatient);
    connect(quitButton_, &QToolButton::clicked, this, &QWidget::close);
    connectMenus();
}

void CalculatorWindow::connectMenus() {
    connect(imprimer_, &QAction::triggered, this, &CalculatorWindow::print);
    connect(options_, &QAction::triggered, this,
            [this] { openSettingsWindow(settings_, settingsWindow_); });
    connect(aide_, &QAction::triggered, this, [this] {
        if (programWindows_ != nullptr) programWindows_->openHelp();
    });
    connect(apropos_, &QAction::triggered, this, [this] {
        if (programWindows_ != nullptr) programWindows_->openAbout();
    });
    connect(saveCase_, &QAction::triggered, this, &CalculatorWindow::saveCase);
    connect(openCase_, &QAction::triggered, this, &CalculatorWindow::openCaseFromSearch);
    connect(awaitingSerum_, &QAction::triggered, this, &CalculatorWindow::showAwaitingSerum);
    connect(audit_, &QAction::triggered, this, &CalculatorWindow::showAudit);
}

void CalculatorWindow::newPatient() {
    form_.newPatient();
    cases_.leaveCase();
    render();
    // The list's current row is Qt's own: the form has none any more.
    markerList_->setCurrentRow(-1);
    markerList_->clearSelection();
    textBoxes_[slot(TextBoxId::BirthDate)]->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::print() {
    if (form_.resultsOutdated()) {
        if (!askYesOrCancel(this, toQString(texts::kCalculateBeforePrinting))) return;
        form_.calculate();
        render();
    }
    runPrintCommand(this, form_, *settings_, QString::fromStdString(cases_.knownName()));
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    // Enter clicks "Calcule", or the command button that has the focus, and
    // Escape clicks "Nouvelle Patiente", from any control: the controls leave
    // these keys to their window. The history box is a button too, but Enter
    // on it must calculate, never toggle it behind the practitioner's back.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            QWidget* focused = focusWidget();
            const bool onCommand = focused == newPatientButton_ || focused == quitButton_ ||
                                   focused == calculateButton_;
            (onCommand ? static_cast<QToolButton*>(focused) : calculateButton_)->click();
            break;
        }
        case Qt::Key_Escape:
            newPatientButton_->click();
            break;
        default:
            QMainWindow::keyPressEvent(event);
    }
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Only a typed full stop is rewritten; a pasted one is not a key press.
        const auto* key = static_cast<QKeyEvent*>(event);
        for (int i = 0; i < kTextBoxCount; ++i) {
            QLineEdit* box = textBoxes_[static_cast<std::size_t>(i)];
            if (watched != box || key->text() != QStringLiteral(".")) continue;
            const char typed = form_.keyPress(static_cast<TextBoxId>(i), '.');
            if (typed == '.') break;
            // Inserted as typing would, so that the box's own edit signal
            // carries the new text to the form.
            box->insert(QString(QLatin1Char(typed)));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CalculatorWindow::render() {
    for (int i = 0; i < kTextBoxCount; ++i) {
        QLineEdit* box = textBoxes_[static_cast<std::size_t>(i)];
        const QString text = QString::fromStdString(form_.text(static_cast<TextBoxId>(i)));
        if (box->text() != text) box->setText(text);
    }
    for (int i = 0; i < kLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        const LabelState& state = form_.label(id);
        QLabel* label = labels_[static_cast<std::size_t>(i)];
        QString caption = toQString(state.caption);
        caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (label->text() != caption) label->setText(caption);
        label->setVisible(state.visible);
        if (isResultLabel(id)) {
            setColours(label, state.back, state.fore);
            renderAccessibleResult(id);
        } else if (auto* named = qobject_cast<AccessibleLabel*>(label)) {
            named->setAccessibleValue(caption);  // its name says what it shows
        }
    }
    for (int i = 0; i < kFrameCount; ++i) {
        const FrameState& state = form_.frame(static_cast<FrameId>(i));
        QGroupBox* frame = frames_[static_cast<std::size_t>(i)];
        const QString caption = toQString(state.caption);
        if (frame->title() != caption) setFrameCaption(frame, caption);
        frame->setVisible(state.visible);
    }
    for (int i = 0; i < kPictureCount; ++i) {
        pictures_[static_cast<std::size_t>(i)]->setVisible(
            form_.pictureVisible(static_cast<PictureId>(i)));
    }
    {
        const QSignalBlocker blocker(historyBox_);
        historyBox_->setCheckState(form_.historyBox() == 0   ? Qt::Unchecked
                                   : form_.historyBox() == 1 ? Qt::Checked
                                                             : Qt::PartiallyChecked);
    }
    const QSignalBlocker blocker(markerList_);
    for (int row = 0; row < markerList_->count(); ++row) {
        markerList_->item(row)->setCheckState(form_.markerChecked(row) ? Qt::Checked
                                                                       : Qt::Unchecked);
    }
    renderNotes();
    const QString title = QString::fromStdString(cases_.title());
    if (windowTitle() != title) setWindowTitle(title);
}

void CalculatorWindow::renderNotes() {
    const bool outdated = form_.resultsOutdated();
    // Shown, it announces itself to a screen reader as a notification.
    outdatedNote_->setVisible(outdated);
    programIcon_->setVisible(!outdated);
    for (TextBoxId id : {TextBoxId::BirthDate, TextBoxId::ExamDate}) {
        QLineEdit* box = textBoxes_[slot(id)];
        const QString hint =
            form_.dateUnreadable(id) ? toQString(texts::kUnreadableDateHint) : QString();
        if (box->toolTip() == hint) continue;
        box->setToolTip(hint);
        box->setAccessibleDescription(hint);
    }
}

void CalculatorWindow::renderAccessibleResult(LabelId id) {
    auto* label = static_cast<AccessibleLabel*>(labels_[slot(id)]);
    const QString name = toQString(texts::resultAccessibleName(
        *layout::resultRisk(id), form_.frame(resultFrames_[slot(id)]).caption));
    if (label->accessibleName() != name) label->setAccessibleName(name);
    label->setAccessibleValue(
        toQString(texts::resultAccessibleValue(form_.label(id).caption, form_.highRisk(id))));
}

void CalculatorWindow::showMessage(Message message) {
    render();  // the practitioner sees what the calculation has reached so far
    showMessageBox(this, toQString(messageText(message)));
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(*this);
}

}  // namespace orvane::ui
