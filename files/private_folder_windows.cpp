#include "files/private_folder.h"

namespace orvane {

std::error_code createPrivateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error;
}

}  // namespace orvane
