// Replacing and reading files through the Windows calls: the old file stays
// whole when a save is refused, names with accents reach their files, and
// what is not a file on a disk is not read.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "files/copy_once.h"
#include "files/device_names.h"
#include "files/file_errors.h"
#include "files/read_regular_file.h"
#include "files/replace_file.h"
#include "files/utf8_path.h"
#include "files/windows_error.h"

namespace orvane::testing {
namespace {

// A fresh folder with accents in its name, removed at the end of the test.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                pathFromUtf8("orvane-Élise-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ignored)) {
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(std::string_view utf8Name) const {
        return path_ / pathFromUtf8(utf8Name);
    }

    // The names it holds, in UTF-8.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(utf8FromPath(entry.path().filename()));
        }
        return names;
    }

private:
    std::filesystem::path path_;
};

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using Names = std::vector<std::string>;

TEST(WindowsNames, Utf8BecomesTheWideNameAndBack) {
    const std::filesystem::path path = pathFromUtf8("Sœur Françoise €.txt");
    EXPECT_EQ(path.wstring(), L"S\u0153ur Fran\u00E7oise \u20AC.txt");
    EXPECT_EQ(utf8FromPath(path), "Sœur Françoise €.txt");
}

// A name that is not UTF-8 cannot name a file, but must not stop the
// program: its bad bytes become U+FFFD, and a lone surrogate the same way
// back.
TEST(WindowsNames, BadBytesBecomeReplacementCharacters) {
    EXPECT_EQ(pathFromUtf8("a\xFF\xC3").wstring(), L"a\uFFFD\uFFFD");
    EXPECT_EQ(utf8FromPath(std::filesystem::path(std::wstring{L'a', wchar_t(0xD800)})),
              "a\xEF\xBF\xBD");
}

TEST(WindowsReplaceFile, CreatesThenReplacesAFileNamedWithAccents) {
    ScratchFolder folder;
    const std::filesystem::path file = folder / "réglages é.txt";
    ASSERT_FALSE(replaceFile(file, "premier\r\n"));
    ASSERT_FALSE(replaceFile(file, "second\r\n"));
    EXPECT_EQ(contentOf(file), "second\r\n");
    EXPECT_EQ(folder.entries(), Names{"réglages é.txt"});
}

TEST(WindowsReplaceFile, ReadOnlyFileIsRefusedAndKeptWhole) {
    ScratchFolder folder;
    const std::filesystem::path file = folder / "options.txt";
    put(file, "ancien");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(replaceFile(file, "nouveau"), std::errc::permission_denied);
    EXPECT_EQ(contentOf(file), "ancien");
    EXPECT_EQ(folder.entries(), Names{"options.txt"});
}

// An editor holding the file open without sharing its deletion: the rename
// is refused and the file it shows stays as it was.
TEST(WindowsReplaceFile, FileHeldOpenIsRefusedAndKeptWhole) {
    ScratchFolder folder;
    const std::filesystem::path file = folder / "options.txt";
    put(file, "ancien");
    const HANDLE editor =
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(editor, INVALID_HANDLE_VALUE);
    EXPECT_EQ(replaceFile(file, "nouveau"), std::errc::permission_denied);
    CloseHandle(editor);
    EXPECT_EQ(contentOf(file), "ancien");
    EXPECT_EQ(folder.entries(), Names{"options.txt"});
}

TEST(WindowsReplaceFile, KeepsTheHiddenAttribute) {
    ScratchFolder folder;
    const std::filesystem::path file = folder / "options.txt";
    put(file, "ancien");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_FALSE(replaceFile(file, "nouveau"));
    EXPECT_EQ(contentOf(file), "nouveau");
    EXPECT_NE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST(WindowsReplaceFile, RefusalsNameTheirReasonAndLeaveNothing) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "options.txt");
    EXPECT_EQ(replaceFile(folder / "options.txt", "x"), std::errc::is_a_directory);
    EXPECT_EQ(replaceFile(folder / "absent" / "options.txt", "x"),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(folder.entries(), Names{"options.txt"});
}

// A save that was killed leaves its temporary file; the next save removes
// it, but never one that another save still has open.
TEST(WindowsReplaceFile, RemovesTemporariesOfKilledSavesOnly) {
    ScratchFolder folder;
    put(folder / "options.txt.0123abcd.tmp", "tué");
    put(folder / "options.txt.4567cdef.tmp", "en cours");
    put(folder / "options.txt.notmine.tmp", "autre");
    const HANDLE held = CreateFileW((folder / "options.txt.4567cdef.tmp").c_str(), GENERIC_WRITE, 0,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ASSERT_FALSE(replaceFile(folder / "options.txt", "neuf"));
    CloseHandle(held);
    Names entries = folder.entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries,
              (Names{"options.txt", "options.txt.4567cdef.tmp", "options.txt.notmine.tmp"}));
    EXPECT_EQ(contentOf(folder / "options.txt"), "neuf");
}

