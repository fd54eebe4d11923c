// The walk that finds the file a save replaces: it follows the user's own
// links, in the folders and as the name, as the system would reach the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "file_fixture.h"
#include "files/own_links.h"

namespace orvane::testing {
namespace {

TEST(ResolveThroughOwnLinks, ReachesWhatTheSystemReaches) {
    ScratchFolder folder;
    const std::filesystem::path base = folder.path();
    std::filesystem::create_directories(base / "reel/sous");
    put(base / "reel/sous/f.txt", "x");
    std::filesystem::create_symlink("reel", base / "vers_reel");
    std::filesystem::create_symlink(base / "reel", base / "absolu");
    std::filesystem::create_symlink("../sous/f.txt", base / "reel/sous/remonte");
    std::filesystem::create_symlink("absent/g.txt", base / "reel/pendant");
    const struct {
        std::filesystem::path file;
        std::filesystem::path expected;
    } cases[] = {
        {base / "vers_reel/sous/f.txt", base / "reel/sous/f.txt"},
        {base / "absolu/sous/remonte", base / "reel/sous/f.txt"},
        // ".." after a link is the parent of where the link leads.
        {base / "vers_reel/sous/../../reel/./sous/f.txt", base / "reel/sous/f.txt"},
        // A link to nothing gives the name a save creates.
        {base / "vers_reel/pendant", base / "reel/absent/g.txt"},
        // Past a missing name the rest is kept, for the system to refuse.
        {base / "vers_reel/absent/../f.txt", base / "reel/absent/../f.txt"},
    };
    for (const auto& [file, expected] : cases) {
        std::filesystem::path resolved;
        EXPECT_FALSE(resolveThroughOwnLinks(file, resolved)) << file;
        EXPECT_EQ(resolved, expected) << file;
    }
    std::filesystem::path resolved;
    EXPECT_EQ(resolveThroughOwnLinks("", resolved), std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace orvane::testing
