#pragma once

#include <system_error>

namespace orvane {

// Why a file was refused when the system itself had no complaint. Kept apart
// from the system's own codes so that a message never says more than what
// happened.
enum class FileError {
    // The name leads to a pipe, a device or a socket: reading it could wait
    // for a writer forever or never end.
    NotRegularFile = 1,
};

const std::error_category& fileErrorCategory();

inline std::error_code make_error_code(FileError error) {
    return {static_cast<int>(error), fileErrorCategory()};
}

}  // namespace orvane

template <>
struct std::is_error_code_enum<orvane::FileError> : std::true_type {};
