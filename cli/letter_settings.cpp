#include "cli/letter_output.h"
#include "cli/options_settings.h"

namespace orvane::cli {

PractitionerSettings letterSettings(const LetterRequest& request,
                                    const std::filesystem::path& programFolder,
                                    std::string& source) {
    return readPractitionerSettings(request.optionsFile, programFolder, source);
}

}  // namespace orvane::cli
