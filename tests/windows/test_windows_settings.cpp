// The practitioner's settings on Windows: the per-user folder, the probe of
// the program folder, and options.txt in a folder named with accents, byte
// for byte as on Linux.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "files/utf8_path.h"
#include "files/writable_folder.h"
#include "settings/options_file.h"
#include "settings/options_location.h"

namespace orvane::testing {
namespace {

class AccentedFolder {
public:
    AccentedFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                pathFromUtf8("Cabinet Élise " + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~AccentedFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    AccentedFolder(const AccentedFolder&) = delete;
    AccentedFolder& operator=(const AccentedFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WindowsSettingsFolder, IsAppDataOrvane) {
    OptionsEnvironment environment{};
    environment.appData = "C:\\Users\\ana\\AppData\\Roaming";
    EXPECT_EQ(userSettingsFolder(environment), "C:\\Users\\ana\\AppData\\Roaming\\Orvane");
    environment.appData = "Roaming";
    EXPECT_EQ(userSettingsFolder(environment), "") << "a relative folder is no folder";
    environment.appData.clear();
    environment.xdgConfigHome = "C:\\cfg";
    EXPECT_EQ(userSettingsFolder(environment), "C:\\cfg\\orvane") << "no APPDATA: the XDG rule";

    const OptionsEnvironment process = OptionsEnvironment::ofProcess();
    EXPECT_TRUE(process.appData.is_absolute()) << utf8FromPath(process.appData);
}

TEST(WindowsSettingsFolder, ProbeOfTheProgramFolderLeavesNothing) {
    AccentedFolder folder;
    EXPECT_TRUE(isWritableFolder(folder.path()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_FALSE(isWritableFolder(folder.path() / "absent"));
    std::ofstream(folder.path() / "fichier.txt") << "x";
    EXPECT_FALSE(isWritableFolder(folder.path() / "fichier.txt"));
}

// The same bytes as the Linux build writes: Windows-1252, CR LF, and the
// 37-byte empty record.
TEST(WindowsOptionsFile, SameBytesInAFolderNamedWithAccents) {
    AccentedFolder folder;
    const std::filesystem::path file = folder.path() / "options.txt";
    ASSERT_TRUE(writeOptions(folder.path(), {}).ok());
    EXPECT_EQ(contentOf(file), "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n");

    PractitionerSettings record;
    record.Prenom = "Élise";
    record.Etablissement = "Clinique Sœur Françoise";
    record.Telephone = "Tarif 25 €";
    ASSERT_TRUE(writeOptions(folder.path(), record).ok());
    EXPECT_EQ(contentOf(file),
              "\"\",\"\",\"\xC9lise\",\"\",\"Clinique S\x9Cur Fran\xE7oise\",\"\",\"\",\"\",\"\","
              "\"Tarif 25 \x80\",\"200\"\r\n");
    EXPECT_EQ(readOptions(folder.path()), record);
}

TEST(WindowsOptionsFile, FailedSaveNamesTheFolderInUtf8) {
    AccentedFolder folder;
    const OptionsWriteResult result = writeOptions(folder.path() / pathFromUtf8("absent é"), {});
    EXPECT_FALSE(result.ok());
    EXPECT_NE(saveFailureMessage(result).find("absent é\\options.txt » : le dossier n'existe pas"),
              std::string::npos)
        << saveFailureMessage(result);
}

}  // namespace
}  // namespace orvane::testing
