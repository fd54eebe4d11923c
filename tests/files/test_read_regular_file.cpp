#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "file_fixture.h"
#include "files/file_errors.h"
#include "files/read_regular_file.h"

namespace orvane::testing {
namespace {

constexpr std::size_t kLimit = 1 << 20;

TEST(ReadRegularFile, ReadsARegularFileAndOneBehindALink) {
    ScratchFolder folder;
    const std::string bytes = std::string("\"\",\"MARTIN\"\r\n") + std::string(100000, 'x');
    put(folder / "options.txt", bytes);
    std::filesystem::create_symlink("options.txt", folder / "lien.txt");
    for (const char* name : {"options.txt", "lien.txt"}) {
        std::string read = "left over";
        EXPECT_FALSE(readRegularFile(folder / name, kLimit, read)) << name;
        EXPECT_EQ(read, bytes) << name;
    }
}

// Each refusal comes at once, before a byte is read: a pipe with no writer
// does not wait, /dev/zero does not fill the memory.
TEST(ReadRegularFile, RefusesWhatIsNotARegularFile) {
    const std::error_condition kNotRegular(static_cast<int>(FileError::NotRegularFile),
                                           fileErrorCategory());
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "tube").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "dossier");
    const struct {
        std::filesystem::path file;
        std::error_condition expected;
    } cases[] = {
        {folder / "tube", kNotRegular},
        {"/dev/zero", kNotRegular},
        {folder / "dossier", std::errc::is_a_directory},
        {folder / "absent.txt", std::errc::no_such_file_or_directory},
    };
    for (const auto& [file, expected] : cases) {
        std::string read = "left over";
        EXPECT_EQ(readRegularFile(file, kLimit, read), expected) << file;
        EXPECT_EQ(read, "") << file;
    }
}

// What root reads through a user's link (a settings file linked to
// /etc/shadow) could end up in a letter that user reads: only the reader's
// own links, and root's, are followed.
TEST(ReadRegularFile, RefusesAnotherUsersLink) {
    ScratchFolder folder;
    put(folder / "reserve_a_root", "secret");
    if (!linkOf(kOtherUser, "reserve_a_root", folder / "options.txt")) {
        GTEST_SKIP() << "only root may give a link to another user";
    }
    std::string read = "left over";
    EXPECT_EQ(readRegularFile(folder / "options.txt", kLimit, read),
              std::error_condition(static_cast<int>(FileError::ForeignLink), fileErrorCategory()));
    EXPECT_EQ(read, "");
}

// A file larger than the limit is refused, at once when its size says so:
// 50 GB that take no room on the disk would exhaust the memory. A file of
// /proc says 0 and never ends: its reading stops just past the limit.
TEST(ReadRegularFile, RefusesWhatPassesTheLimit) {
    const std::error_condition kTooLarge(static_cast<int>(FileError::TooLarge),
                                         fileErrorCategory());
    ScratchFolder folder;
    put(folder / "juste.txt", std::string(1000, 'x'));
    put(folder / "trop.txt", std::string(1001, 'x'));
    put(folder / "creux.txt", "");
    std::filesystem::resize_file(folder / "creux.txt", std::uintmax_t{50} << 30);
    std::string read = "left over";
    EXPECT_FALSE(readRegularFile(folder / "juste.txt", 1000, read));
    EXPECT_EQ(read, std::string(1000, 'x'));
    for (const std::filesystem::path& file :
         {folder / "trop.txt", folder / "creux.txt", std::filesystem::path("/proc/self/pagemap")}) {
        if (!std::filesystem::exists(file)) continue;
        read = "left over";
        EXPECT_EQ(readRegularFile(file, 1000, read), kTooLarge) << file;
        EXPECT_EQ(read, "") << file;
    }
}

}  // namespace
}  // namespace orvane::testing
