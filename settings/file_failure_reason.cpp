#include "settings/file_failure_reason.h"

#include "files/file_errors.h"
#include "settings/options_file.h"
#include "texts/settings_texts.h"

namespace orvane {

std::string fileFailureReason(std::error_code error) {
    if (error == FileError::NotRegularFile) return std::string(texts::kNotRegularFileWriteReason);
    if (error == FileError::ForeignLink) return std::string(texts::kForeignLinkReason);
    // The only file read whole with a limit is the options file.
    if (error == FileError::TooLarge) return texts::fileTooLargeReason(kMaxOptionsFileBytes);
    return texts::fileErrorReason(error);
}

}  // namespace orvane
