#pragma once

#include <filesystem>

#include "settings/program_place.h"

// Where "options.txt" lives.
// - A system install (see program_place.h) saves it in the user's
//   configuration folder for Orvane, whoever runs the program: nothing is
//   ever written into /usr, not even by root, who could. Until that first
//   save, reading uses the file the administrator may put in the system's
//   configuration folder (/etc/orvane for the Debian package): a practice's
//   common letter head. It belongs to the administrator: the package neither
//   ships nor removes it, and the program never writes it.
// - A portable copy looks first in its own folder, as every earlier version
//   did, so a file copied there keeps working. When it cannot write there,
//   saving goes to the user's configuration folder instead, and reading keeps
//   using the program folder's file until that first save exists.
// On Windows the user's folder is %APPDATA%\Orvane; a copy under Program
// Files is a portable copy whose folder cannot be written, so the same
// rule sends its saves there.
namespace orvane {

struct OptionsFolders {
    std::filesystem::path read;   // the folder LIT_OPTIONS reads
    std::filesystem::path write;  // the folder ECRIT_OPTIONS writes

    friend bool operator==(const OptionsFolders&, const OptionsFolders&) = default;
};

// The rule itself. `sharedFolder` is the administrator's folder a system
// install reads before the user's first save (empty: none). `userFolder`
// may be empty (no home known): a portable copy then uses its own folder
// for both, and a save there reports its failure; a system install then has
// no folder to write (an empty path), and its save fails.
OptionsFolders chooseOptionsFolders(ProgramPlace place, const std::filesystem::path& programFolder,
                                    bool programFolderWritable,
                                    const std::filesystem::path& userFolder, bool userFileExists,
                                    const std::filesystem::path& sharedFolder);

// The per-user folder: $XDG_CONFIG_HOME/orvane when that variable holds an
// absolute path, else $HOME/.config/orvane, else empty. Null means unset.
std::filesystem::path userConfigFolder(const char* xdgConfigHome, const char* home);

// What the choice takes from outside the program, gathered in one place so
// that tests can make it up.
struct OptionsEnvironment {
    std::filesystem::path installBinDir;  // where the build installs its programs
    const char* xdgConfigHome = nullptr;  // $XDG_CONFIG_HOME; null when unset
    const char* home = nullptr;           // $HOME, else the user's home from the system
    // Windows only: the user's roaming application data folder (%APPDATA%),
    // which then replaces the XDG folders. Empty elsewhere.
    std::filesystem::path appData;
    // The administrator's folder of a system install, for the letter head
    // common to all its users: the build's configured system configuration
    // folder followed by "orvane" (/etc/orvane for an install under /usr).
    // Empty on Windows, which has no system install.
    std::filesystem::path sharedFolder;

    // This process: the build's configured folder and its environment. The
    // texts belong to the process (the home from the password database only
    // until its next look-up): use the result at once.
    static OptionsEnvironment ofProcess();
};

// The per-user folder for `environment`: %APPDATA%\Orvane on Windows (empty
// when that folder is not absolute), else userConfigFolder.
std::filesystem::path userSettingsFolder(const OptionsEnvironment& environment);

class OptionsLocation {
public:
    // A portable copy uses `userFolder` only when `programFolderWritable` is
    // false; a system install always does, and reads `sharedFolder` until
    // the user's file exists.
    OptionsLocation(std::filesystem::path programFolder, bool programFolderWritable,
                    std::filesystem::path userFolder, ProgramPlace place = ProgramPlace::Portable,
                    std::filesystem::path sharedFolder = {});

    // Tells the place, probes the program folder and reads the environment.
    static OptionsLocation forProgramFolder(std::filesystem::path programFolder,
                                            const OptionsEnvironment& environment);
    static OptionsLocation forProgramFolder(std::filesystem::path programFolder);

    // The folders as of now: reading moves to the user folder once a save
    // has created the file there.
    OptionsFolders folders() const;

    const std::filesystem::path& programFolder() const { return programFolder_; }
    bool programFolderWritable() const { return programFolderWritable_; }
    const std::filesystem::path& userFolder() const { return userFolder_; }
    ProgramPlace place() const { return place_; }
    const std::filesystem::path& sharedFolder() const { return sharedFolder_; }

private:
    std::filesystem::path programFolder_;
    bool programFolderWritable_;
    std::filesystem::path userFolder_;
    ProgramPlace place_;
    std::filesystem::path sharedFolder_;
};

}  // namespace orvane
