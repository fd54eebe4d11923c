#pragma once

// Form12, the calculator window, drawn over the toolkit-free CalculatorForm.
//
// One event, end to end: the user clicks the right arrow of ScrLCC ->
// QScrollBar::valueChanged(61) -> form_.moveScrollBar(ScrLCC, 61), which
// writes "61" into TxtLCC and, through its change behaviour, the dating
// into LblAgeGesta -> render() copies the form's texts, captions, colours
// and visibilities back onto the widgets. Widgets never compute anything;
// render() never raises an event back into the form (signals are blocked
// or only user-edit signals are connected).
//
// render() also tells a screen reader what a sighted user reads around a
// result: each result label is named after its risk and its frame's age and
// valued with its figure, followed by « risque élevé » when the model flags
// it, since the red colour alone reaches no one who cannot see it.
//
// Messages of the calculation arrive through MessageSink::showMessage in
// the middle of a calculation: the window first draws the state reached so
// far, then shows the modal box; the calculation resumes when it closes.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "model/calculator_form.h"
#include "settings/settings_session.h"
#include "ui/program_windows_opener.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;

namespace orvane::ui {

class MarkerList;
class SettingsWindow;

class CalculatorWindow : public QMainWindow, private MessageSink {
    Q_OBJECT

public:
    // The practitioner's settings are shared with the settings window, which
    // may stay open after this window has closed.
    CalculatorWindow(Locale locale, TodayFunction today, std::shared_ptr<SettingsSession> settings,
                     QWidget* parent = nullptr);

    const CalculatorForm& form() const { return form_; }

    // Where "A &propos" and "&Aide" open their windows; until it is given,
    // these two items do nothing. It must outlive this window.
    void setProgramWindows(ProgramWindowsOpener& opener) { programWindows_ = &opener; }

    // The four menu items, for the windows and commands that hang off them.
    QAction* imprimerAction() const { return imprimer_; }
    QAction* optionsAction() const { return options_; }
    QAction* aideAction() const { return aide_; }
    QAction* aproposAction() const { return apropos_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void buildPatientRow(QWidget* client);
    void buildRiskBlocks(QWidget* client);
    // A result frame in navy with its bordered result label inside.
    void addResultFrame(QGroupBox* block, FrameId frame, const QRect& frameGeometry, LabelId label,
                        const QRect& labelGeometry, double pointSize = 8.25);
    void buildAgeBlock(QGroupBox* block);
    void buildSerumBlock(QGroupBox* block);
    void buildNuchalBlock(QGroupBox* block);
    void buildIntegratedBlock(QGroupBox* block);
    void buildMarkerBlock(QWidget* client);
    void buildMenus();
    void connectMenus();
    void setFocusOrder();
    // Names for screen readers, where a control's caption says too little.
    void nameControls();
    void renderAccessibleResult(LabelId id);
    void setCaptions();
    void connectEvents();

    template <typename Id>
    static constexpr std::size_t slot(Id id) {
        return static_cast<std::size_t>(id);
    }

    void render();
    // What the form shows beside its controls: whether the results are
    // outdated, and which date box cannot be read.
    void renderNotes();
    void showMessage(Message message) override;
    // "&Imprimer": results outdated by a later input are calculated again
    // first, if the practitioner agrees, and never printed as they stand.
    void print();
    // "&Nouvelle Patiente" and Escape: a new patient starts at the top.
    void newPatient();

    CalculatorForm form_;
    std::shared_ptr<SettingsSession> settings_;
    QPointer<SettingsWindow> settingsWindow_;
    ProgramWindowsOpener* programWindows_ = nullptr;

    std::array<QLineEdit*, kTextBoxCount> textBoxes_{};
    std::array<QLabel*, kLabelCount> labels_{};
    std::array<QGroupBox*, kFrameCount> frames_{};
    // The frame around each result label, whose caption tells the age.
    std::array<FrameId, kResultLabelCount> resultFrames_{};
    std::array<QWidget*, kPictureCount> pictures_{};
    std::array<QScrollBar*, kScrollBarCount> scrollBars_{};
    QCheckBox* historyBox_ = nullptr;
    MarkerList* markerList_ = nullptr;
    QToolButton* calculateButton_ = nullptr;
    QToolButton* newPatientButton_ = nullptr;
    QToolButton* quitButton_ = nullptr;
    QWidget* programIcon_ = nullptr;  // Image1, which the outdated-results note replaces
    QLabel* outdatedNote_ = nullptr;
    QAction* imprimer_ = nullptr;
    QAction* options_ = nullptr;
    QAction* aide_ = nullptr;
    QAction* apropos_ = nullptr;
    bool centred_ = false;
};

}  // namespace orvane::ui
