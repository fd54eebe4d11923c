#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace orvane {

// Replaces the content of `file` with `bytes`, creating the file if needed.
// The bytes go to a new file beside it, are flushed to the disk, and that
// file is renamed over `file` only once complete: a full disk, a refused
// folder or a crash leaves the old file whole, never a truncated one. Returns
// the system's error on failure (the temporary file is then removed).
//
// - A symbolic link is followed to the file it finally names, which is the
//   one replaced: the link stays a link.
// - The new file keeps the permissions of the one it replaces, and its owner
//   and group where the system lets this process give them.
// - The temporary file is `file` followed by "." , eight hexadecimal digits
//   and ".tmp", and is locked while a save writes it. Such files that no
//   process holds any more, left by a save that was killed, are removed.
// - A name that leads to a device or a pipe is written in place: it holds
//   no content a failed write could lose, and renaming over it would replace
//   the device itself.
//
// On Windows the new file is flushed (FlushFileBuffers) and renamed over
// the old one by MoveFileExW with write-through; it keeps the old file's
// hidden, system and archive attributes. A read-only file is refused and
// kept. The temporary file is held open without sharing instead of locked;
// links are not followed.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace orvane
