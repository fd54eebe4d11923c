#include "cli/options_settings.h"

#include "cli/cli_texts.h"
#include "cli/input_error.h"
#include "files/file_errors.h"
#include "files/utf8_path.h"
#include "settings/options_file.h"
#include "settings/options_location.h"

namespace orvane::cli {

PractitionerSettings readPractitionerSettings(std::string_view optionsFile,
                                              const std::filesystem::path& programFolder,
                                              std::string& source) {
    if (optionsFile.empty()) {
        const std::filesystem::path folder =
            OptionsLocation::forProgramFolder(programFolder).folders().read;
        source = (folder / kOptionsFileName).string();
        OptionsRead read = readOptionsIn(folder);
        // A file that size is no letter head, and one behind another user's
        // link is not read: the letter would go out under an empty head
        // without a word.
        if (read.report.has(OptionsReadReport::Fault::TooLarge)) {
            throw InputError(cannotRead(source, FileError::TooLarge));
        }
        if (read.report.has(OptionsReadReport::Fault::ForeignLink)) {
            throw InputError(cannotRead(source, FileError::ForeignLink));
        }
        return std::move(read.record);
    }
    source = std::string(optionsFile);
    // Only a regular file, as the window reads: a pipe would wait for ever
    // and /dev/zero would fill the memory.
    PractitionerSettings settings;
    if (const std::error_code error = readOptionsFile(pathFromUtf8(optionsFile), settings)) {
        throw InputError(cannotRead(optionsFile, error));
    }
    return settings;
}

}  // namespace orvane::cli
