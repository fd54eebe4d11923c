#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace orvane::cli {

// Why a file cannot be loaded as a shared object of this process. Each is
// found on the opened file before the loader maps a byte of it: the loader
// itself would wait for ever on a pipe, die of a bus error on a file shorter
// than its headers say, and call a file for another processor missing.
enum class SharedObjectFault {
    None,
    Missing,         // no file by that name: another place may hold it
    Unreadable,      // the system refused it, or it is a folder: see error()
    NotRegularFile,  // a pipe, a device or a socket
    Empty,
    NotSharedObject,  // not an ELF shared object
    OtherProcessor,   // ELF of another class, byte order or machine
    Truncated,        // shorter than its headers say
};

// A shared object opened and checked as the other files are: a regular
// file, opened without waiting, its headers read from the descriptor. It
// stays open until loaded, so that the file loaded is the file checked.
class SharedObjectFile {
public:
    explicit SharedObjectFile(std::filesystem::path file);
    ~SharedObjectFile();
    SharedObjectFile(const SharedObjectFile&) = delete;
    SharedObjectFile& operator=(const SharedObjectFile&) = delete;

    SharedObjectFault fault() const { return fault_; }
    // The system's error, for SharedObjectFault::Unreadable.
    std::error_code error() const { return error_; }

    // dlopen with `flags`, only when fault() is None. The file is named
    // through its descriptor (/proc/self/fd/N) when that name leads to this
    // very file; without /proc, by its own name (only who may write the
    // program's folder could swap it in between, and could swap the program
    // as well). Returns the handle, or nullptr with the loader's message in
    // `reason`, which names the file by its own name.
    void* load(int flags, std::string& reason) const;
    // The loader's last error (dlerror), naming the file by its own name
    // rather than by its descriptor.
    std::string loaderError() const;

private:
    SharedObjectFault check();
    // Keeps errno as the error: SharedObjectFault::Unreadable.
    SharedObjectFault systemError();
    std::string loaderName() const;
    std::string descriptorName() const;

    std::filesystem::path file_;
    int fd_ = -1;
    struct stat info_ {};
    SharedObjectFault fault_ = SharedObjectFault::None;
    std::error_code error_;
};

}  // namespace orvane::cli
