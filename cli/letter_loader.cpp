// Loads the letter module on the first letter and hands it the case. The
// module is never unloaded: Qt registers clean-ups that run at exit.

#include <dlfcn.h>

#include <string>

#include "cli/letter_module.h"
#include "cli/letter_output.h"
#include "cli/orvane_calc.h"
#include "cli/shared_object_file.h"
#include "orvane/build_info.h"
#include "texts/command_line_texts.h"

namespace orvane::cli {

namespace {

// Why `module` was refused before it was loaded.
std::string_view refusalReason(const SharedObjectFile& module) {
    switch (module.fault()) {
        case SharedObjectFault::NotRegularFile:
            return texts::kNotRegularFileReason;
        case SharedObjectFault::Empty:
            return texts::kEmptyModuleReason;
        case SharedObjectFault::NotSharedObject:
            return texts::kNotLibraryModuleReason;
        case SharedObjectFault::OtherProcessor:
            return texts::kOtherProcessorModuleReason;
        case SharedObjectFault::Truncated:
            return texts::kTruncatedModuleReason;
        case SharedObjectFault::None:  // not refused
        case SharedObjectFault::Missing:
        case SharedObjectFault::Unreadable:
            break;
    }
    return texts::readFailureReason(module.error());
}

// Beside the executable, then in the library folder of the installed tree,
// found from the executable's own folder so that the installed tree can be
// moved whole. Never from the current folder: with no program folder known,
// nothing is loaded.
LetterEntry* loadLetterEntry(const std::filesystem::path& programFolder, std::string& reason) {
    if (programFolder.empty()) {
        reason = texts::kProgramFolderUnknownReason;
        return nullptr;
    }
    const std::filesystem::path candidates[] = {
        programFolder / kLetterModuleFile,
        programFolder / build::kLetterModuleDirFromBinDir / kLetterModuleFile,
    };
    for (const std::filesystem::path& candidate : candidates) {
        const SharedObjectFile file(candidate);
        if (file.fault() == SharedObjectFault::Missing) continue;
        if (file.fault() != SharedObjectFault::None) {
            reason = texts::letterModuleRefused(candidate.string(), refusalReason(file));
            return nullptr;
        }
        void* const module = file.load(RTLD_NOW | RTLD_LOCAL, reason);
        if (module == nullptr) return nullptr;
        if (void* entry = dlsym(module, kLetterEntryName)) {
            return reinterpret_cast<LetterEntry*>(entry);
        }
        reason = file.loaderError();
        return nullptr;
    }
    reason = texts::letterModuleNotFound(kLetterModuleFile);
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
