#pragma once

// The settings window Form5 for a page in a browser, which keeps the
// options file's bytes in its own storage instead of a file beside the
// program. The same record, codec, refusals and messages as the desktop
// window (settings/), reached through numbers and texts a JavaScript
// binding can carry (bindings.cpp); the page draws the window from
// layout/settings_layout.h and holds no rule of its own.
//
// One event, end to end: "&Options" -> the page makes a SettingsEngine on
// the stored bytes and shows takeOpeningMessage() if the reading lost part
// of them -> each keystroke in a box calls setField() -> "Enregistrer
// Quitter" asks fileBytes(): the page stores the bytes and closes, or shows
// the refusal and puts the focus on the field at fault, keeping the edits.
//
// Importing a file reads it as the desktop reads options.txt, into the
// boxes only: it is kept when the practitioner saves, as an edit would be,
// after checking what the message of a file read in part asks to check.
// Exporting writes the boxes' bytes, byte for byte what the desktop writes.

#include <string>
#include <string_view>

#include "settings/options_codec.h"
#include "settings/practitioner_settings.h"

namespace orvane::web {

class SettingsEngine {
public:
    // Loads the window on the bytes the browser kept; none yet gives the
    // initial values, as a missing file does.
    explicit SettingsEngine(std::string_view storedBytes);

    // The text of the field at `index` in file order; empty out of range.
    std::string field(int index) const;
    // The window's events. A field out of range does nothing.
    void setField(int index, std::string text);
    void clearLetterHead();  // "Effacer"

    // That the stored bytes were read only in part, once, as the window
    // first opens; empty otherwise.
    std::string takeOpeningMessage();

    // Whether a file of `size` bytes is worth reading: empty, or the French
    // message refusing it (far larger than any options file); the boxes
    // then stay as they are.
    static std::string importRefusal(double size, std::string_view fileName);
    // The message when the browser could not read the picked file.
    static std::string importFailedMessage(std::string_view fileName);
    // Reads the bytes of the options file `fileName` into the boxes; the
    // message that it was read only in part, or empty.
    std::string importFile(std::string_view bytes, std::string_view fileName);

    // What "Enregistrer Quitter" and "Exporter" write: the bytes, or the
    // refusal naming the field at fault (refusalField its index).
    struct FileBytes {
        std::string bytes;
        std::string refusal;  // empty when the bytes are complete
        int refusalField = -1;
    };
    FileBytes fileBytes() const;

    // The message when the browser would not keep the bytes.
    static std::string storageRefusedMessage();

    const PractitionerSettings& record() const { return record_; }

private:
    PractitionerSettings record_;
    std::string openingMessage_;
};

}  // namespace orvane::web
