#include "settings/program_place.h"

#include <system_error>

namespace orvane {

namespace {

std::filesystem::path resolved(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(folder, error);
    if (error) path = std::filesystem::absolute(folder, error);
    // "/usr/bin/" and "/usr/bin" are the same folder.
    path = path.lexically_normal();
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) {
        path = path.parent_path();
    }
    return path;
}

bool isUnderUsr(const std::filesystem::path& folder) {
    auto part = folder.begin();
    if (part == folder.end() || *part != folder.root_path()) return false;
    ++part;
    return part != folder.end() && *part == "usr";
}

bool isRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

ProgramPlace programPlace(const std::filesystem::path& programFolder,
                          const std::filesystem::path& installBinDir) {
    if (programFolder.empty()) return ProgramPlace::Portable;
    const std::filesystem::path folder = resolved(programFolder);
    if (isUnderUsr(folder)) return ProgramPlace::SystemInstall;
    if (!installBinDir.empty() && installBinDir.is_absolute() &&
        folder == resolved(installBinDir)) {
        return ProgramPlace::SystemInstall;
    }
    return ProgramPlace::Portable;
}

std::filesystem::path helpFileLocation(ProgramPlace place,
                                       const std::filesystem::path& programFolder,
                                       std::span<const std::filesystem::path> dataFolders,
                                       std::string_view fileName) {
    const std::filesystem::path beside = programFolder / fileName;
    if (isRegularFile(beside)) return beside;
    for (const std::filesystem::path& folder : dataFolders) {
        if (!folder.empty() && isRegularFile(folder / fileName)) {
            return (folder / fileName).lexically_normal();
        }
    }
    if (place == ProgramPlace::SystemInstall && !dataFolders.empty() &&
        !dataFolders.front().empty()) {
        return (dataFolders.front() / fileName).lexically_normal();
    }
    return beside;
}

}  // namespace orvane
