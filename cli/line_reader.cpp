#include "cli/line_reader.h"

#include <cstring>

namespace orvane::cli {

bool LineReader::refill() {
    if (!in_.good()) return false;
    try {
        in_.read(block_.get(), static_cast<std::streamsize>(kBlockBytes));
    } catch (...) {
        // A stream that throws on errors still says them with its badbit.
        in_.setstate(std::ios::badbit);
    }
    const auto count = static_cast<std::size_t>(in_.gcount());
    next_ = block_.get();
    end_ = next_ + count;
    // The short block at the end sets failbit beside eofbit: only the end
    // is meant, as for a line read to the end.
    if (in_.eof() && !in_.bad()) in_.clear(std::ios::eofbit);
    return count > 0;
}

LineRead LineReader::next(std::string& line) {
    line.clear();
    while (next_ != end_ || refill()) {
        // The first line end: the library's search for LF is wide, and a CR
        // is looked for only before it.
        const auto left = static_cast<std::size_t>(end_ - next_);
        const char* stop = static_cast<const char*>(std::memchr(next_, '\n', left));
        if (stop == nullptr) stop = end_;
        if (const void* cr = std::memchr(next_, '\r', static_cast<std::size_t>(stop - next_))) {
            stop = static_cast<const char*>(cr);
        }
        const auto length = static_cast<std::size_t>(stop - next_);
        if (line.size() + length > maxBytes_) return LineRead::TooLong;
        line.append(next_, length);
        next_ = stop;
        if (stop == end_) continue;
        ++next_;
        // CR LF is one end, even across two blocks.
        if (*stop == '\r' && (next_ != end_ || refill()) && *next_ == '\n') ++next_;
        return LineRead::Line;
    }
    // A line cut short by a read error is not a line: the error is reported.
    if (in_.bad()) return LineRead::End;
    return line.empty() ? LineRead::End : LineRead::Line;
}

LineRead LineReader::next(std::string_view& line) {
    const auto left = static_cast<std::size_t>(end_ - next_);
    if (const auto* lf =
            left == 0 ? nullptr : static_cast<const char*>(std::memchr(next_, '\n', left))) {
        const char* stop = lf;
        if (const void* cr = std::memchr(next_, '\r', static_cast<std::size_t>(lf - next_))) {
            stop = static_cast<const char*>(cr);
        }
        const auto length = static_cast<std::size_t>(stop - next_);
        // A CR that ends the block may have its LF in the next one: that
        // line is read as one that spans two blocks.
        if (length <= maxBytes_ && !(*stop == '\r' && stop + 1 == end_)) {
            line = std::string_view(next_, length);
            next_ = stop + 1;
            if (*stop == '\r' && *next_ == '\n') ++next_;
            return LineRead::Line;
        }
    }
    const LineRead read = next(spanning_);
    line = spanning_;
    return read;
}

}  // namespace orvane::cli
