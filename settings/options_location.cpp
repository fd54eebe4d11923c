#include "settings/options_location.h"

#include <cstdlib>

#include "files/writable_folder.h"
#include "orvane/build_info.h"
#include "settings/options_file.h"

#if defined(__unix__) || defined(__APPLE__)
#include <pwd.h>
#include <unistd.h>
#endif
#ifdef _WIN32
// Also declares SHGetKnownFolderPath (shlobj.h), which needs it first.
#include <windows.h>
// clang-format off
#include <shlobj.h>
// clang-format on
#endif

namespace orvane {

namespace {

// The home of the user running the program, from the password database, for
// a process started without HOME (a service, `env -i`).
const char* systemHome() {
#if defined(__unix__) || defined(__APPLE__)
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir != '\0')
        return entry->pw_dir;
#endif
    return nullptr;
}

// The user's roaming application data folder (%APPDATA%), which follows
// the user from machine to machine in a domain; empty when unknown.
std::filesystem::path roamingAppData() {
#ifdef _WIN32
    PWSTR folder = nullptr;
    std::filesystem::path result;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK) {
        result = folder;
    }
    CoTaskMemFree(folder);
    return result;
#else
    return {};
#endif
}

}  // namespace

OptionsFolders chooseOptionsFolders(ProgramPlace place, const std::filesystem::path& programFolder,
                                    bool programFolderWritable,
                                    const std::filesystem::path& userFolder, bool userFileExists,
                                    const std::filesystem::path& sharedFolder) {
    // The programs' folder of a system install (/usr/bin) is no place for
    // settings, and a file left there outlives the package's purge.
    if (place == ProgramPlace::SystemInstall) {
        return {userFileExists ? userFolder : sharedFolder, userFolder};
    }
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

std::filesystem::path userSettingsFolder(const OptionsEnvironment& environment) {
    if (!environment.appData.empty()) {
        return environment.appData.is_absolute() ? environment.appData / "Orvane"
                                                 : std::filesystem::path();
    }
    return userConfigFolder(environment.xdgConfigHome, environment.home);
}

OptionsEnvironment OptionsEnvironment::ofProcess() {
    const char* home = std::getenv("HOME");
#ifdef _WIN32
    const std::filesystem::path shared;
#else
    const std::filesystem::path shared(build::kInstallSettingsDir);
#endif
    return {std::filesystem::path(build::kInstallBinDir), std::getenv("XDG_CONFIG_HOME"),
            home != nullptr && *home != '\0' ? home : systemHome(), roamingAppData(), shared};
}

OptionsLocation::OptionsLocation(std::filesystem::path programFolder, bool programFolderWritable,
                                 std::filesystem::path userFolder, ProgramPlace place,
                                 std::filesystem::path sharedFolder)
    : programFolder_(std::move(programFolder)),
      programFolderWritable_(programFolderWritable),
      userFolder_(std::move(userFolder)),
      place_(place),
      sharedFolder_(std::move(sharedFolder)) {}

OptionsLocation OptionsLocation::forProgramFolder(std::filesystem::path programFolder,
                                                  const OptionsEnvironment& environment) {
    const ProgramPlace place = programPlace(programFolder, environment.installBinDir);
    // A system folder is not probed: root could write there, and must not.
    const bool writable = place == ProgramPlace::Portable && isWritableFolder(programFolder);
    return {std::move(programFolder), writable, userSettingsFolder(environment), place,
            environment.sharedFolder};
}

OptionsLocation OptionsLocation::forProgramFolder(std::filesystem::path programFolder) {
    return forProgramFolder(std::move(programFolder), OptionsEnvironment::ofProcess());
}

OptionsFolders OptionsLocation::folders() const {
    std::error_code error;
    const bool userFileExists =
        !userFolder_.empty() && std::filesystem::exists(userFolder_ / kOptionsFileName, error);
    return chooseOptionsFolders(place_, programFolder_, programFolderWritable_, userFolder_,
                                userFileExists, sharedFolder_);
}

}  // namespace orvane
