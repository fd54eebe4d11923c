#pragma once

#include <filesystem>
#include <system_error>

namespace orvane {

// Creates `folder` and every missing folder above it, each readable and
// writable by its owner only (0700), whatever the umask: they hold one
// user's settings. Folders that exist are left as they are. The links on the
// way are followed as a save follows them (resolveThroughOwnLinks): a link
// of another user gives FileError::ForeignLink and creates nothing, so that
// root, given a user's HOME, never makes a folder where that user's link
// points. Returns the system's error when a folder cannot be made; a file
// on the way gives std::errc::not_a_directory.
// On Windows the folders take the inherited access rules of the folder they
// are made in (%APPDATA% is the user's own).
std::error_code createPrivateFolders(const std::filesystem::path& folder);

}  // namespace orvane
