#include "settings/options_location.h"

#include <cstdlib>

#include "settings/options_file.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace orvane {

namespace {

// Asks the system rather than trying a write, so that looking never leaves
// a file behind in the program folder.
bool isWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return false;
#if defined(__unix__) || defined(__APPLE__)
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
#else
    return true;
#endif
}

}  // namespace

OptionsFolders chooseOptionsFolders(const std::filesystem::path& programFolder,
                                    bool programFolderWritable,
                                    const std::filesystem::path& userFolder, bool userFileExists) {
    if (programFolderWritable || userFolder.empty()) return {programFolder, programFolder};
    return {userFileExists ? userFolder : programFolder, userFolder};
}

std::filesystem::path userConfigFolder(const char* xdgConfigHome, const char* home) {
    // XDG base directories must be absolute; a relative XDG_CONFIG_HOME is ignored.
    if (xdgConfigHome != nullptr && std::filesystem::path(xdgConfigHome).is_absolute()) {
        return std::filesystem::path(xdgConfigHome) / "orvane";
    }
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".config" / "orvane";
    return {};
}

OptionsLocation::OptionsLocation(std::filesystem::path programFolder, bool programFolderWritable,
                                 std::filesystem::path userFolder)
    : programFolder_(std::move(programFolder)),
      programFolderWritable_(programFolderWritable),
      userFolder_(std::move(userFolder)) {}

OptionsLocation OptionsLocation::forProgramFolder(std::filesystem::path programFolder) {
    const bool writable = isWritableFolder(programFolder);
    return {std::move(programFolder), writable,
            userConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))};
}

OptionsFolders OptionsLocation::folders() const {
    std::error_code error;
    const bool userFileExists =
        !userFolder_.empty() && std::filesystem::exists(userFolder_ / kOptionsFileName, error);
    return chooseOptionsFolders(programFolder_, programFolderWritable_, userFolder_,
                                userFileExists);
}

}  // namespace orvane
