#include "web/engine/settings_engine.h"

#include <utility>

#include "settings/partial_reading.h"
#include "texts/settings_texts.h"

namespace orvane::web {

namespace {

bool inRange(int index) { return index >= 0 && index < kSettingsFieldCount; }

}  // namespace

SettingsEngine::SettingsEngine(std::string_view storedBytes) {
    OptionsRead read = readOptionsReporting(storedBytes);
    record_ = std::move(read.record);
    // Only bytes this page wrote are stored, which read back whole; a
    // reading that lost part of them is said all the same.
    if (!read.report.complete()) {
        openingMessage_ = partialReadingText(read.report, texts::kStoredOptionsName,
                                             texts::kStoredOptionsReplacedOnSave);
    }
}

std::string SettingsEngine::field(int index) const {
    return inRange(index) ? orvane::field(record_, SettingsField(index)) : std::string{};
}

void SettingsEngine::setField(int index, std::string text) {
    if (inRange(index)) orvane::field(record_, SettingsField(index)) = std::move(text);
}

void SettingsEngine::clearLetterHead() { orvane::clearLetterHead(record_); }

std::string SettingsEngine::takeOpeningMessage() { return std::exchange(openingMessage_, {}); }

std::string SettingsEngine::importRefusal(double size, std::string_view fileName) {
    if (size <= static_cast<double>(kMaxOptionsFileBytes)) return {};
    return texts::importFailedMessage(fileName, texts::fileTooLargeReason(kMaxOptionsFileBytes));
}

std::string SettingsEngine::importFailedMessage(std::string_view fileName) {
    return texts::importFailedMessage(fileName, texts::kImportUnreadableReason);
}

std::string SettingsEngine::importFile(std::string_view bytes, std::string_view fileName) {
    std::string refusal = importRefusal(static_cast<double>(bytes.size()), fileName);
    if (!refusal.empty()) return refusal;
    OptionsRead read = readOptionsReporting(bytes);
    record_ = std::move(read.record);
    if (read.report.complete()) return {};
    return partialReadingText(read.report, fileName, texts::kImportedFileLeftAlone);
}

SettingsEngine::FileBytes SettingsEngine::fileBytes() const {
    OptionsBytes written = writeOptionsBytes(record_);
    if (written.refusal.ok()) return {std::move(written.bytes), {}, -1};
    return {{}, refusalMessage(written.refusal), static_cast<int>(*written.refusal.field)};
}

std::string SettingsEngine::storageRefusedMessage() {
    return std::string(texts::kStorageRefusedMessage);
}

}  // namespace orvane::web
