// How the program tells a system install from a portable copy, and where
// that puts the help document.

#include <gtest/gtest.h>

#include "settings/program_place.h"
#include "settings_fixture.h"

namespace orvane::testing {
namespace {

struct PlaceCase {
    const char* name;
    const char* programFolder;
    const char* installBinDir;
    ProgramPlace expected;
};

class ProgramPlaceTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ProgramPlaceTable, TellsSystemFromPortable) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(programPlace(c.programFolder, c.installBinDir), c.expected);
}

constexpr ProgramPlace kPortable = ProgramPlace::Portable;
constexpr ProgramPlace kSystem = ProgramPlace::SystemInstall;

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramPlaceTable,
    ::testing::Values(
        PlaceCase{"DebianPackage", "/usr/bin", "/usr/bin", kSystem},
        PlaceCase{"DefaultCmakeInstall", "/usr/local/bin", "/usr/local/bin", kSystem},
        // /usr is the system's whatever the build was configured for.
        PlaceCase{"CopiedIntoUsr", "/usr/bin", "/usr/local/bin", kSystem},
        PlaceCase{"TrailingSeparator", "/usr/bin/", "/usr/local/bin", kSystem},
        PlaceCase{"ConfiguredOptPrefix", "/opt/orvane/bin", "/opt/orvane/bin", kSystem},
        PlaceCase{"DotDotInFolder", "/opt/orvane/lib/../bin", "/opt/orvane/bin", kSystem},
        PlaceCase{"InstalledElsewhere", "/opt/orvane/bin", "/usr/local/bin", kPortable},
        PlaceCase{"BuildFolder", "/home/ana/orvane/build/app", "/usr/local/bin", kPortable},
        PlaceCase{"UsrIsAWholeName", "/usrlocal/bin", "/usr/local/bin", kPortable},
        PlaceCase{"UsrDeeper", "/home/usr/bin", "/usr/local/bin", kPortable},
        PlaceCase{"RelativeConfiguredFolder", "/srv/bin", "bin", kPortable},
        PlaceCase{"NoConfiguredFolder", "/srv/bin", "", kPortable},
        PlaceCase{"UnknownFolder", "", "/usr/bin", kPortable}),
    [](const auto& row) { return std::string(row.param.name); });

// A link to the configured folder is that folder, as /bin is /usr/bin on a
// merged-/usr system.
TEST(ProgramPlace, FollowsSymbolicLinks) {
    TempFolder root;
    std::filesystem::create_directory(root.path() / "bin");
    std::filesystem::create_directory_symlink(root.path() / "bin", root.path() / "link");
    EXPECT_EQ(programPlace(root.path() / "link", root.path() / "bin"), kSystem);
    EXPECT_EQ(programPlace(root.path(), root.path() / "bin"), kPortable);
}

TEST(HelpFileLocation, BesideTheProgramFirstThenTheDataFolders) {
    TempFolder prefix;
    TempFolder configured;
    const std::filesystem::path program = prefix.path() / "bin";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(prefix.path() / "share" / "orvane");
    // As the program sees them: its own prefix's, then the configured one.
    const std::filesystem::path data[] = {program / ".." / "share" / "orvane", configured.path()};
    const std::filesystem::path beside = program / "QUILLON.html";
    const std::filesystem::path moved = prefix.path() / "share" / "orvane" / "QUILLON.html";
    const std::filesystem::path shared = configured.path() / "QUILLON.html";
    const auto find = [&](ProgramPlace place) {
        return helpFileLocation(place, program, data, "QUILLON.html");
    };

    // None: where it belongs for the place, so a message names it.
    EXPECT_EQ(find(kPortable), beside);
    EXPECT_EQ(find(kSystem), moved);
    EXPECT_EQ(helpFileLocation(kSystem, program, {}, "QUILLON.html"), beside);

    writeBytes(shared, "<html></html>");
    EXPECT_EQ(find(kPortable), shared);
    writeBytes(moved, "<html></html>");
    EXPECT_EQ(find(kPortable), moved);
    EXPECT_EQ(find(kSystem), moved);

    // A folder of that name is not the document.
    std::filesystem::create_directory(beside);
    EXPECT_EQ(find(kSystem), moved);
    std::filesystem::remove(beside);

    writeBytes(beside, "<html></html>");
    EXPECT_EQ(find(kSystem), beside);
}

}  // namespace
}  // namespace orvane::testing
