#pragma once

#include <filesystem>
#include <random>

namespace orvane {

// The file a save writes before renaming it over `file`: the same name
// followed by ".", eight hexadecimal digits and ".tmp", in the same folder
// so that the rename never crosses disks.
std::filesystem::path temporaryName(const std::filesystem::path& file, std::mt19937& random);

// Whether the file name `name` is such a temporary file of the file named
// `fileName` (names only, no folders).
bool isTemporaryOf(const std::filesystem::path& name, const std::filesystem::path& fileName);

}  // namespace orvane
