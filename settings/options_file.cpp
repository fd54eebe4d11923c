#include "settings/options_file.h"

#include "files/copy_once.h"
#include "files/file_errors.h"
#include "files/read_regular_file.h"
#include "files/replace_file.h"
#include "files/utf8_path.h"
#include "settings/file_failure_reason.h"
#include "settings/windows1252.h"
#include "texts/blanks.h"
#include "texts/settings_texts.h"

namespace orvane {

namespace {

static_assert(texts::kSettingsFieldNameCount == kSettingsFieldCount,
              "every settings field needs the name its messages give it");

constexpr char kQuote = '"';
constexpr std::string_view kLineEnd = "\r\n";

// Bytes that no typed field holds and that a line of the file cannot carry.
// The tab is allowed: it can be pasted into a box and reads back unchanged.
bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool hasControl(std::string_view text) {
    for (char c : text) {
        if (isControl(c)) return true;
    }
    return false;
}

struct Field {
    std::optional<std::string_view> text;  // empty when the field cannot be read
    bool moreFollow = false;               // a comma ended it
    bool unclosedQuote = false;            // the field, and the line, were lost
};

// Reads one field from the start of `line` and removes it, with its comma.
Field takeField(std::string_view& line) {
    while (!line.empty() && texts::isBlank(line.front())) line.remove_prefix(1);
    Field result;
    if (!line.empty() && line.front() == kQuote) {
        const std::size_t close = line.find(kQuote, 1);
        if (close == std::string_view::npos) {
            // An unclosed quote swallows the line: nothing after it can be
            // placed with certainty.
            line = {};
            result.unclosedQuote = true;
            return result;
        }
        result.text = line.substr(1, close - 1);
        line.remove_prefix(close + 1);
        while (!line.empty() && texts::isBlank(line.front())) line.remove_prefix(1);
        // Text after the closing quote means a quote inside the field.
        if (!line.empty() && line.front() != ',') result.text.reset();
    } else {
        const std::string_view bare = texts::trimBlanks(line.substr(0, line.find(',')));
        if (bare.find(kQuote) == std::string_view::npos) result.text = bare;
    }
    if (result.text && hasControl(*result.text)) result.text.reset();
    const std::size_t comma = line.find(',');
    result.moreFollow = comma != std::string_view::npos;
    line = result.moreFollow ? line.substr(comma + 1) : std::string_view{};
    return result;
}

using Fault = OptionsReadReport::Fault;

void readRecord(std::string_view line, OptionsRead& read) {
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        const Field taken = takeField(line);
        if (taken.text) {
            field(read.record, SettingsField(i)) = decodeWindows1252(*taken.text);
            read.report.fromFile[static_cast<std::size_t>(i)] = true;
        } else {
            read.report.add(taken.unclosedQuote ? Fault::UnclosedQuote : Fault::UnreadableField);
        }
        if (!taken.moreFollow) {
            // After an unclosed quote the fields are lost, not missing.
            if (!taken.unclosedQuote && i + 1 < kSettingsFieldCount) {
                read.report.add(Fault::MissingFields);
            }
            return;
        }
    }
    // A comma after the last field holds nothing a save would lose.
    if (!texts::trimBlanks(line).empty()) read.report.add(Fault::ExtraFields);
}

}  // namespace

OptionsWriteResult OptionsWriteResult::refused(SettingsField field, Problem problem) {
    OptionsWriteResult result;
    result.status = Status::Refused;
    result.field = field;
    result.problem = problem;
    return result;
}

OptionsWriteResult OptionsWriteResult::failed(std::string file, std::error_code error,
                                              bool previousKept) {
    OptionsWriteResult result;
    result.status = Status::Failed;
    result.file = std::move(file);
    result.error = error;
    result.previousKept = previousKept;
    return result;
}

std::string saveFailureMessage(const OptionsWriteResult& result) {
    using Problem = OptionsWriteResult::Problem;
    if (result.status == OptionsWriteResult::Status::Failed) {
        if (!result.copy.empty()) {
            return texts::originalCopyFailedMessage(result.file, result.copy,
                                                    fileFailureReason(result.error));
        }
        return texts::writeFailedMessage(result.file, fileFailureReason(result.error),
                                         result.previousKept);
    }
    if (!result.field) return {};
    const std::string_view name =
        texts::settingsFieldNames()[static_cast<std::size_t>(*result.field)];
    switch (result.problem) {
        case Problem::Quote:
            return texts::fieldHasQuoteMessage(name);
        case Problem::ControlCharacter:
            return texts::fieldHasControlMessage(name);
        case Problem::NotWindows1252:
            return texts::fieldNotEncodableMessage(name, result.character, result.codePoint);
    }
    return {};
}

