#pragma once

// The bytes of the options file "options.txt": the practitioner's settings
// as one line of eleven double-quoted fields separated by single commas, in
// the order of SettingsField, ended by CR LF, in Windows-1252. A record with every header
// field empty and the threshold 200 is exactly these 37 bytes:
//   "","","","","","","","","","","200" CR LF
//
// Files written by earlier versions or other installations must read back
// the same way, so reading is lenient where writing is strict:
// - each non-blank line is one record; the last record of the file wins;
//   line ends are CR LF, LF or CR, and the last line may lack one;
// - a field is the text between double quotes (commas and spaces included),
//   or, without quotes, the text up to the next comma with surrounding blanks
//   dropped (the threshold is often written as a bare number);
// - a field that cannot be read (an unclosed or stray quote, text after the
//   closing quote, control bytes) keeps the value it had, and so does a
//   field the line lacks: a malformed file never loses a readable field and
//   never stops the program;
// - what the reading passed over is reported (OptionsReadReport), so that
//   the window can say the file was read only in part, and the first save
//   can keep the file as it was before replacing it.
// Writing refuses, with a message naming the field, what the next reading
// could not give back: a double quote, a line break or other control
// character, a character with no Windows-1252 byte.
//
// This is the format alone, on bytes, with no file: the same codec reads and
// writes the file on disk (options_file.h) and the bytes a browser imports
// and exports.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "settings/options_read_report.h"
#include "settings/practitioner_settings.h"

namespace orvane {

inline constexpr std::string_view kOptionsFileName = "options.txt";

// The largest options file read. A record is a few hundred bytes; a larger
// file is no options file (a file put there by mistake, or one meant to
// exhaust the memory), and is refused at once, unread.
inline constexpr std::size_t kMaxOptionsFileBytes = std::size_t{1} << 20;

// What became of a save: data only. The message the practitioner reads is
// made from it where it is shown, by refusalMessage() or saveFailureMessage().
struct OptionsWriteResult {
    enum class Status {
        Written,
        Refused,  // a field holds text the file cannot keep; nothing was written
        Failed,   // the system refused the write; the old file is unchanged
    };
    // What a refused field holds that the next reading could not give back.
    enum class Problem { Quote, ControlCharacter, NotWindows1252 };

    Status status = Status::Written;
    std::optional<SettingsField> field;  // Refused: the field at fault
    Problem problem = Problem::Quote;    // Refused
    std::string character;               // NotWindows1252: the first such character, UTF-8
    char32_t codePoint = 0;              // NotWindows1252: its value
    std::string file;                    // Failed: the options file's full path, UTF-8
    std::error_code error;               // Failed: why the system refused
    bool previousKept = false;           // Failed: an earlier file is there, unchanged
    // Failed while keeping the original before replacing it: the copy's
    // full path, UTF-8; nothing was written.
    std::string copy;

    bool ok() const { return status == Status::Written; }

    static OptionsWriteResult refused(SettingsField field, Problem problem);
    static OptionsWriteResult failed(std::string file, std::error_code error, bool previousKept);
    static OptionsWriteResult copyFailed(std::string file, std::string copy, std::error_code error);
};

// The French message of a save refused for what a field holds (Status::
// Refused); empty for any other result.
std::string refusalMessage(const OptionsWriteResult& result);

// A record and how completely its file was read.
struct OptionsRead {
    PractitionerSettings record;
    OptionsReadReport report;
};

// The record of the bytes of an options file, as LIT_OPTIONS reads a file.
PractitionerSettings readOptionsBytes(std::string_view bytes);
OptionsRead readOptionsReporting(std::string_view bytes);
// The bytes of the file, or a refusal (bytes then empty).
struct OptionsBytes {
    std::string bytes;
    OptionsWriteResult refusal;  // ok() when the bytes are complete
};
OptionsBytes writeOptionsBytes(const PractitionerSettings& record);

}  // namespace orvane
