#pragma once

#include <filesystem>
#include <random>
#include <vector>

namespace orvane {

// The file a save writes before renaming it over `file`: the same name
// followed by ".", eight hexadecimal digits and ".tmp", in the same folder
// so that the rename never crosses disks.
std::filesystem::path temporaryName(const std::filesystem::path& file, std::mt19937& random);

// The temporary files of `file` that stand in its folder now, from saves
// still running or killed; none when the folder cannot be listed.
std::vector<std::filesystem::path> temporariesOf(const std::filesystem::path& file);

}  // namespace orvane
