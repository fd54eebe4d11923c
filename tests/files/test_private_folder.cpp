// The user's own folders for the settings: made for their owner alone,
// whatever the umask, and never where another user's link points.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "../umask.h"
#include "file_fixture.h"
#include "files/file_errors.h"
#include "files/private_folder.h"

namespace orvane::testing {
namespace {

mode_t modeOf(const std::filesystem::path& file) { return statOf(file).st_mode & 07777; }

// Every folder made is 0700, the missing parent included; one that exists
// keeps its mode.
TEST(PrivateFolders, AreMadeForTheirOwnerOnlyWhateverTheUmask) {
    for (const mode_t mask : {022u, 0u, 0277u}) {
        ScratchFolder folder;
        ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
        const Umask umask(mask);
        ASSERT_FALSE(createPrivateFolders(folder / ".config/orvane"));
        EXPECT_EQ(modeOf(folder / ".config"), 0700u) << std::oct << mask;
        EXPECT_EQ(modeOf(folder / ".config/orvane"), 0700u) << std::oct << mask;
        EXPECT_EQ(modeOf(folder.path()), 0755u) << std::oct << mask;

        ASSERT_EQ(::chmod((folder / ".config").c_str(), 0755), 0);
        ASSERT_FALSE(createPrivateFolders(folder / ".config/orvane"));
        EXPECT_EQ(modeOf(folder / ".config"), 0755u);
    }
}

TEST(PrivateFolders, AFileOnTheWayIsNoFolder) {
    ScratchFolder folder;
    put(folder / ".config", "");
    EXPECT_EQ(createPrivateFolders(folder / ".config/orvane"), std::errc::not_a_directory);
}

// Root given a user's HOME (sudo -E) must not make a folder where that
// user's link points, here a folder only root may write.
TEST(PrivateFolders, AreNotMadeThroughAnotherUsersLink) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder / "home" / "reserve_a_root");
    if (!linkOf(kOtherUser, "reserve_a_root", folder / "home/.config")) {
        GTEST_SKIP() << "only root may give a link to another user";
    }
    EXPECT_EQ(createPrivateFolders(folder / "home/.config/orvane"), FileError::ForeignLink);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "home/reserve_a_root"));
}

}  // namespace
}  // namespace orvane::testing
