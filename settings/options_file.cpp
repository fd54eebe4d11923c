#include "settings/options_file.h"

#include "files/read_regular_file.h"
#include "files/replace_file.h"
#include "files/utf8_path.h"
#include "settings/windows1252.h"
#include "texts/settings_texts.h"

namespace orvane {

namespace {

constexpr char kQuote = '"';
constexpr std::string_view kLineEnd = "\r\n";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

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

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

struct Field {
    std::optional<std::string_view> text;  // empty when the field cannot be read
    bool moreFollow = false;               // a comma ended it
};

// Reads one field from the start of `line` and removes it, with its comma.
Field takeField(std::string_view& line) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    Field result;
    if (!line.empty() && line.front() == kQuote) {
        const std::size_t close = line.find(kQuote, 1);
        if (close == std::string_view::npos) {
            // An unclosed quote swallows the line: nothing after it can be
            // placed with certainty.
            line = {};
            return result;
        }
        result.text = line.substr(1, close - 1);
        line.remove_prefix(close + 1);
        while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
        // Text after the closing quote means a quote inside the field.
        if (!line.empty() && line.front() != ',') result.text.reset();
    } else {
        const std::string_view bare = trimBlanks(line.substr(0, line.find(',')));
        if (bare.find(kQuote) == std::string_view::npos) result.text = bare;
    }
    if (result.text && hasControl(*result.text)) result.text.reset();
    const std::size_t comma = line.find(',');
    result.moreFollow = comma != std::string_view::npos;
    line = result.moreFollow ? line.substr(comma + 1) : std::string_view{};
    return result;
}

void readRecord(std::string_view line, PractitionerSettings& record) {
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        const Field read = takeField(line);
        if (read.text) field(record, SettingsField(i)) = decodeWindows1252(*read.text);
        if (!read.moreFollow) return;
    }
}

OptionsWriteResult refusal(SettingsField which, std::string message) {
    return {OptionsWriteResult::Status::Refused, std::move(message), which};
}

std::string_view fieldName(SettingsField which) {
    return texts::settingsFieldNames()[static_cast<std::size_t>(which)];
}

}  // namespace

PractitionerSettings readOptionsBytes(std::string_view bytes) {
    PractitionerSettings record;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        const std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end);
        if (bytes.starts_with(kLineEnd)) {
            bytes.remove_prefix(2);
        } else if (!bytes.empty()) {
            bytes.remove_prefix(1);
        }
        if (!trimBlanks(line).empty()) readRecord(line, record);
    }
    return record;
}

OptionsBytes writeOptionsBytes(const PractitionerSettings& record) {
    OptionsBytes out;
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        const auto which = SettingsField(i);
        const std::string& text = field(record, which);
        if (text.find(kQuote) != std::string::npos) {
            return {{}, refusal(which, texts::fieldHasQuoteMessage(fieldName(which)))};
        }
        if (hasControl(text)) {
            return {{}, refusal(which, texts::fieldHasControlMessage(fieldName(which)))};
        }
        const Windows1252Encoding encoded = encodeWindows1252(text);
        if (!encoded.ok()) {
            return {{},
                    refusal(which,
                            texts::fieldNotEncodableMessage(fieldName(which), encoded.unencodable,
                                                            encoded.unencodableCodePoint))};
        }
        if (i > 0) out.bytes.push_back(',');
        out.bytes.push_back(kQuote);
        out.bytes += encoded.bytes;
        out.bytes.push_back(kQuote);
    }
    out.bytes += kLineEnd;
    return out;
}

PractitionerSettings LIT_OPTIONS(const std::filesystem::path& folder) {
    // No folder known: never the file of whatever the current folder is.
    if (folder.empty()) return {};
    // Only a regular file is read: a pipe or device under that name would
    // block the reading or never end.
    std::string bytes;
    if (readRegularFile(folder / kOptionsFileName, bytes)) return {};
    return readOptionsBytes(bytes);
}

OptionsWriteResult ECRIT_OPTIONS(const std::filesystem::path& folder,
                                 const PractitionerSettings& record) {
    const OptionsBytes encoded = writeOptionsBytes(record);
    if (!encoded.refusal.ok()) return encoded.refusal;
    if (folder.empty()) {
        return {OptionsWriteResult::Status::Failed,
                texts::writeFailedMessage(
                    kOptionsFileName, std::make_error_code(std::errc::no_such_file_or_directory),
                    false),
                std::nullopt};
    }
    const std::filesystem::path file = folder / kOptionsFileName;
    // A link to nothing counts as no file: the save would create its target.
    std::error_code ignored;
    const bool previousKept = std::filesystem::exists(file, ignored);
    if (const std::error_code error = replaceFile(file, encoded.bytes)) {
        return {OptionsWriteResult::Status::Failed,
                texts::writeFailedMessage(utf8FromPath(file), error, previousKept), std::nullopt};
    }
    return {};
}

}  // namespace orvane
