#pragma once

#include <filesystem>

// The temporary file beside a file that a save writes and then renames (or
// links) into place, on POSIX. A save holds a lock on it from its creation
// until the rename, so that a temporary file nobody holds is known to belong
// to a save that was killed, and can go.
namespace orvane {

// Creates a temporary file of `file` (temporary_name.h) that did not exist,
// so that two saves never share one, with `mode` (less the umask), and
// locks it for as long as the returned descriptor, or a duplicate of it,
// stays open. Its name goes into `created`. Returns -1 with errno set when no
// file could be made.
int createLockedTemporary(const std::filesystem::path& file, unsigned mode,
                          std::filesystem::path& created);

// Removes the temporary files of `file` that no save holds any more, left
// by saves that were killed. Best effort: a file that cannot be opened or
// locked stays.
void removeStaleTemporaries(const std::filesystem::path& file);

}  // namespace orvane
