#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace orvane {

// Writes `bytes` to `file`, creating it or replacing its content in place,
// and returns the system's error when any step fails (the folder is missing
// or refused, the disk is full): a PDF that did not reach the disk whole is
// always reported. Written in place rather than renamed over, so that the
// practitioner may name any path a printer dialog accepts.
std::error_code writeOutputFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace orvane
