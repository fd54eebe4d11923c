#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/practitioner_settings.h"

namespace orvane {

// Failures then show the eleven fields rather than raw bytes.
inline void PrintTo(const PractitionerSettings& record, std::ostream* out) {
    for (const auto member : kSettingsFields) *out << '"' << record.*member << "\" ";
}

}  // namespace orvane

namespace orvane::testing {

// A fresh folder under the system's temporary folder, removed with its
// content at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("orvane-settings-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path options() const { return path_ / "options.txt"; }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    return bytes;
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The names in a folder, to show that a failed save leaves nothing behind.
inline std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// A record from the initial values with some fields set, for tables.
inline PractitionerSettings settingsWith(
    std::initializer_list<std::pair<SettingsField, std::string>> fields) {
    PractitionerSettings record;
    for (const auto& [which, text] : fields) field(record, which) = text;
    return record;
}

}  // namespace orvane::testing