OptionsWriteResult OptionsWriteResult::copyFailed(std::string file, std::string copy,
                                                  std::error_code error) {
    OptionsWriteResult result = failed(std::move(file), error, true);
    result.copy = std::move(copy);
    return result;
}

PractitionerSettings readOptionsBytes(std::string_view bytes) {
    return readOptionsReporting(bytes).record;
}

OptionsRead readOptionsReporting(std::string_view bytes) {
    OptionsRead read;
    if (isMultibyteUtf8(bytes)) read.report.add(Fault::Utf8);
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        const std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end);
        if (bytes.starts_with(kLineEnd)) {
            bytes.remove_prefix(2);
        } else if (!bytes.empty()) {
            bytes.remove_prefix(1);
        }
        if (!texts::trimBlanks(line).empty()) readRecord(line, read);
    }
    return read;
}

OptionsBytes writeOptionsBytes(const PractitionerSettings& record) {
    OptionsBytes out;
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        const auto which = SettingsField(i);
        const std::string& text = field(record, which);
        using Problem = OptionsWriteResult::Problem;
        if (text.find(kQuote) != std::string::npos) {
            return {{}, OptionsWriteResult::refused(which, Problem::Quote)};
        }
        if (hasControl(text))
            return {{}, OptionsWriteResult::refused(which, Problem::ControlCharacter)};
        const Windows1252Encoding encoded = encodeWindows1252(text);
        if (!encoded.ok()) {
            OptionsWriteResult refusal =
                OptionsWriteResult::refused(which, Problem::NotWindows1252);
            refusal.character = encoded.unencodable;
            refusal.codePoint = encoded.unencodableCodePoint;
            return {{}, std::move(refusal)};
        }
        if (i > 0) out.bytes.push_back(',');
        out.bytes.push_back(kQuote);
        out.bytes += encoded.bytes;
        out.bytes.push_back(kQuote);
    }
    out.bytes += kLineEnd;
    return out;
}

PractitionerSettings readOptions(const std::filesystem::path& folder) {
    return readOptionsIn(folder).record;
}

OptionsRead readOptionsIn(const std::filesystem::path& folder) {
    OptionsRead read;
    // No folder known: never the file of whatever the current folder is.
    // A file that cannot be read leaves the initial values.
    if (folder.empty()) return read;
    const std::error_code error =
        readOptionsFile(folder / kOptionsFileName, read.record, &read.report);
    if (error == FileError::TooLarge) read.report.add(Fault::TooLarge);
    if (error == FileError::ForeignLink) read.report.add(Fault::ForeignLink);
    return read;
}

std::error_code readOptionsFile(const std::filesystem::path& file, PractitionerSettings& record,
                                OptionsReadReport* report) {
    // Only a regular file is read: a pipe or device under that name would
    // block the reading or never end.
    std::string bytes;
    if (const std::error_code error = readRegularFile(file, kMaxOptionsFileBytes, bytes))
        return error;
    OptionsRead read = readOptionsReporting(bytes);
    record = std::move(read.record);
    if (report != nullptr) *report = read.report;
    return {};
}

OptionsWriteResult writeOptions(const std::filesystem::path& folder,
                                const PractitionerSettings& record, KeepOriginal keep,
                                NewFileAccess access) {
    const OptionsBytes encoded = writeOptionsBytes(record);
    if (!encoded.refusal.ok()) return encoded.refusal;
    if (folder.empty()) {
        return OptionsWriteResult::failed(
            std::string(kOptionsFileName),
            std::make_error_code(std::errc::no_such_file_or_directory), false);
    }
    const std::filesystem::path file = folder / kOptionsFileName;
    // A link to nothing counts as no file: the save would create its target.
    std::error_code ignored;
    const bool previousKept = std::filesystem::exists(file, ignored);
    // A file that size is no options file: replacing it would lose whatever
    // it is, and copying it first could fill the disk (a sparse file of
    // 50 GB takes no room until copied).
    if (std::filesystem::is_regular_file(file, ignored) &&
        std::filesystem::file_size(file, ignored) > kMaxOptionsFileBytes && !ignored) {
        return OptionsWriteResult::failed(utf8FromPath(file), FileError::TooLarge, true);
    }
    if (keep == KeepOriginal::Yes) {
        const std::filesystem::path copy = originalCopyName(file);
        if (const std::error_code error = copyOnce(file, copy)) {
            return OptionsWriteResult::copyFailed(utf8FromPath(file), utf8FromPath(copy), error);
        }
    }
    if (const std::error_code error = replaceFile(file, encoded.bytes, access)) {
        return OptionsWriteResult::failed(utf8FromPath(file), error, previousKept);
    }
    return {};
}

}  // namespace orvane
