#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "files/replace_file.h"

// The system calls that decide what a crash leaves of a save, on POSIX:
// flushing the new file's bytes to the disk before the rename that puts it
// in place, and flushing the folder's names after it. A crash between a
// rename and a flush it needed loses the file, yet every file the save
// leaves reads the same, so no test of contents can tell. These steps go
// through this interface so that a test can see each made, on what, and in
// which order; the program only ever uses systemSaveSteps().
namespace orvane {

class SaveSteps {
public:
    SaveSteps() = default;
    SaveSteps(const SaveSteps&) = delete;
    SaveSteps& operator=(const SaveSteps&) = delete;
    virtual ~SaveSteps() = default;

    // fsync(fd): the bytes of a file, or the names of a folder, opened on
    // `fd` reach the disk. 0, or -1 with errno set.
    virtual int flush(int fd) = 0;
    // rename(from, to). 0, or -1 with errno set.
    virtual int rename(const char* from, const char* to) = 0;
};

// The system's own calls.
SaveSteps& systemSaveSteps();

// replaceFile(file, bytes, access), making its flushes and its rename
// through `steps`.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes,
                            NewFileAccess access, SaveSteps& steps);

}  // namespace orvane
