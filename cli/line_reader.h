#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace orvane::cli {

// The longest line a file of cases may hold. A row of every column with
// generous values is well under a hundred bytes; a line a thousand times
// longer than anything sensible is not a row, and keeping it would let one
// endless line (/dev/zero, a binary file) fill the memory.
inline constexpr std::size_t kMaxLineBytes = 1024 * 1024;

enum class LineRead {
    Line,     // a line was read, without its end
    End,      // nothing left (or the stream failed: see its bad())
    TooLong,  // the line holds more than the limit; reading stops there
};

// Reads the lines of a stream one at a time: LF, CR LF and a lone CR each
// end one line, as in options.txt, so files saved on any system read alike.
// Memory stays within the limit whatever the stream holds. The stream is
// read in blocks, ahead of the lines returned: the reader owns what
// remains of it.
class LineReader {
public:
    explicit LineReader(std::istream& in, std::size_t maxBytes = kMaxLineBytes)
        : in_(in), maxBytes_(maxBytes), block_(std::make_unique<char[]>(kBlockBytes)) {}

    // Reads the next line into `line` (cleared first). A read error sets the
    // stream's badbit and gives End.
    LineRead next(std::string& line);

    // The same, with `line` viewing the line where the reader holds it, valid
    // until the next call: most lines lie whole in the block read, and need
    // no copy before their reader copies them where they go.
    LineRead next(std::string_view& line);

private:
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    // Reads the next block; false when nothing more comes.
    bool refill();

    std::istream& in_;
    std::size_t maxBytes_;
    std::unique_ptr<char[]> block_;
    const char* next_ = nullptr;  // the unread part of the block
    const char* end_ = nullptr;
    std::string spanning_;  // a line not whole in the block, for next(string_view&)
};

}  // namespace orvane::cli
