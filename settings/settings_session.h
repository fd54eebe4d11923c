#pragma once

// The settings window Form5 without a window: its load state and the
// practitioner's record it holds while loaded.
//
// The record exists only while the window is loaded, shown or hidden, and it
// is what the boxes show, unsaved edits included. Loading always reads the
// options file; showing a window that is already loaded does not. The letter
// asks for current(), which loads the record hidden when needed; it then
// stays in memory, as a hidden window would, until the window is opened and
// unloaded. A hidden record is only data: it needs no widget, so it can never
// keep the program running once the main window has closed.
//
// A file read only in part (see OptionsReadReport) is said once per load,
// as the window first opens on it, however the record was loaded; the letter
// reading it hidden says nothing. The first save then keeps that file as it
// was, beside it, before replacing it, unless the save goes to another
// folder and leaves it alone.
//
// One event, end to end: "&Options" -> the window opened on this session
// calls show(), which reads the file only if not loaded, then shows over
// itself what takeOpeningMessage() gives -> each keystroke in a box calls
// setField() -> "Enregistrer Quitter" calls Enregistre_Click(), which
// writes the file and unloads on success, or keeps the window and its edits
// and returns why.

#include <optional>
#include <string>

#include "settings/options_file.h"
#include "settings/options_location.h"
#include "settings/practitioner_settings.h"

namespace orvane {

class SettingsSession {
public:
    enum class State { NotLoaded, LoadedHidden, LoadedShown };

    explicit SettingsSession(OptionsLocation location);

    State state() const;
    bool isLoaded() const { return record_.has_value(); }

    // The "&Options" command: loads (reading the file) unless already loaded,
    // then counts as shown.
    void show();

    // The record the letter uses: the loaded one, edits included, or one
    // loaded hidden from the file.
    const PractitionerSettings& current();

    // The loaded record; only while loaded.
    const PractitionerSettings& record() const { return *record_; }
    // How the loaded record was read from its file; only while loaded.
    const OptionsReadReport& reading() const { return reading_; }

    // The message the shown window puts over itself as it opens: that the
    // file was read only in part, and what the first save will do with it.
    // Given once per load, at the first opening after it; empty otherwise.
    std::string takeOpeningMessage();

    // The events of the shown window. Each is ignored while it is not shown,
    // since no box or button exists then.
    void setField(SettingsField which, std::string text);
    // "Effacer": empties the ten header fields; the threshold stays.
    void clearLetterHead();
    // "Enregistrer Quitter": writes the file, then unloads. On a refusal or a
    // failure nothing is unloaded and the result says why.
    OptionsWriteResult saveAndClose();
    // "Quitter" and the close box: unload without writing.
    void quit() { unload(); }
    void unload();

    // Where the next save goes.
    std::filesystem::path optionsFile() const;
    const OptionsLocation& location() const { return location_; }

private:
    void load();

    // What the first save does with the file the record came from.
    OriginalOnSave originalOnSave() const;

    OptionsLocation location_;
    std::optional<PractitionerSettings> record_;
    OptionsReadReport reading_;
    std::filesystem::path loadedFrom_;  // the folder read, possibly empty
    bool partialReadingToTell_ = false;
    bool shown_ = false;
};

}  // namespace orvane
