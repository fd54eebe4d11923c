// Where the options file is read and written.

#include <gtest/gtest.h>

#include "settings/options_file.h"
#include "settings/options_location.h"
#include "settings/settings_session.h"
#include "settings_fixture.h"

namespace orvane::testing {
namespace {

struct ConfigHome {
    const char* name;
    const char* xdgConfigHome;
    const char* home;
    std::filesystem::path expected;
};

// POSIX paths: "/srv/cfg" is not absolute on Windows, whose folder is
// %APPDATA%\Orvane instead.
#ifndef _WIN32
class UserConfigFolder : public ::testing::TestWithParam<ConfigHome> {};

TEST_P(UserConfigFolder, FollowsTheEnvironment) {
    const ConfigHome& c = GetParam();
    EXPECT_EQ(userConfigFolder(c.xdgConfigHome, c.home), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UserConfigFolder,
    ::testing::Values(
        ConfigHome{"XdgFirst", "/srv/cfg", "/home/ana", "/srv/cfg/orvane"},
        ConfigHome{"HomeWithoutXdg", nullptr, "/home/ana", "/home/ana/.config/orvane"},
        ConfigHome{"RelativeXdgIgnored", "cfg", "/home/ana", "/home/ana/.config/orvane"},
        ConfigHome{"EmptyXdgIgnored", "", "/home/ana", "/home/ana/.config/orvane"},
        ConfigHome{"NeitherSet", nullptr, nullptr, ""}, ConfigHome{"EmptyHome", nullptr, "", ""}),
    [](const auto& row) { return std::string(row.param.name); });
#endif

constexpr ProgramPlace kPortable = ProgramPlace::Portable;
constexpr ProgramPlace kSystem = ProgramPlace::SystemInstall;

struct Placement {
    const char* name;
    ProgramPlace place;
    bool programWritable;
    std::filesystem::path userFolder;
    bool userFileExists;
    OptionsFolders expected;
};

class OptionsPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(OptionsPlacement, ChoosesReadAndWriteFolders) {
    const Placement& c = GetParam();
    EXPECT_EQ(chooseOptionsFolders(c.place, "/opt/orvane", c.programWritable, c.userFolder,
                                   c.userFileExists, "/etc/orvane"),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionsPlacement,
    ::testing::Values(
        Placement{"WritableProgramFolder",
                  kPortable,
                  true,
                  "/u/orvane",
                  true,
                  {"/opt/orvane", "/opt/orvane"}},
        Placement{"ReadOnlyBeforeFirstSave",
                  kPortable,
                  false,
                  "/u/orvane",
                  false,
                  {"/opt/orvane", "/u/orvane"}},
        Placement{"ReadOnlyAfterFirstSave",
                  kPortable,
                  false,
                  "/u/orvane",
                  true,
                  {"/u/orvane", "/u/orvane"}},
        Placement{
            "ReadOnlyWithoutHome", kPortable, false, "", false, {"/opt/orvane", "/opt/orvane"}},
        // Root can write the system's folder; it is still never written, nor
        // read: the administrator's common letter head is in /etc.
        Placement{"SystemWritableBeforeFirstSave",
                  kSystem,
                  true,
                  "/u/orvane",
                  false,
                  {"/etc/orvane", "/u/orvane"}},
        Placement{
            "SystemAfterFirstSave", kSystem, true, "/u/orvane", true, {"/u/orvane", "/u/orvane"}},
        Placement{"SystemWithoutHome", kSystem, true, "", false, {"/etc/orvane", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(OptionsLocation, ProbesTheProgramFolder) {
    TempFolder folder;
    const OptionsEnvironment environment{"/usr/bin", "/srv/cfg", "/home/ana", {}, {}};
    const OptionsLocation here = OptionsLocation::forProgramFolder(folder.path(), environment);
    EXPECT_EQ(here.place(), ProgramPlace::Portable);
    EXPECT_TRUE(here.programFolderWritable());
    EXPECT_EQ(here.folders(), (OptionsFolders{folder.path(), folder.path()}));
    EXPECT_FALSE(OptionsLocation::forProgramFolder(folder.path() / "absent", environment)
                     .programFolderWritable());
}

// The two kinds of copy, end to end on real folders: the same writable
// program folder keeps options.txt beside the program when it is a copy of
// its own; where the build installs, the file beside the program is not
// even read: the administrator's folder gives the letter head until the
// user's own is saved, and neither folder is ever written.
TEST(OptionsLocation, SystemInstallReadsTheAdministratorsFileNeverTheProgramFolder) {
    TempFolder program;
    TempFolder shared;
    TempFolder config;
    writeBytes(program.options(),
               "\"\",\"A COTE\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"300\"\r\n");
    writeBytes(shared.options(),
               "\"\",\"MARTIN\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"250\"\r\n");
    const std::string xdg = config.path().string();

    const OptionsLocation portable = OptionsLocation::forProgramFolder(
        program.path(), {"/usr/bin", xdg.c_str(), nullptr, {}, shared.path()});
    EXPECT_EQ(portable.place(), ProgramPlace::Portable);
    EXPECT_EQ(portable.folders(), (OptionsFolders{program.path(), program.path()}));

    const OptionsLocation installed = OptionsLocation::forProgramFolder(
        program.path(), {program.path(), xdg.c_str(), nullptr, {}, shared.path()});
    EXPECT_EQ(installed.place(), ProgramPlace::SystemInstall);
    EXPECT_FALSE(installed.programFolderWritable());
    EXPECT_EQ(installed.folders(), (OptionsFolders{shared.path(), config.path() / "orvane"}));

    SettingsSession session{installed};
    session.show();
    EXPECT_EQ(session.record().Nom, "MARTIN");
    session.setField(SettingsField::Nom, "DUPONT");
    ASSERT_TRUE(session.saveAndClose().ok());
    EXPECT_EQ(readBytes(config.path() / "orvane" / "options.txt"),
              "\"\",\"DUPONT\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"250\"\r\n");
    EXPECT_EQ(folderEntries(program.path()), std::vector<std::string>{"options.txt"});
    EXPECT_EQ(folderEntries(shared.path()), std::vector<std::string>{"options.txt"});
    EXPECT_EQ(readOptions(shared.path()).Nom, "MARTIN");
    EXPECT_EQ(session.current().Nom, "DUPONT");
}

// With no home at all, a system install still reads the administrator's
// file, and its save fails: never a file in the program's, the
// administrator's or the current folder.
TEST(OptionsLocation, SystemInstallWithoutHomeWritesNothing) {
    TempFolder program;
    TempFolder shared;
    writeBytes(shared.options(),
               "\"\",\"MARTIN\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"250\"\r\n");
    SettingsSession session{
        OptionsLocation(program.path(), true, {}, ProgramPlace::SystemInstall, shared.path())};
    session.show();
    EXPECT_EQ(session.record().Nom, "MARTIN");
    session.setField(SettingsField::Nom, "DUPONT");
    const OptionsWriteResult result = session.saveAndClose();
    EXPECT_EQ(result.status, OptionsWriteResult::Status::Failed);
    EXPECT_NE(saveFailureMessage(result).find("options.txt"), std::string::npos)
        << saveFailureMessage(result);
    EXPECT_TRUE(folderEntries(program.path()).empty());
    EXPECT_EQ(folderEntries(shared.path()), std::vector<std::string>{"options.txt"});
    EXPECT_EQ(readOptions(shared.path()).Nom, "MARTIN");
    EXPECT_FALSE(std::filesystem::exists("options.txt"));
}

// The build's own place for that file: the system's configuration folder
// of the prefix the build was configured with, never the programs' folder.
TEST(OptionsLocation, ProcessReadsTheConfiguredAdministratorsFolder) {
    const std::filesystem::path shared = OptionsEnvironment::ofProcess().sharedFolder;
#ifdef _WIN32
    EXPECT_TRUE(shared.empty());
#else
    EXPECT_TRUE(shared.is_absolute()) << shared;
    EXPECT_EQ(shared.filename(), "orvane");
    EXPECT_NE(shared, OptionsEnvironment::ofProcess().installBinDir);
#endif
}

}  // namespace
}  // namespace orvane::testing