// The names Windows takes for its devices, in any folder: refused on the
// name alone, since opening COM1 or AUX waits for a serial line.
TEST(WindowsDeviceNames, AreTheReservedNamesWithOrWithoutExtension) {
    for (const char* name : {"CON",
                             "prn",
                             "Aux",
                             "NUL",
                             "nul.txt",
                             "AUX.csv",
                             "aux.tar.gz",
                             "COM1",
                             "com9.txt",
                             "LPT1",
                             "lpt3.pdf",
                             "COM0",
                             "COM\xC2\xB9",
                             "LPT\xC2\xB3.txt",
                             "CON .txt",
                             "AUX:flux",
                             "CONIN$",
                             "conout$",
                             "C:\\dossier\\aux.csv",
                             "dossier/Com1.csv",
                             "..\\NUL"}) {
        EXPECT_TRUE(isWindowsDeviceName(pathFromUtf8(name))) << name;
    }
    for (const char* name : {"CONSOLE", "AUXILIAIRE.csv", "COM10", "LPT", "COMX", "nul_", "xAUX",
                             "aux\\cas.csv", "cas.aux", ".aux", "options.txt"}) {
        EXPECT_FALSE(isWindowsDeviceName(pathFromUtf8(name))) << name;
    }
}

// A device gets nothing: no save writes to a printer port or a serial line,
// nor to NUL, where it would seem to succeed.
TEST(WindowsReplaceFile, DevicesAreRefused) {
    ScratchFolder folder;
    for (const std::filesystem::path& name :
         {std::filesystem::path(L"NUL"), std::filesystem::path(L"COM1"), folder / "aux.pdf",
          folder / "LPT1.pdf"}) {
        EXPECT_EQ(replaceFile(name, "x"), FileError::NotRegularFile) << utf8FromPath(name);
    }
    EXPECT_TRUE(folder.entries().empty());
}

TEST(WindowsCopyOnce, DeviceNamesAreRefused) {
    ScratchFolder folder;
    put(folder / "options.txt", "original");
    EXPECT_EQ(copyOnce(folder / "COM1", folder / "COM1.orig"), FileError::NotRegularFile);
    EXPECT_EQ(copyOnce(folder / "options.txt", folder / "aux.orig"), std::errc::file_exists);
    EXPECT_EQ(folder.entries(), Names{"options.txt"});
}

TEST(WindowsReadRegularFile, ReadsAFileNamedWithAccents) {
    ScratchFolder folder;
    put(folder / "données été.csv", std::string("a\0b\r\n", 5));
    std::string bytes = "reste";
    ASSERT_FALSE(readRegularFile(folder / "données été.csv", 5, bytes));
    EXPECT_EQ(bytes, std::string("a\0b\r\n", 5));
}

TEST(WindowsReadRegularFile, RefusesWhatIsNotAFileOnADisk) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "dossier");
    struct Case {
        std::filesystem::path name;
        std::error_code expected;
    };
    const Case cases[] = {
        {folder / "dossier", std::make_error_code(std::errc::is_a_directory)},
        {folder / "absent.txt", std::make_error_code(std::errc::no_such_file_or_directory)},
        {"NUL", FileError::NotRegularFile},
        {folder / "AUX.csv", FileError::NotRegularFile},
        {"com1", FileError::NotRegularFile},
    };
    for (const Case& c : cases) {
        std::string bytes = "reste";
        EXPECT_EQ(readRegularFile(c.name, 1 << 20, bytes), c.expected) << utf8FromPath(c.name);
        EXPECT_EQ(bytes, "");
    }
}

// A file past the limit is refused unread, its size read from the handle.
TEST(WindowsReadRegularFile, RefusesAFilePastTheLimit) {
    ScratchFolder folder;
    put(folder / "options.txt", std::string(1001, 'x'));
    std::string bytes = "reste";
    EXPECT_EQ(readRegularFile(folder / "options.txt", 1000, bytes), FileError::TooLarge);
    EXPECT_EQ(bytes, "");
}

TEST(WindowsErrors, BecomePortableCodesTheTextsKnow) {
    EXPECT_EQ(windowsError(ERROR_ACCESS_DENIED), std::errc::permission_denied);
    EXPECT_EQ(windowsError(ERROR_PATH_NOT_FOUND), std::errc::no_such_file_or_directory);
    EXPECT_EQ(windowsError(ERROR_DISK_FULL), std::errc::no_space_on_device);
    EXPECT_EQ(windowsError(ERROR_WRITE_PROTECT), std::errc::read_only_file_system);
    EXPECT_EQ(windowsError(ERROR_INVALID_FUNCTION).category(), std::system_category());
}

}  // namespace
}  // namespace orvane::testing
