// The copy kept before a file is replaced: every byte, private, made once,
// and never written through whatever else stands at its name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../file_size_limit.h"
#include "../umask.h"
#include "file_fixture.h"
#include "files/copy_once.h"
#include "files/file_errors.h"

namespace orvane::testing {
namespace {

using Names = std::vector<std::string>;

// Every byte value, CR LF and a NUL included: a copy is bytes, not text.
std::string everyByte() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<char>(value));
    return bytes + "\r\n" + std::string(100000, '\xE9');
}

struct ModeCase {
    mode_t original;
    mode_t copy;
};

// The copy gets the owner's reading and writing bits of the original and
// nothing else, even when the umask would allow more.
TEST(CopyOnce, KeepsEveryByteAndNarrowsThePermissionsToTheOwner) {
    const Umask open(0);
    for (const ModeCase c : {ModeCase{0644, 0600}, ModeCase{0666, 0600}, ModeCase{0640, 0600},
                             ModeCase{0600, 0600}, ModeCase{0400, 0400}, ModeCase{04755, 0600}}) {
        ScratchFolder folder;
        put(folder / "options.txt", everyByte());
        ASSERT_EQ(::chmod((folder / "options.txt").c_str(), c.original), 0);
        ASSERT_FALSE(copyOnce(folder / "options.txt", folder / "options.txt.orig"));
        EXPECT_EQ(contentOf(folder / "options.txt.orig"), everyByte());
        EXPECT_EQ(statOf(folder / "options.txt.orig").st_mode & 07777, c.copy)
            << std::oct << c.original;
        EXPECT_EQ(contentOf(folder / "options.txt"), everyByte());
    }
}

TEST(CopyOnce, KeepsTheOwnerWherePermitted) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    ScratchFolder folder;
    put(folder / "options.txt", "x");
    ASSERT_EQ(::chown((folder / "options.txt").c_str(), 1234, 5678), 0);
    ASSERT_FALSE(copyOnce(folder / "options.txt", folder / "options.txt.orig"));
    EXPECT_EQ(statOf(folder / "options.txt.orig").st_uid, 1234u);
    EXPECT_EQ(statOf(folder / "options.txt.orig").st_gid, 5678u);
}

// A copy made by an earlier save is the first original: it stays, whatever
// the file holds now, and its permissions stay too.
TEST(CopyOnce, AnEarlierCopyStaysAsItIs) {
    ScratchFolder folder;
    put(folder / "options.txt", "maintenant");
    put(folder / "options.txt.orig", "autrefois");
    ASSERT_EQ(::chmod((folder / "options.txt.orig").c_str(), 0640), 0);
    EXPECT_FALSE(copyOnce(folder / "options.txt", folder / "options.txt.orig"));
    EXPECT_EQ(contentOf(folder / "options.txt.orig"), "autrefois");
    EXPECT_EQ(statOf(folder / "options.txt.orig").st_mode & 07777, 0640u);
}

// Something planted at the copy's name is neither followed nor replaced:
// the copy cannot be made, so the caller must not replace the original.
TEST(CopyOnce, NeverWritesThroughWhatStandsAtTheCopysName) {
    ScratchFolder folder;
    put(folder / "options.txt", "original");
    put(folder / "ailleurs.txt", "autre");

    std::filesystem::create_symlink("ailleurs.txt", folder / "lien.orig");
    EXPECT_EQ(copyOnce(folder / "options.txt", folder / "lien.orig"), std::errc::file_exists);
    EXPECT_EQ(contentOf(folder / "ailleurs.txt"), "autre");

    std::filesystem::create_symlink("absent.txt", folder / "pendant.orig");
    EXPECT_EQ(copyOnce(folder / "options.txt", folder / "pendant.orig"), std::errc::file_exists);

    std::filesystem::create_directory(folder / "dossier.orig");
    EXPECT_EQ(copyOnce(folder / "options.txt", folder / "dossier.orig"), std::errc::is_a_directory);

    EXPECT_EQ(folder.entries(),
              (Names{"ailleurs.txt", "dossier.orig", "lien.orig", "options.txt", "pendant.orig"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "dossier.orig"));
}

TEST(CopyOnce, MissingOriginalHasNothingToKeep) {
    ScratchFolder folder;
    EXPECT_FALSE(copyOnce(folder / "options.txt", folder / "options.txt.orig"));
    EXPECT_TRUE(folder.entries().empty());
}

// A write stopped part way (a full disk) leaves no copy that a later save
// would take for a complete one.
TEST(CopyOnce, CopyStoppedPartWayLeavesNone) {
    ScratchFolder folder;
    put(folder / "options.txt", everyByte());
    std::error_code error;
    {
        const FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.active());
        error = copyOnce(folder / "options.txt", folder / "options.txt.orig");
    }
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(folder.entries(), Names{"options.txt"});
    EXPECT_EQ(contentOf(folder / "options.txt"), everyByte());
}

// A save killed while it copies, at any moment, leaves no copy or a whole
// one: a partial copy would pass for the earlier one at the next save, which
// would then replace the original. What the killed copy left is removed by
// the next one, which is then complete.
TEST(CopyOnce, CopyKilledAtAnyMomentLeavesNoPartialCopy) {
    ScratchFolder folder;
    const std::string original = everyByte() + std::string(8 * 1024 * 1024, 'x');
    put(folder / "options.txt", original);
    std::mt19937 random(20261214);
    int killedBeforeTheName = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::filesystem::remove(folder / "options.txt.orig");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            copyOnce(folder / "options.txt", folder / "options.txt.orig");
            ::_exit(0);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (std::filesystem::exists(folder / "options.txt.orig")) {
            const std::string copy = contentOf(folder / "options.txt.orig");
            ASSERT_TRUE(copy == original) << "a copy of " << copy.size() << " bytes of "
                                          << original.size() << ", attempt " << attempt;
        } else {
            ++killedBeforeTheName;
        }
    }
    EXPECT_GT(killedBeforeTheName, 0) << "no copy was ever killed part way";
    std::filesystem::remove(folder / "options.txt.orig");
    ASSERT_FALSE(copyOnce(folder / "options.txt", folder / "options.txt.orig"));
    EXPECT_TRUE(contentOf(folder / "options.txt.orig") == original);
    EXPECT_EQ(folder.entries(), (Names{"options.txt", "options.txt.orig"}));
}

TEST(CopyOnce, OriginalThatIsNoFileIsRefused) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "tube").c_str(), 0600), 0);
    EXPECT_EQ(copyOnce(folder / "tube", folder / "tube.orig"), FileError::NotRegularFile);
    std::filesystem::create_directory(folder / "dossier");
    EXPECT_EQ(copyOnce(folder / "dossier", folder / "dossier.orig"), std::errc::is_a_directory);
    EXPECT_EQ(folder.entries(), (Names{"dossier", "tube"}));
}

// The copy is made only of what the save that follows may replace: a link
// of another user is refused before a byte of its target is copied.
TEST(CopyOnce, OriginalThroughAnotherUsersLinkIsRefused) {
    ScratchFolder folder;
    put(folder / "reserve_a_root", "secret");
    if (!linkOf(kOtherUser, "reserve_a_root", folder / "options.txt")) {
        GTEST_SKIP() << "only root may give a link to another user";
    }
    EXPECT_EQ(copyOnce(folder / "options.txt", folder / "options.txt.orig"),
              FileError::ForeignLink);
    EXPECT_EQ(folder.entries(), (Names{"options.txt", "reserve_a_root"}));
}

}  // namespace
}  // namespace orvane::testing
