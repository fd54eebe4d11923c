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
#include "../umask.h"
#include "file_fixture.h"
#include "files/file_errors.h"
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

// Nothing is ever written into a device or a pipe, not even through a link
// of the user's own: a save under root through a link to a disk would write
// the options over its first sector. A pipe nobody reads is refused at
// once too. The devices are made in the scratch folder (a copy of
// /dev/null, of /dev/full, and a block device no driver serves), so that a
// fault here never reaches the system's own.
TEST(ReplaceFile, DevicesAndPipesGetNothing) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "tube").c_str(), 0600), 0);
    std::filesystem::create_symlink("tube", folder / "vers_tube");
    EXPECT_EQ(replaceFile(folder / "tube", kNew), FileError::NotRegularFile);
    EXPECT_EQ(replaceFile(folder / "vers_tube", kNew), FileError::NotRegularFile);
    EXPECT_TRUE(S_ISFIFO(statOf(folder / "tube").st_mode));

    if (::mknod((folder / "nul").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod((folder / "plein").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0 ||
        ::mknod((folder / "disque").c_str(), S_IFBLK | 0600, makedev(240, 0)) != 0) {
        GTEST_SKIP() << "no device nodes may be made here";
    }
    std::filesystem::create_symlink("disque", folder / "options.txt");
    for (const char* name : {"nul", "plein", "disque", "options.txt"}) {
        EXPECT_EQ(replaceFile(folder / name, kNew), FileError::NotRegularFile) << name;
    }
    EXPECT_TRUE(S_ISCHR(statOf(folder / "nul").st_mode));
    EXPECT_TRUE(S_ISBLK(statOf(folder / "disque").st_mode));
    EXPECT_EQ(folder.entries(),
              (Names{"disque", "nul", "options.txt", "plein", "tube", "vers_tube"}));
}

// A link another user made is never followed, wherever it lies and
// whatever it leads to: in a folder all may write (as /tmp) it would send
// the letter into that user's file, readable by them; in the user's own
// folder, followed by root (a save under sudo with the user's HOME), it
// would replace a file only root may write. Nothing is written anywhere.
TEST(ReplaceFile, NeverFollowsAnotherUsersLink) {
    ScratchFolder folder;
    makeStickyFolder(folder / "partage");
    std::filesystem::create_directory(folder / "chez_lui");
    put(folder / "chez_lui/lettre.pdf", kOld);
    put(folder / "reserve_a_root", kOld);
    if (!linkOf(kOtherUser, folder / "chez_lui/lettre.pdf", folder / "partage/lettre.pdf")) {
        GTEST_SKIP() << "only root may give a link to another user";
    }
    ASSERT_TRUE(linkOf(kOtherUser, "../reserve_a_root", folder / "chez_lui/options.txt"));
    ASSERT_EQ(::chown((folder / "chez_lui").c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_TRUE(linkOf(kOtherUser, folder / "chez_lui", folder / "partage/dossier"));
    // The user's own link, leading to the other's: the chain is refused too.
    std::filesystem::create_symlink("lettre.pdf", folder / "partage/mien.pdf");

    for (const char* name :
         {"partage/lettre.pdf", "chez_lui/options.txt", "partage/dossier/lettre.pdf",
          "partage/dossier/nouvelle.pdf", "partage/mien.pdf"}) {
        EXPECT_EQ(replaceFile(folder / name, kNew), FileError::ForeignLink) << name;
    }
    EXPECT_EQ(contentOf(folder / "chez_lui/lettre.pdf"), kOld);
    EXPECT_EQ(contentOf(folder / "reserve_a_root"), kOld);
    EXPECT_EQ(folder.entries(), (Names{"chez_lui", "partage", "reserve_a_root"}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "partage/lettre.pdf"));
}

// In a sticky folder a user may not replace another's file; root could,
// and the file would keep its owner: the patient's letter would become
// theirs. So root is refused too, unless the file is the folder owner's.
TEST(ReplaceFile, LeavesAnotherUsersFileInAStickyFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may replace another user's file there";
    ScratchFolder folder;
    makeStickyFolder(folder / "partage");
    put(folder / "partage/lettre.pdf", kOld);
    ASSERT_EQ(::chown((folder / "partage/lettre.pdf").c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_EQ(replaceFile(folder / "partage/lettre.pdf", kNew), std::errc::permission_denied);
    EXPECT_EQ(contentOf(folder / "partage/lettre.pdf"), kOld);

    ASSERT_EQ(::chown((folder / "partage").c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_FALSE(replaceFile(folder / "partage/lettre.pdf", kNew));
    EXPECT_EQ(contentOf(folder / "partage/lettre.pdf"), kNew);
}

// A file the save creates gets the access asked for, whatever the umask;
// one that exists keeps its own permissions either way.
TEST(ReplaceFile, NewFileGetsTheAccessAskedFor) {
    for (const mode_t mask : {022u, 0u, 0277u}) {
        ScratchFolder folder;
        const Umask umask(mask);
        ASSERT_FALSE(replaceFile(folder / "options.txt", kNew, NewFileAccess::OwnerOnly));
        EXPECT_EQ(statOf(folder / "options.txt").st_mode & 07777, 0600u) << std::oct << mask;
        ASSERT_FALSE(replaceFile(folder / "lettre.pdf", kNew));
        EXPECT_EQ(statOf(folder / "lettre.pdf").st_mode & 07777, 0666u & ~mask) << std::oct << mask;

        put(folder / "ancien.txt", kOld);
        ASSERT_EQ(::chmod((folder / "ancien.txt").c_str(), 0644), 0);
        ASSERT_FALSE(replaceFile(folder / "ancien.txt", kNew, NewFileAccess::OwnerOnly));
        EXPECT_EQ(statOf(folder / "ancien.txt").st_mode & 07777, 0644u) << std::oct << mask;
    }
}

}  // namespace
}  // namespace orvane::testing
