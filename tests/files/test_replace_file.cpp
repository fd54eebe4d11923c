#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../file_size_limit.h"
#include "file_fixture.h"
#include "files/replace_file.h"

namespace orvane::testing {
namespace {

using Names = std::vector<std::string>;

constexpr std::string_view kOld =
    "\"\",\"ANCIEN\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n";
constexpr std::string_view kNew =
    "\"\",\"NOUVEAU\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"250\"\r\n";

// Replaces `file` under a file-size limit of `limit` bytes, which stops the
// write part way as a full disk does.
std::error_code replaceUnderSizeLimit(const std::filesystem::path& file, std::string_view bytes,
                                      rlim_t limit) {
    const FileSizeLimit sizeLimit(limit);
    EXPECT_TRUE(sizeLimit.active());
    return replaceFile(file, bytes);
}

TEST(ReplaceFile, WriteStoppedPartWayLeavesTheOldFileOrNone) {
    ScratchFolder folder;
    put(folder / "options.txt", kOld);
    const std::string big(4096, 'x');
    EXPECT_EQ(replaceUnderSizeLimit(folder / "options.txt", big, 1000), std::errc::file_too_large);
    EXPECT_EQ(contentOf(folder / "options.txt"), kOld);
    EXPECT_EQ(replaceUnderSizeLimit(folder / "nouveau.pdf", big, 1000), std::errc::file_too_large);
    EXPECT_EQ(folder.entries(), Names{"options.txt"});
}

// The link stays a link and its final target gets the bytes, whether the
// link is relative or absolute, goes through another link, or points to a
// file that does not exist yet.
TEST(ReplaceFile, WritesThroughSymbolicLinks) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "reel");
    put(folder / "reel/options.txt", kOld);
    std::filesystem::create_symlink("reel/options.txt", folder / "relatif.txt");
    std::filesystem::create_symlink(folder / "relatif.txt", folder / "chaine.txt");
    std::filesystem::create_symlink("reel/a_venir.txt", folder / "pendant.txt");

    ASSERT_FALSE(replaceFile(folder / "chaine.txt", kNew));
    EXPECT_EQ(contentOf(folder / "reel/options.txt"), kNew);
    ASSERT_FALSE(replaceFile(folder / "pendant.txt", kOld));
    EXPECT_EQ(contentOf(folder / "reel/a_venir.txt"), kOld);

    for (const char* link : {"relatif.txt", "chaine.txt", "pendant.txt"}) {
        EXPECT_TRUE(std::filesystem::is_symlink(folder / link)) << link;
    }
    EXPECT_EQ(folder.entries(), (Names{"chaine.txt", "pendant.txt", "reel", "relatif.txt"}));
}

TEST(ReplaceFile, LinkLoopIsReportedAndChangesNothing) {
    ScratchFolder folder;
    std::filesystem::create_symlink("b.txt", folder / "a.txt");
    std::filesystem::create_symlink("a.txt", folder / "b.txt");
    EXPECT_EQ(replaceFile(folder / "a.txt", kNew), std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(folder.entries(), (Names{"a.txt", "b.txt"}));
}

TEST(ReplaceFile, KeepsTheModeOfTheReplacedFile) {
    ScratchFolder folder;
    for (const mode_t mode : {0600u, 0640u, 0444u, 0664u}) {
        put(folder / "options.txt", kOld);
        ASSERT_EQ(::chmod((folder / "options.txt").c_str(), mode), 0);
        ASSERT_FALSE(replaceFile(folder / "options.txt", kNew));
        EXPECT_EQ(statOf(folder / "options.txt").st_mode & 07777, mode) << std::oct << mode;
    }
}

TEST(ReplaceFile, KeepsTheOwnerWherePermitted) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    ScratchFolder folder;
    put(folder / "options.txt", kOld);
    ASSERT_EQ(::chown((folder / "options.txt").c_str(), 1234, 5678), 0);
    ASSERT_FALSE(replaceFile(folder / "options.txt", kNew));
    EXPECT_EQ(statOf(folder / "options.txt").st_uid, 1234u);
    EXPECT_EQ(statOf(folder / "options.txt").st_gid, 5678u);
}

// A save killed before its rename leaves its temporary file; the next save
// removes such files, and only those: not one a running save holds, not a
// name of another pattern or of another file.
TEST(ReplaceFile, RemovesTemporaryFilesOfKilledSavesOnly) {
    ScratchFolder folder;
    put(folder / "options.txt", kOld);
    const Names kept{"autre.txt.0123abcd.tmp",
                     "options.txt",
                     "options.txt.0123ABCD.tmp",
                     "options.txt.0123abc.tmp",
                     "options.txt.0123abcde.tmp",
                     "options.txt.cafe0001.tmp",
                     "options.txt.tmp"};
    for (const std::string& name : kept) {
        if (name != "options.txt") put(folder / name, "x");
    }
    put(folder / "options.txt.0123abcd.tmp", "reste d'un enregistrement interrompu");
    put(folder / "options.txt.ffffffff.tmp", "");
    // A save still writing holds a lock on its file.
    const int running = ::open((folder / "options.txt.cafe0001.tmp").c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    ASSERT_FALSE(replaceFile(folder / "options.txt", kNew));
    ::close(running);
    EXPECT_EQ(folder.entries(), kept);
    EXPECT_EQ(contentOf(folder / "options.txt"), kNew);
}

// A device or a pipe is written in place: renaming over it would replace
// the device node itself, and it holds no content a failed write could
// lose. A pipe nobody reads refuses at once instead of blocking. The devices
// are copies of /dev/null and /dev/full made in the scratch folder, so that
// a fault here never replaces the system's own.
TEST(ReplaceFile, DevicesAndPipesAreWrittenInPlace) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "tube").c_str(), 0600), 0);
    EXPECT_EQ(replaceFile(folder / "tube", kNew), std::errc::no_such_device_or_address);
    EXPECT_TRUE(S_ISFIFO(statOf(folder / "tube").st_mode));

    if (::mknod((folder / "nul").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod((folder / "plein").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "no device nodes may be made here";
    }
    EXPECT_FALSE(replaceFile(folder / "nul", kNew));
    EXPECT_EQ(replaceFile(folder / "plein", kNew), std::errc::no_space_on_device);
    EXPECT_TRUE(S_ISCHR(statOf(folder / "nul").st_mode));
    EXPECT_TRUE(S_ISCHR(statOf(folder / "plein").st_mode));
    EXPECT_EQ(folder.entries(), (Names{"nul", "plein", "tube"}));
}

}  // namespace
}  // namespace orvane::testing
