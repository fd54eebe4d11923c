#pragma once

#include <filesystem>

// Where "options.txt" lives. The program looks first in its own folder, as
// every earlier version did, so a file copied there keeps working. When the
// program cannot write there (a system-wide install), saving goes to the
// user's configuration folder for Orvane instead, and reading keeps using the
// program folder's file until that first save exists.
namespace orvane {

struct OptionsFolders {
    std::filesystem::path read;   // the folder LIT_OPTIONS reads
    std::filesystem::path write;  // the folder ECRIT_OPTIONS writes

    friend bool operator==(const OptionsFolders&, const OptionsFolders&) = default;
};

// The rule itself. `userFolder` may be empty (no home known): the program
// folder then serves for both, and a save there reports its failure.
OptionsFolders chooseOptionsFolders(const std::filesystem::path& programFolder,
                                    bool programFolderWritable,
                                    const std::filesystem::path& userFolder, bool userFileExists);

// The per-user folder: $XDG_CONFIG_HOME/orvane when that variable holds an
// absolute path, else $HOME/.config/orvane, else empty. Null means unset.
std::filesystem::path userConfigFolder(const char* xdgConfigHome, const char* home);

class OptionsLocation {
public:
    // `userFolder` is used only when `programFolderWritable` is false.
    OptionsLocation(std::filesystem::path programFolder, bool programFolderWritable,
                    std::filesystem::path userFolder);

    // Probes the program folder and reads the environment.
    static OptionsLocation forProgramFolder(std::filesystem::path programFolder);

    // The folders as of now: reading moves to the user folder once a save
    // has created the file there.
    OptionsFolders folders() const;

    const std::filesystem::path& programFolder() const { return programFolder_; }
    bool programFolderWritable() const { return programFolderWritable_; }
    const std::filesystem::path& userFolder() const { return userFolder_; }

private:
    std::filesystem::path programFolder_;
    bool programFolderWritable_;
    std::filesystem::path userFolder_;
};

}  // namespace orvane
