#include "files/own_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "files/file_errors.h"

namespace orvane {

namespace {

// The system's own limit on the links one name may go through.
constexpr int kMaxLinks = 40;

bool mayFollow(const struct stat& link) { return link.st_uid == ::geteuid() || link.st_uid == 0; }

// The parts still to walk, the next one last.
void pushParts(const std::filesystem::path& path, std::vector<std::filesystem::path>& pending) {
    const std::filesystem::path relative = path.relative_path();
    std::vector<std::filesystem::path> parts(relative.begin(), relative.end());
    pending.insert(pending.end(), parts.rbegin(), parts.rend());
}

// `walked` holds no link, so ".." is its parent by the letters alone.
std::filesystem::path parentOf(const std::filesystem::path& walked) {
    if (walked.empty() || walked.filename() == "..") return walked / "..";
    if (walked == walked.root_path()) return walked;
    return walked.parent_path();
}

std::error_code readLink(const std::filesystem::path& link, std::size_t size,
                         std::filesystem::path& target) {
    // The size given by lstat may be 0 (some file systems) or grow between
    // the calls: the buffer grows until the target fits.
    std::string text(size > 0 ? size + 1 : 256, '\0');
    while (true) {
        const ssize_t got = ::readlink(link.c_str(), text.data(), text.size());
        if (got < 0) return {errno, std::system_category()};
        if (static_cast<std::size_t>(got) < text.size()) {
            text.resize(static_cast<std::size_t>(got));
            target = text;
            return {};
        }
        text.resize(text.size() * 2);
    }
}

}  // namespace

std::error_code resolveThroughOwnLinks(const std::filesystem::path& file,
                                       std::filesystem::path& resolved) {
    if (file.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    std::filesystem::path walked = file.root_path();
    std::vector<std::filesystem::path> pending;
    pushParts(file, pending);
    int links = 0;
    while (!pending.empty()) {
        const std::filesystem::path part = std::move(pending.back());
        pending.pop_back();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            walked = parentOf(walked);
            continue;
        }
        std::filesystem::path next = walked / part;
        struct stat info {};
        if (::lstat(next.c_str(), &info) != 0) {
            // Missing, or not to be looked into: the call made on the name
            // reports it, with the rest of the name as given.
            walked = std::move(next);
            while (!pending.empty()) {
                walked /= pending.back();
                pending.pop_back();
            }
            break;
        }
        if (!S_ISLNK(info.st_mode)) {
            walked = std::move(next);
            continue;
        }
        if (++links > kMaxLinks)
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        if (!mayFollow(info)) return FileError::ForeignLink;
        std::filesystem::path target;
        if (const std::error_code error =
                readLink(next, static_cast<std::size_t>(info.st_size), target))
            return error;
        if (target.is_absolute()) walked = target.root_path();
        pushParts(target, pending);
    }
    resolved = walked.empty() ? std::filesystem::path(".") : walked;
    return {};
}

}  // namespace orvane
