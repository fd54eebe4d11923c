// Where the options file is read and written.

#include <gtest/gtest.h>

#include "settings/options_location.h"
#include "settings_fixture.h"

namespace orvane::testing {
namespace {

struct ConfigHome {
    const char* name;
    const char* xdgConfigHome;
    const char* home;
    std::filesystem::path expected;
};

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

struct Placement {
    const char* name;
    bool programWritable;
    std::filesystem::path userFolder;
    bool userFileExists;
    OptionsFolders expected;
};

class OptionsPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(OptionsPlacement, ChoosesReadAndWriteFolders) {
    const Placement& c = GetParam();
    EXPECT_EQ(
        chooseOptionsFolders("/opt/orvane", c.programWritable, c.userFolder, c.userFileExists),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionsPlacement,
    ::testing::Values(
        Placement{"WritableProgramFolder", true, "/u/orvane", true, {"/opt/orvane", "/opt/orvane"}},
        Placement{
            "ReadOnlyBeforeFirstSave", false, "/u/orvane", false, {"/opt/orvane", "/u/orvane"}},
        Placement{"ReadOnlyAfterFirstSave", false, "/u/orvane", true, {"/u/orvane", "/u/orvane"}},
        Placement{"ReadOnlyWithoutHome", false, "", false, {"/opt/orvane", "/opt/orvane"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(OptionsLocation, ProbesTheProgramFolder) {
    TempFolder folder;
    const OptionsLocation here = OptionsLocation::forProgramFolder(folder.path());
    EXPECT_TRUE(here.programFolderWritable());
    EXPECT_EQ(here.folders(), (OptionsFolders{folder.path(), folder.path()}));
    EXPECT_FALSE(
        OptionsLocation::forProgramFolder(folder.path() / "absent").programFolderWritable());
}

}  // namespace
}  // namespace orvane::testing
