#include "cli/line_reader.h"

namespace orvane::cli {

LineRead LineReader::next(std::string& line) {
    line.clear();
    if (!in_.good()) return LineRead::End;
    std::streambuf& buffer = *in_.rdbuf();
    constexpr auto kEnd = std::char_traits<char>::eof();
    try {
        // The buffer's own calls, not the stream's: one character at a time
        // costs no more than a pointer step while the buffer holds data.
        for (int c = buffer.sbumpc(); c != kEnd; c = buffer.sbumpc()) {
            if (c == '\n') return LineRead::Line;
            if (c == '\r') {
                if (buffer.sgetc() == '\n') buffer.sbumpc();
                return LineRead::Line;
            }
            if (line.size() >= maxBytes_) return LineRead::TooLong;
            line.push_back(static_cast<char>(c));
        }
    } catch (...) {
        // A file buffer reports a failed read by throwing; the stream would
        // say it with its badbit.
        in_.setstate(std::ios::badbit);
        return LineRead::End;
    }
    in_.setstate(std::ios::eofbit);
    return line.empty() ? LineRead::End : LineRead::Line;
}

}  // namespace orvane::cli
