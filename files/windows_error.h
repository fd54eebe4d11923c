#pragma once

#include <system_error>

namespace orvane {

// The portable code of a Windows error (GetLastError()), so that the texts
// that say why a file failed compare it with std::errc on every system.
// Errors with no portable counterpart keep the system's own code.
std::error_code windowsError(unsigned long code);

// windowsError(GetLastError()).
std::error_code lastWindowsError();

}  // namespace orvane
