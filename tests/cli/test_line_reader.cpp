#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/case_output.h"
#include "cli/file_mode.h"
#include "cli/input_error.h"
#include "cli/line_reader.h"
#include "run_cli.h"

namespace orvane::cli {
namespace {

struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// Reads every line, into a string or as views of the reader's block.
template <typename Line = std::string>
std::vector<std::string> readAll(const std::string& text) {
    std::istringstream in(text);
    LineReader reader(in);
    std::vector<std::string> lines;
    Line line;
    while (reader.next(line) == LineRead::Line) lines.emplace_back(line);
    return lines;
}

class LineEnds : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LineEnds, EachEndClosesOneLine) {
    EXPECT_EQ(readAll(GetParam().text), GetParam().lines);
    EXPECT_EQ(readAll<std::string_view>(GetParam().text), GetParam().lines);
}

// The stream is read in blocks of 64 KB: every line end, falling at every
// place around the end of a block, a CR LF pair cut in two included, must
// close its line as anywhere else, in both ways of reading.
TEST(LineReader, EndsLinesAcrossTheBlocksRead) {
    constexpr std::size_t kBlock = 64 * 1024;
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        for (std::size_t length = kBlock - 4; length <= kBlock + 2; ++length) {
            const std::string first(length, 'x');
            const std::string text = "a" + end + first + end + "b" + end + "c";
            const std::vector<std::string> expected{"a", first, "b", "c"};
            EXPECT_EQ(readAll(text), expected) << length;
            EXPECT_EQ(readAll<std::string_view>(text), expected) << length;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reader, LineEnds,
    ::testing::Values(LinesCase{"Lf", "a\nb\n", {"a", "b"}},
                      LinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      LinesCase{"LoneCr", "a\rb\r", {"a", "b"}},
                      LinesCase{"LastLineWithoutEnd", "a\nb", {"a", "b"}},
                      // A CR LF pair is one end; LF CR and CR CR LF are two.
                      LinesCase{"LfThenCr", "a\n\rb", {"a", "", "b"}},
                      LinesCase{"CrThenCrLf", "a\r\r\nb", {"a", "", "b"}},
                      LinesCase{"CrAtTheVeryEnd", "a\r", {"a"}}, LinesCase{"EmptyText", "", {}},
                      LinesCase{"OneEmptyLine", "\n", {""}},
                      LinesCase{
                          "NulBytesAreText", std::string("a\0b\n", 4), {std::string("a\0b", 3)}}),
    [](const ::testing::TestParamInfo<LinesCase>& param) { return param.param.name; });

TEST(LineReader, StopsAtTheFirstLineOverTheLimit) {
    std::istringstream in("abcd\nabcde\nab\n");
    LineReader reader(in, 4);
    std::string line;
    EXPECT_EQ(reader.next(line), LineRead::Line);
    EXPECT_EQ(line, "abcd");
    EXPECT_EQ(reader.next(line), LineRead::TooLong);
}

// Serves NUL bytes, as /dev/zero does, up to a cap that only a reader
// without a limit would reach, and counts what it served.
class ZeroBuffer : public std::streambuf {
public:
    std::size_t served() const { return served_; }

protected:
    int_type underflow() override {
        if (served_ >= kCap) return traits_type::eof();
        served_ += block_.size();
        setg(block_.data(), block_.data(), block_.data() + block_.size());
        return 0;
    }

private:
    static constexpr std::size_t kCap = 64u * 1024 * 1024;
    std::string block_ = std::string(64 * 1024, '\0');
    std::size_t served_ = 0;
};

// An endless line is a bad first line, reported once the limit is passed:
// the reading neither waits for an end that never comes nor keeps it.
TEST(FileMode, EndlessLineStopsAtTheLimitWithItsLineNumber) {
    ZeroBuffer zeros;
    std::istream in(&zeros);
    std::ostringstream out;
    try {
        computeFile(in, "/dev/zero", out, testing::kToday, CsvResultFormat());
        FAIL() << "an endless line was accepted";
    } catch (const InputError& error) {
        EXPECT_STREQ(error.what(),
                     "/dev/zero, ligne 1 : ligne de plus de 1 Mo, trop longue pour une ligne de "
                     "cas");
    }
    EXPECT_LE(zeros.served(), 2u * 1024 * 1024);
}

}  // namespace
}  // namespace orvane::cli
