#pragma once

#include <filesystem>

namespace orvane {

// Whether this process may create files in `folder` (false when it is not a
// folder). Never leaves anything behind: on POSIX the system is asked
// (access), on Windows, where the answer lies in the folder's security and
// not in its attributes, a hidden file is created that the system deletes
// as soon as it is closed, even when the process is killed.
bool isWritableFolder(const std::filesystem::path& folder);

}  // namespace orvane
