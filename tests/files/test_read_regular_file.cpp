#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "file_fixture.h"
#include "files/file_errors.h"
#include "files/read_regular_file.h"

namespace orvane::testing {
namespace {

TEST(ReadRegularFile, ReadsARegularFileAndOneBehindALink) {
    ScratchFolder folder;
    const std::string bytes = std::string("\"\",\"MARTIN\"\r\n") + std::string(100000, 'x');
    put(folder / "options.txt", bytes);
    std::filesystem::create_symlink("options.txt", folder / "lien.txt");
    for (const char* name : {"options.txt", "lien.txt"}) {
        std::string read = "left over";
        EXPECT_FALSE(readRegularFile(folder / name, read)) << name;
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
        EXPECT_EQ(readRegularFile(file, read), expected) << file;
        EXPECT_EQ(read, "") << file;
    }
}

}  // namespace
}  // namespace orvane::testing
