#pragma once

#include <system_error>

namespace orvane {

// Why a file was refused when the system itself had no complaint. Kept apart
// from the system's own codes so that a message never says more than what
// happened.
enum class FileError {
    // The name leads to a pipe, a device or a socket (on Windows also a
    // reserved device name such as AUX or COM1): reading it could wait for a
    // writer forever or never end, and writing it would send the bytes to
    // the device rather than keep them in a file.
    NotRegularFile = 1,
    // The way to the file goes through a symbolic link that belongs to
    // another user: following it would let that user choose where the bytes
    // go, into a file of theirs or over one of the running user's.
    ForeignLink = 2,
    // The file holds more than the reader accepts: no file it expects can be
    // that large, and reading it whole could exhaust the memory.
    TooLarge = 3,
};

const std::error_category& fileErrorCategory();

inline std::error_code make_error_code(FileError error) {
    return {static_cast<int>(error), fileErrorCategory()};
}

}  // namespace orvane

template <>
struct std::is_error_code_enum<orvane::FileError> : std::true_type {};
