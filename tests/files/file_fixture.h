#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::testing {

// A fresh folder under the system's temporary folder, removed with its
// content at the end of the test.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("orvane-files-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

    // The names it holds, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void put(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline struct stat statOf(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info;
}

// A user of no importance, who owns the links and files "another user" made.
constexpr uid_t kOtherUser = 12345;

// Makes `link` a symbolic link to `target` that belongs to `owner`, as if
// that user had made it. Only root may give a link away: false otherwise,
// and the test cannot show anything.
inline bool linkOf(uid_t owner, const std::filesystem::path& target,
                   const std::filesystem::path& link) {
    std::filesystem::create_symlink(target, link);
    return ::lchown(link.c_str(), owner, owner) == 0;
}

// A folder anyone may write in but only the owner of an entry may remove
// it from, as /tmp.
inline void makeStickyFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 01777);
}

}  // namespace orvane::testing
