#pragma once

#include <filesystem>
#include <string>

namespace orvane::cases {

// Why the patients' files could not be opened, read or written. A file
// that is damaged, foreign, newer or empty is left exactly as it is: never
// written to, never "repaired" by deleting it.
enum class StoreProblem {
    None,
    Busy,            // another Orvane held the file longer than the wait
    EmptyFile,       // zero bytes: not a database this program made
    NotRegularFile,  // a folder, a device, a pipe
    NotADatabase,    // bytes that are no SQLite database
    Foreign,         // a SQLite database of another program
    Damaged,         // the integrity check failed, or SQLite found corruption
    NewerSchema,     // written by a later version of Orvane
    CannotOpen,      // the folder or the file cannot be made, opened or written
    DiskFull,
    WriteFailed,  // any other failure of the disk
    SameFile,     // a backup asked over the database itself
};

struct StoreFailure {
    StoreProblem problem = StoreProblem::None;
    // The system's reason for CannotOpen, WriteFailed (in French), else empty.
    std::string reason;

    explicit operator bool() const { return problem != StoreProblem::None; }
};

// The French sentence for `failure` about the database `file`, as the
// window and orvane-calc say it.
std::string failureText(const StoreFailure& failure, const std::filesystem::path& file);

}  // namespace orvane::cases
