#pragma once

#include <filesystem>
#include <span>
#include <string_view>

// Where the program runs from, and where that puts its files.
//
// A system install is a program in a folder that belongs to the package
// manager or the administrator: anywhere under /usr (the Debian package's
// /usr/bin, or `cmake --install` into the default /usr/local), or the very
// folder the build was configured to install its programs into (a prefix
// such as /opt/orvane). Such a folder is never written to, not even by root,
// who could: the practitioner's settings live in $XDG_CONFIG_HOME/orvane and
// the help in the install's shared data folder.
//
// Anything else is a portable copy: the build folder, or a folder chosen at
// install time (`cmake --install build --prefix DIR`) or by copying. It keeps
// options.txt and the help beside the executable, as every earlier version
// did, so a copy carried to another machine takes its settings along.
namespace orvane {

enum class ProgramPlace { Portable, SystemInstall };

// `installBinDir` is the folder the build was configured to install the
// programs into (absolute). Both folders are compared with their symbolic
// links resolved, so /bin on a merged-/usr system counts as /usr/bin. An
// empty `programFolder` (the executable's folder is unknown) is portable.
ProgramPlace programPlace(const std::filesystem::path& programFolder,
                          const std::filesystem::path& installBinDir);

// The help document `fileName`: beside the program when it is there, else in
// the first of `dataFolders` (the install's shared data folder, seen from the
// program and as configured) that holds it. When none does, the place it
// belongs in for `place`, so that the viewer's message names the file that
// is really missing.
std::filesystem::path helpFileLocation(ProgramPlace place,
                                       const std::filesystem::path& programFolder,
                                       std::span<const std::filesystem::path> dataFolders,
                                       std::string_view fileName);

}  // namespace orvane
