#pragma once

#include <filesystem>
#include <system_error>

namespace orvane {

// Keeps the bytes of `file` as they are now in a new file `copy`, made once
// and never replaced: before a file whose content could not all be used is
// overwritten, so that nothing of it is lost. Returns no error when:
// - the copy was made: every byte of `file`, flushed to the disk together
//   with its name in the folder, so that it survives a crash of the save
//   that follows;
// - a regular file already stands at `copy`: an earlier copy, kept as it is;
// - `file` does not exist: there is nothing to keep.
// Otherwise no copy is left behind and the system's error is returned
// (a full disk, a folder that cannot be written). A folder at `copy` gives
// std::errc::is_a_directory; a symbolic link, a pipe or a device there
// gives std::errc::file_exists and is never written through. A `file` that
// is not a regular file gives FileError::NotRegularFile (or
// std::errc::is_a_directory), and a link of another user on the way to it
// FileError::ForeignLink, as replaceFile() would refuse it (POSIX; on
// Windows a reserved device name gives FileError::NotRegularFile).
//
// The bytes are written to a temporary file beside the copy (as replaceFile
// writes its own), which takes the copy's name only once complete and
// flushed, by a hard link that never replaces a name that exists: a save
// killed while copying leaves no partial copy that the next save would take
// for an earlier one, and the temporary files such saves leave are removed
// by the next copy. So the copy never replaces anything nor follows a link
// planted at its name. It holds what the original holds, so
// it is private: the original's permissions, narrowed to reading and writing
// by its owner (never wider than 0600); it keeps the original's owner and
// group where this process may give them. On Windows it takes the folder's
// inherited access rules, as any new file there.
std::error_code copyOnce(const std::filesystem::path& file, const std::filesystem::path& copy);

}  // namespace orvane
