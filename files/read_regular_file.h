#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace orvane {

// Reads the whole of `file` into `bytes` when it is a regular file (or a
// link to one) of at most `maxBytes` bytes. Only links of the running user
// or of root are followed (see resolveThroughOwnLinks): a link of another
// user gives FileError::ForeignLink, since what root reads through it (a
// settings file linked to /etc/shadow) could end up in a letter that user
// reads. A folder gives
// std::errc::is_a_directory and anything else that is not a regular file
// FileError::NotRegularFile, before a byte is read: a pipe would wait for a
// writer, a device such as /dev/zero never ends. A file larger than
// `maxBytes` gives FileError::TooLarge: at once when its size says so,
// without reading it, else as soon as the reading passes the limit (a file
// that grows, or one of /proc whose size says 0). The type and the size are
// checked on the file once opened, so a name swapped for a pipe in between
// cannot block the reading either. Other failures give the system's error;
// `bytes` is then empty.
// On Windows a name that is no file on a disk (a reserved device name such
// as NUL, CON, AUX.csv or COM1, which is refused before it is opened, or a
// named pipe) gives FileError::NotRegularFile, and the system's errors
// become the portable codes of files/windows_error.h.
std::error_code readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                std::string& bytes);

}  // namespace orvane
