#include "files/file_errors.h"

#include <string>

namespace orvane {

namespace {

class FileErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "orvane.files"; }
    std::string message(int value) const override {
        switch (static_cast<FileError>(value)) {
            case FileError::NotRegularFile:
                return "not a regular file";
            case FileError::ForeignLink:
                return "symbolic link of another user";
            case FileError::TooLarge:
                return "file too large";
        }
        return "unknown file error";
    }
};

}  // namespace

const std::error_category& fileErrorCategory() {
    static const FileErrorCategory category;
    return category;
}

}  // namespace orvane
