#pragma once

#include <string>
#include <system_error>

namespace orvane {

// Why a file of the practitioner (the options file, a letter saved as PDF)
// could not be written or read, in French, for the messages of the window
// and of the command line: the files layer's own refusals (another user's
// link, a device or a pipe, a file too large for the options file), else the
// system's error. Here rather than in texts/, which knows no files layer.
std::string fileFailureReason(std::error_code error);

}  // namespace orvane
