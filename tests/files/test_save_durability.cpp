#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "file_fixture.h"
#include "files/save_steps.h"

// What a crash leaves of a save depends on steps no file's content shows:
// the new file's bytes flushed before it is renamed into place, and the
// folder's names flushed after. These tests watch those steps as the save
// makes them, on the real file system.
namespace orvane::testing {
namespace {

using Steps = std::vector<std::string>;

std::string identity(const struct stat& info) {
    return (S_ISDIR(info.st_mode) ? "folder#" : "file#") + std::to_string(info.st_ino);
}

std::string identityOf(const std::filesystem::path& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) return "missing " + name.string();
    return identity(info);
}

// Makes the system's calls and writes down each, naming files and folders
// by their inode so that the test knows which file was flushed or renamed
// whatever its temporary name.
class RecordedSteps final : public SaveSteps {
public:
    Steps steps;
    // Which flush (0 the first) fails with EIO instead of being made.
    int failingFlush = -1;

    int flush(int fd) override {
        struct stat info {};
        ::fstat(fd, &info);
        std::string step = "flush " + identity(info);
        if (S_ISREG(info.st_mode)) step += " (" + std::to_string(info.st_size) + " bytes)";
        steps.push_back(step);
        if (flushes_++ == failingFlush) {
            errno = EIO;
            return -1;
        }
        return ::fsync(fd);
    }

    int rename(const char* from, const char* to) override {
        const std::filesystem::path target(to);
        const std::filesystem::path folder =
            target.parent_path().empty() ? "." : target.parent_path();
        steps.push_back("rename " + identityOf(from) + " into " + identityOf(folder) + " as " +
                        target.filename().string());
        return ::rename(from, to);
    }

private:
    int flushes_ = 0;
};

struct DurabilityCase {
    const char* what;
    const char* saved;   // the name given to the save
    const char* target;  // the file it replaces, once links are followed
};

// The new file is flushed whole, then renamed, then the folder that holds
// the replaced file (a link's target's, not the link's) is flushed.
TEST(SaveDurability, FlushesTheFileBeforeTheRenameAndItsFolderAfter) {
    const std::string bytes =
        "\"\",\"NOUVEAU\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"250\"\r\n";
    const DurabilityCase cases[] = {
        {"a new file", "lettre.pdf", "lettre.pdf"},
        {"a file there", "options.txt", "options.txt"},
        {"a link to a file in another folder", "lien.txt", "reel/options.txt"},
    };
    for (const DurabilityCase& each : cases) {
        SCOPED_TRACE(each.what);
        ScratchFolder folder;
        std::filesystem::create_directory(folder / "reel");
        put(folder / "options.txt", "ancien");
        put(folder / "reel/options.txt", "ancien");
        std::filesystem::create_symlink("reel/options.txt", folder / "lien.txt");

        RecordedSteps steps;
        ASSERT_FALSE(replaceFile(folder / each.saved, bytes, NewFileAccess::Umask, steps));

        const std::filesystem::path target = folder / each.target;
        const std::string file = identityOf(target);
        const std::string parent = identityOf(target.parent_path());
        EXPECT_EQ(steps.steps,
                  (Steps{
                      "flush " + file + " (" + std::to_string(bytes.size()) + " bytes)",
                      "rename " + file + " into " + parent + " as " + target.filename().string(),
                      "flush " + parent,
                  }));
        EXPECT_EQ(contentOf(target), bytes);
    }
}

// A file whose bytes may not be on the disk never replaces the old one; a
// folder that cannot be flushed after the rename loses nothing that was
// there, and the save stands.
TEST(SaveDurability, OnlyTheFileFlushFailingStopsTheSave) {
    ScratchFolder folder;
    put(folder / "options.txt", "ancien");

    RecordedSteps fileFails;
    fileFails.failingFlush = 0;
    EXPECT_EQ(replaceFile(folder / "options.txt", "nouveau", NewFileAccess::Umask, fileFails),
              std::errc::io_error);
    EXPECT_EQ(fileFails.steps.size(), 1U);
    EXPECT_EQ(contentOf(folder / "options.txt"), "ancien");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"options.txt"});

    RecordedSteps folderFails;
    folderFails.failingFlush = 1;
    EXPECT_FALSE(replaceFile(folder / "options.txt", "nouveau", NewFileAccess::Umask, folderFails));
    EXPECT_EQ(folderFails.steps.size(), 3U);
    EXPECT_EQ(contentOf(folder / "options.txt"), "nouveau");
}

}  // namespace
}  // namespace orvane::testing
