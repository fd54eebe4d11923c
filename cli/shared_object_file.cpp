#include "cli/shared_object_file.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace orvane::cli {

namespace {

using FileHeader = ElfW(Ehdr);
using SegmentHeader = ElfW(Phdr);

// What a shared object must share with this process to be loaded in it.
struct ElfIdentity {
    unsigned char elfClass;
    unsigned char byteOrder;
    std::optional<ElfW(Half)> machine;  // unknown in a program linked statically
};

// Read from the ELF header of the binary this code is linked into, as the
// loader mapped it. A program linked statically has no loader to ask: its
// class and byte order are the compiler's, and the loader would refuse
// another machine by itself.
ElfIdentity ownIdentity() {
    static const char anchor = 0;
    Dl_info info{};
    if (::dladdr(&anchor, &info) != 0 && info.dli_fbase != nullptr) {
        const auto* header = static_cast<const FileHeader*>(info.dli_fbase);
        return {header->e_ident[EI_CLASS], header->e_ident[EI_DATA], header->e_machine};
    }
    return {sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32,
            std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB, std::nullopt};
}

// Reads up to `size` bytes at `offset`, fewer only at the end of the file.
// Returns the count read, or -1 with errno.
ssize_t readAt(int fd, void* buffer, std::size_t size, std::uint64_t offset) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got =
            ::pread(fd, bytes + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

// Whether `count` entries of `entrySize` bytes from `offset` end within a
// file of `fileSize` bytes. ELF counts and entry sizes are 16-bit, or the
// count is 1: the product cannot overflow.
bool fits(std::uint64_t offset, std::uint64_t count, std::uint64_t entrySize,
          std::uint64_t fileSize) {
    return offset <= fileSize && count * entrySize <= fileSize - offset;
}

}  // namespace

SharedObjectFile::SharedObjectFile(std::filesystem::path file) : file_(std::move(file)) {
    fault_ = check();
}

SharedObjectFile::~SharedObjectFile() {
    if (fd_ >= 0) ::close(fd_);
}

SharedObjectFault SharedObjectFile::systemError() {
    error_ = {errno, std::system_category()};
    return SharedObjectFault::Unreadable;
}

SharedObjectFault SharedObjectFile::check() {
    // Non-blocking, so that opening a pipe with no writer returns at once; a
    // regular file ignores the flag. A link is followed: the module's place
    // is the program's folder, and whoever may put a link there may replace
    // the program too.
    fd_ = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        const SharedObjectFault fault = systemError();
        return error_ == std::errc::no_such_file_or_directory ||
                       error_ == std::errc::not_a_directory
                   ? SharedObjectFault::Missing
                   : fault;
    }
    if (::fstat(fd_, &info_) != 0) return systemError();
    if (S_ISDIR(info_.st_mode)) {
        error_ = std::make_error_code(std::errc::is_a_directory);
        return SharedObjectFault::Unreadable;
    }
    if (!S_ISREG(info_.st_mode)) return SharedObjectFault::NotRegularFile;
    if (info_.st_size == 0) return SharedObjectFault::Empty;
    const auto size = static_cast<std::uint64_t>(info_.st_size);

    // The identification first: the rest of the header is laid out by its class.
    unsigned char ident[EI_NIDENT] = {};
    const ssize_t identRead = readAt(fd_, ident, sizeof ident, 0);
    if (identRead < 0) return systemError();
    if (identRead < SELFMAG || std::memcmp(ident, ELFMAG, SELFMAG) != 0) {
        return SharedObjectFault::NotSharedObject;
    }
    if (identRead < EI_NIDENT) return SharedObjectFault::Truncated;
    const ElfIdentity own = ownIdentity();
    if (ident[EI_CLASS] != own.elfClass || ident[EI_DATA] != own.byteOrder) {
        return SharedObjectFault::OtherProcessor;
    }

    FileHeader header{};
    const ssize_t headerRead = readAt(fd_, &header, sizeof header, 0);
    if (headerRead < 0) return systemError();
    if (static_cast<std::size_t>(headerRead) < sizeof header) return SharedObjectFault::Truncated;
    if (own.machine && header.e_machine != *own.machine) {
        return SharedObjectFault::OtherProcessor;
    }
    if (header.e_type != ET_DYN || header.e_phnum == 0 ||
        header.e_phentsize != sizeof(SegmentHeader)) {
        return SharedObjectFault::NotSharedObject;
    }
    // The section headers come last in the file: a copy cut short loses
    // them first, even when every segment is whole. With more sections
    // than the header can count (e_shnum 0), the first one holds the count.
    if (!fits(header.e_phoff, header.e_phnum, header.e_phentsize, size) ||
        (header.e_shoff != 0 && !fits(header.e_shoff, std::max<std::uint64_t>(header.e_shnum, 1),
                                      header.e_shentsize, size))) {
        return SharedObjectFault::Truncated;
    }
    std::vector<SegmentHeader> segments(header.e_phnum);
    const std::size_t segmentBytes = segments.size() * sizeof(SegmentHeader);
    const ssize_t segmentsRead = readAt(fd_, segments.data(), segmentBytes, header.e_phoff);
    if (segmentsRead < 0) return systemError();
    if (static_cast<std::size_t>(segmentsRead) < segmentBytes) return SharedObjectFault::Truncated;
    // The loader maps each segment's bytes from the file: a page beyond its
    // end is a bus error when touched.
    for (const SegmentHeader& segment : segments) {
        if (!fits(segment.p_offset, 1, segment.p_filesz, size)) return SharedObjectFault::Truncated;
    }
    return SharedObjectFault::None;
}

// The name the loader is given for the file: its descriptor's, when that
// leads to the file checked.
std::string SharedObjectFile::loaderName() const {
    const std::string byDescriptor = descriptorName();
    struct stat named {};
    const bool same = ::stat(byDescriptor.c_str(), &named) == 0 && named.st_dev == info_.st_dev &&
                      named.st_ino == info_.st_ino;
    return same ? byDescriptor : file_.string();
}

std::string SharedObjectFile::descriptorName() const {
    return "/proc/self/fd/" + std::to_string(fd_);
}

void* SharedObjectFile::load(int flags, std::string& reason) const {
    if (fault_ != SharedObjectFault::None) return nullptr;
    void* const handle = ::dlopen(loaderName().c_str(), flags);
    if (handle == nullptr) reason = loaderError();
    return handle;
}

std::string SharedObjectFile::loaderError() const {
    const char* const error = ::dlerror();
    std::string message = error != nullptr ? error : "";
    const std::string byDescriptor = descriptorName();
    const std::string own = file_.string();
    for (std::size_t at = 0; (at = message.find(byDescriptor, at)) != std::string::npos;) {
        message.replace(at, byDescriptor.size(), own);
        at += own.size();
    }
    return message;
}

}  // namespace orvane::cli
