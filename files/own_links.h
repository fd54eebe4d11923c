#pragma once

#include <filesystem>
#include <system_error>

namespace orvane {

// The name `file` finally leads to, every symbolic link on the way (in its
// folders and the file's own name) followed, put in `resolved`: a path with
// no link left in it, absolute when `file` is, in the same folders as the
// system would reach.
//
// A link is followed only when it belongs to the running user or to root
// (the system's own links, such as /var/run). A link of any other user
// gives FileError::ForeignLink and nothing is followed: in a folder others
// may write (/tmp, a shared folder) such a link would send a patient's
// letter into a file of theirs, and followed by root (a save under `sudo`
// with the user's HOME) it would overwrite any file or a disk. This is the
// rule of the kernel's fs.protected_symlinks, applied whatever that setting
// and made stricter: root obeys it too, and a link is refused wherever it
// lies, not only in sticky folders.
//
// A name that does not exist ends the walk: the rest is kept as given, so
// that the call made on it reports the missing folder. More than 40 links
// give std::errc::too_many_symbolic_link_levels, as the system would.
// POSIX only: on Windows saves do not follow links.
std::error_code resolveThroughOwnLinks(const std::filesystem::path& file,
                                       std::filesystem::path& resolved);

}  // namespace orvane
