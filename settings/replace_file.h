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
std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace orvane
