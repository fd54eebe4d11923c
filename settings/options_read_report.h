#pragma once

// How much of the options file a reading could use. Reading is lenient: a
// damaged file still gives every field it can. The window must then say so
// before the practitioner saves, since the save writes only what was read,
// and the first save keeps the file as it was beside it (originalCopyName).

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/practitioner_settings.h"

namespace orvane {

struct OptionsReadReport {
    // What the reading passed over; any of them means the file was read
    // only in part.
    enum class Fault {
        UnclosedQuote,    // a quote never closed: the rest of its line is lost
        Utf8,             // UTF-8 read as Windows-1252: accented letters garbled
        MissingFields,    // a line of fewer than eleven fields
        UnreadableField,  // a stray quote, text after a closing quote, a control byte
        ExtraFields,      // text after a line's eleventh field
        TooLarge,         // far larger than an options file: not read, never replaced
        ForeignLink,      // reached through another user's link: not read, never replaced
    };
    static constexpr int kFaultCount = static_cast<int>(Fault::ForeignLink) + 1;

    std::array<bool, kFaultCount> faults{};
    // Whether a record of the file gave the field; the others keep their
    // initial value.
    std::array<bool, kSettingsFieldCount> fromFile{};

    // An empty or missing file is complete: it lost nothing.
    bool complete() const;
    bool has(Fault fault) const { return faults[static_cast<std::size_t>(fault)]; }
    // Whether the file is no options file a save may copy or replace: too
    // large, or behind another user's link.
    bool refusesSave() const { return has(Fault::TooLarge) || has(Fault::ForeignLink); }
    void add(Fault fault) { faults[static_cast<std::size_t>(fault)] = true; }
    std::vector<Fault> faultList() const;
    // The fields no record gave, in file order.
    std::vector<SettingsField> unreadFields() const;

    friend bool operator==(const OptionsReadReport&, const OptionsReadReport&) = default;
};

// Where the original of a file read in part is kept: `file` followed by
// ".orig", beside it.
std::filesystem::path originalCopyName(const std::filesystem::path& file);

// What the first save does with the file read in part.
enum class OriginalOnSave {
    CopiedFirst,      // copied to originalCopyName() before it is replaced
    EarlierCopyKept,  // a copy is already there: it stays, the file is replaced
    LeftAlone,        // the save goes to another folder; the file is not touched
    Refused,          // too large, or behind another user's link: the save is refused
};

// The French message the settings window shows as it opens on `file`, read
// only in part as `report` says. `savedTo` is the file the save writes,
// named when it is not `file`.
std::string partialReadingMessage(const OptionsReadReport& report,
                                  const std::filesystem::path& file, OriginalOnSave onSave,
                                  const std::filesystem::path& savedTo);

}  // namespace orvane
