#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace orvane {

// Who may read a file that a save creates. A file that exists keeps its
// own permissions either way.
enum class NewFileAccess {
    // What the user's umask leaves of read and write for all (a head of
    // letters shared by several users).
    Umask,
    // Its owner only (0600), whatever the umask (the user's own settings, a
    // patient's letter).
    OwnerOnly,
};

// Replaces the content of `file` with `bytes`, creating the file if needed.
// The bytes go to a new file beside it, are flushed to the disk, and that
// file is renamed over `file` only once complete: a full disk, a refused
// folder or a crash leaves the old file whole, never a truncated one. Returns
// the system's error on failure (the temporary file is then removed).
//
// - A symbolic link is followed to the file it finally names, which is the
//   one replaced: the link stays a link. Only links of the running user or
//   of root are followed (see resolveThroughOwnLinks); a link of another
//   user, on the way to the file or as its name, gives
//   FileError::ForeignLink and nothing is written.
// - Only a regular file is replaced: a name that leads to a device, a pipe
//   or a socket gives FileError::NotRegularFile and nothing is written into
//   it (a disk's first sector, a terminal). A folder gives
//   std::errc::is_a_directory.
// - The new file keeps the permissions of the one it replaces, and its owner
//   and group where the system lets this process give them. A new file gets
//   `access`.
// - In a sticky folder (/tmp), a file of another user who does not own the
//   folder is refused with std::errc::permission_denied, to root as to any
//   user: root would otherwise give them the new file.
// - The temporary file is `file` followed by "." , eight hexadecimal digits
//   and ".tmp", and is locked while a save writes it. Such files that no
//   process holds any more, left by a save that was killed, are removed.
//
// On Windows the new file is flushed (FlushFileBuffers) and renamed over
// the old one by MoveFileExW with write-through; it keeps the old file's
// hidden, system and archive attributes. A read-only file is refused and
// kept. The temporary file is held open without sharing instead of locked;
// links are not followed; a reserved device name (AUX, COM1, NUL.txt...) or
// any other name that is no file on a disk gives FileError::NotRegularFile
// without being opened; `access` is left to the folder's inherited rules.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes,
                            NewFileAccess access = NewFileAccess::Umask);

}  // namespace orvane
