#pragma once

// Form5, the settings window, drawn from its layout table
// (layout/settings_layout.h) over the toolkit-free SettingsSession.
//
// One event, end to end: the practitioner types in the NOM box -> textChanged ->
// session.setField(Nom, text), so the record always holds the boxes' texts
// and a letter printed meanwhile uses the edits -> "Enregistrer Quitter"
// calls session.Enregistre_Click(): on success the session has unloaded and
// the window closes; on a refusal or a write failure the window shows its
// message (saveFailureMessage) and stays open with the edits.
//
// The widget exists only while the window is shown. A record loaded hidden
// for a letter lives in the session alone, so it never keeps the program
// running once the main window has closed. The window shares ownership of
// its session: closing the main window first leaves it working.

#include <QPointer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "settings/settings_session.h"

class QLineEdit;
class QPushButton;

namespace orvane::ui {

class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the window on `session`; open() loads and shows it.
    explicit SettingsWindow(std::shared_ptr<SettingsSession> session);

    // Shows the window with the session's record, reading the file only if
    // the record is not loaded yet; brings it to the front when already shown.
    // When the file was read only in part, says so in a modal box over the
    // window, once per load.
    void open();

protected:
    void showEvent(QShowEvent* event) override;
    // The close box, "Quitter" and a successful save all unload here.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void setFocusOrder();
    void connectEvents();
    void render();
    void saveAndClose();  // Enregistre_Click
    void clearLetterHead();

    std::shared_ptr<SettingsSession> session_;
    // The box of each field in file order; for Combo1 and Combo2, their editor.
    std::array<QLineEdit*, kSettingsFieldCount> boxes_{};
    // The control that takes the focus for each field (the combo itself).
    std::array<QWidget*, kSettingsFieldCount> controls_{};
    // The focusable controls by their classic names, for the focus order.
    std::map<std::string_view, QWidget*> focusable_;
    QPushButton* quitButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    bool centred_ = false;
};

// The "&Options" command of the main window: opens the settings window on
// `session` into `window`, or brings back the one already open. The window
// deletes itself when closed, which clears `window`.
void openSettingsWindow(const std::shared_ptr<SettingsSession>& session,
                        QPointer<SettingsWindow>& window);

}  // namespace orvane::ui
