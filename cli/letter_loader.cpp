// Loads the letter module on the first letter and hands it the case. The
// module is never unloaded: Qt registers clean-ups that run at exit.

#include <dlfcn.h>

#include <string>

#include "cli/letter_module.h"
#include "cli/letter_output.h"
#include "cli/orvane_calc.h"
#include "orvane/build_info.h"
#include "texts/command_line_texts.h"

namespace orvane::cli {

namespace {

// Beside the executable, then in the library folder of the installed tree,
// found from the executable's own folder so that the installed tree can be
// moved whole.
LetterEntry* loadLetterEntry(const std::filesystem::path& programFolder, std::string& reason) {
    const std::filesystem::path candidates[] = {
        programFolder / kLetterModuleFile,
        programFolder / build::kLetterModuleDirFromBinDir / kLetterModuleFile,
    };
    for (const std::filesystem::path& candidate : candidates) {
        if (programFolder.empty()) break;
        std::error_code error;
        if (!std::filesystem::exists(candidate, error)) continue;
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            reason = dlerror();
            return nullptr;
        }
        if (void* entry = dlsym(module, kLetterEntryName)) {
            return reinterpret_cast<LetterEntry*>(entry);
        }
        reason = dlerror();
        return nullptr;
    }
    reason = std::string(kLetterModuleFile) + " introuvable";
    return nullptr;
}

}  // namespace

int writeLetter(const CalculatorForm& form, const LetterRequest& request,
                const PractitionerSettings& settings, std::string_view settingsSource,
                const std::filesystem::path& programFolder, std::ostream& err) {
    std::string reason;
    LetterEntry* const entry = loadLetterEntry(programFolder, reason);
    if (entry == nullptr) {
        const std::string problem = texts::letterModuleMissing(reason);
        err << texts::kProgramName << " : "
            << (request.printerQueue.empty() ? texts::letterNotWritten(problem)
                                             : texts::letterNotPrinted(problem))
            << '\n';
        return kExitWriteFailed;
    }
    const LetterCall call{build::kVersion, &form, &request, &settings, settingsSource, &err};
    return entry(&call);
}

}  // namespace orvane::cli
