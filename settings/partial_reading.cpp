#include "settings/partial_reading.h"

#include <vector>

#include "settings/options_codec.h"
#include "texts/settings_texts.h"

namespace orvane {

namespace {

using Fault = OptionsReadReport::Fault;

std::string reasonOf(Fault fault) {
    switch (fault) {
        case Fault::UnclosedQuote:
            return std::string(texts::kReadUnclosedQuote);
        case Fault::Utf8:
            return std::string(texts::kReadUtf8);
        case Fault::MissingFields:
            return std::string(texts::kReadMissingFields);
        case Fault::UnreadableField:
            return std::string(texts::kReadUnreadableField);
        case Fault::ExtraFields:
            return std::string(texts::kReadExtraFields);
        case Fault::TooLarge:
            return texts::readTooLarge(kMaxOptionsFileBytes);
        case Fault::ForeignLink:
            return std::string(texts::kForeignLinkReason);
    }
    return {};
}

}  // namespace

std::string partialReadingText(const OptionsReadReport& report, std::string_view file,
                               std::string_view onSave) {
    std::vector<std::string> reasonTexts;
    for (const Fault fault : report.faultList()) reasonTexts.push_back(reasonOf(fault));
    const std::vector<std::string_view> reasons(reasonTexts.begin(), reasonTexts.end());
    std::vector<std::string_view> unread;
    for (const SettingsField which : report.unreadFields()) {
        unread.push_back(texts::settingsFieldNames()[static_cast<std::size_t>(which)]);
    }
    return texts::partialReadingMessage(file, reasons, unread, onSave);
}

}  // namespace orvane
