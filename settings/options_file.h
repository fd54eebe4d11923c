#pragma once

// The options file "options.txt" on disk: where reading and saving it
// meet the file system. Its format is options_codec.h's.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "files/replace_file.h"
#include "settings/options_codec.h"
#include "settings/options_read_report.h"
#include "settings/practitioner_settings.h"

namespace orvane {

// The French message of a save that is not ok(), for a modal box.
std::string saveFailureMessage(const OptionsWriteResult& result);

// The record of the options file in `folder`: the initial values, overwritten
// by the file's records. A missing, unreadable, empty or too large file, or
// an empty `folder` (none known), gives the initial values.
PractitionerSettings readOptions(const std::filesystem::path& folder);  // LIT_OPTIONS
// The same with its report. A file that cannot be read at all reports
// nothing lost: its save fails or goes elsewhere, and never replaces it.
// Two such files are reported all the same, so that the window says why it
// shows nothing of them and that no save will replace them: one larger than
// kMaxOptionsFileBytes (Fault::TooLarge) and one behind another user's link
// (Fault::ForeignLink).
OptionsRead readOptionsIn(const std::filesystem::path& folder);

// The record of the options file `file` as LIT_OPTIONS reads it, put in
// `record`, and its report in `report` when given. Only a regular file is
// read: a folder gives std::errc::is_a_directory, a pipe or a device
// FileError::NotRegularFile, a file larger than kMaxOptionsFileBytes
// FileError::TooLarge (unread), a link of another user on the way
// FileError::ForeignLink, other failures the system's error; `record` and
// `report` are then unchanged.
std::error_code readOptionsFile(const std::filesystem::path& file, PractitionerSettings& record,
                                OptionsReadReport* report = nullptr);

// Whether a save first keeps the file it replaces (see copyOnce): asked for
// when that file was read only in part.
enum class KeepOriginal { No, Yes };

// Replaces the options file in `folder` with `record`. The folder must exist;
// an empty one (none known) fails, and so does a file there larger than
// kMaxOptionsFileBytes (FileError::TooLarge), which is no options file and
// is neither copied nor replaced. With KeepOriginal::Yes the file there is
// first copied to originalCopyName() unless a copy already stands there; when
// the copy cannot be made, nothing is written. A file the save creates gets
// `access` (see replaceFile); one that exists keeps its permissions.
// (ECRIT_OPTIONS)
OptionsWriteResult writeOptions(const std::filesystem::path& folder,
                                const PractitionerSettings& record,
                                KeepOriginal keep = KeepOriginal::No,
                                NewFileAccess access = NewFileAccess::Umask);

}  // namespace orvane
