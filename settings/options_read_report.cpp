#include "settings/options_read_report.h"

#include "files/utf8_path.h"
#include "settings/partial_reading.h"
#include "texts/settings_texts.h"

namespace orvane {

std::filesystem::path originalCopyName(const std::filesystem::path& file) {
    std::filesystem::path copy = file;
    copy += ".orig";
    return copy;
}

std::string partialReadingMessage(const OptionsReadReport& report,
                                  const std::filesystem::path& file, OriginalOnSave onSave,
                                  const std::filesystem::path& savedTo) {
    std::string sentence;
    switch (onSave) {
        case OriginalOnSave::CopiedFirst:
            sentence = texts::originalWillBeCopied(utf8FromPath(originalCopyName(file)));
            break;
        case OriginalOnSave::EarlierCopyKept:
            sentence = texts::originalCopyAlreadyKept(utf8FromPath(originalCopyName(file)));
            break;
        case OriginalOnSave::LeftAlone:
            sentence = texts::originalLeftAlone(utf8FromPath(savedTo));
            break;
        case OriginalOnSave::Refused:
            sentence = texts::kSaveRefusedWhileThere;
            break;
    }
    return partialReadingText(report, utf8FromPath(file), sentence);
}

}  // namespace orvane
