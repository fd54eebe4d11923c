#include "cases/store_place.h"

#include <cstdlib>

namespace orvane::cases {

std::filesystem::path storeFile(const OptionsLocation& location, const char* xdgDataHome,
                                const char* home, const std::filesystem::path& appData) {
    if (location.place() == ProgramPlace::Portable && location.programFolderWritable()) {
        return location.programFolder() / kStoreFileName;
    }
    if (!appData.empty()) {
        return appData.is_absolute() ? appData / "Orvane" / kStoreFileName
                                     : std::filesystem::path();
    }
    // XDG base directories must be absolute; a relative one is ignored.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "orvane" / kStoreFileName;
    }
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "orvane" / kStoreFileName;
    }
    return {};
}

std::filesystem::path storeFileOfProcess(const std::filesystem::path& programFolder) {
    const OptionsEnvironment environment = OptionsEnvironment::ofProcess();
    return storeFile(OptionsLocation::forProgramFolder(programFolder, environment),
                     std::getenv("XDG_DATA_HOME"), environment.home, environment.appData);
}

}  // namespace orvane::cases
