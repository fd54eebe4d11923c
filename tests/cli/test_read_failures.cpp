#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include "run_cli.h"

namespace orvane::cli {
namespace {

// Serves `text` a few kilobytes at a time and fails once `failAt` bytes are
// served, as a file on a failing disk or a closed pipe does: the buffer
// throws, and the stream either turns that into its badbit or, when asked
// to, throws it on to its reader.
class FailingInput : public std::streambuf {
public:
    FailingInput(std::string text, std::size_t failAt) : text_(std::move(text)), failAt_(failAt) {}

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (served_ >= failAt_) throw std::runtime_error("the disk failed");
        const std::size_t count = std::min({kChunk, failAt_ - served_, text_.size() - served_});
        if (count == 0) return traits_type::eof();
        char* const begin = text_.data() + served_;
        setg(begin, begin, begin + count);
        served_ += count;
        return traits_type::to_int_type(*gptr());
    }

private:
    static constexpr std::size_t kChunk = 4096;
    std::string text_;
    std::size_t failAt_;
    std::size_t served_ = 0;
};

constexpr std::string_view kHeader = "age;lcc;cn;serum;examen\n";
constexpr std::string_view kCase = "38;60;1,5;250;13/12/2026\n";
// The row of kCase, after its line number.
constexpr std::string_view kRow =
    ";1/165;1/117;12,2 S.A.;1,6 mm;0,961;1,419;0,201;1/818;1/580;1/318;1/250;1/1573;1/1239;;"
    "1/1573;\n";
constexpr std::string_view kResultHeader =
    "ligne;age_terme;age_ag;ag;mediane_cn;mom;risque_relatif;rapport_vraisemblance;cn_terme;"
    "cn_ag;sero_terme;sero_15_18;integre_terme;integre_15_18;coefficient;apres_echo;messages\n";

// `cases` rows of kCase, each followed by `blankLines` empty lines, which
// make the bytes of a block of cases longer without more cases in it.
std::string casesFile(std::size_t cases, std::size_t blankLines = 0) {
    std::string file(kHeader);
    for (std::size_t i = 0; i < cases; ++i) file.append(kCase).append(blankLines, '\n');
    return file;
}

struct ReadFailureCase {
    const char* name;
    std::string file;
    std::size_t failAt;       // bytes served before the failure
    std::size_t lineStep;     // lines from one case to the next, the first on line 2
    std::size_t rowsAtLeast;  // rows of the cases well before the failure
    std::string_view error;
};

// The failure stops the file where it happened, after the rows of the
// lines read before it, in order, and is told as a read error of the input,
// however the stream reports it and on however many threads the file is
// computed. A failure that left threads waiting would hang here: the CTest
// entry has a timeout.
class ReadFailures : public ::testing::TestWithParam<ReadFailureCase> {};

TEST_P(ReadFailures, StopTheFileAfterTheRowsBeforeThem) {
    const ReadFailureCase& c = GetParam();
    for (const bool streamThrows : {false, true}) {
        SCOPED_TRACE(streamThrows ? "the stream throws" : "the stream sets its badbit");
        FailingInput buffer(c.file, c.failAt);
        std::istream in(&buffer);
        if (streamThrows) in.exceptions(std::ios::badbit);
        std::ostringstream out;
        std::ostringstream err;
        const std::string_view args[] = {"-"};
        const int status =
            runOrvaneCalc(args, Environment{testing::kToday, false, {}}, in, out, err);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(err.str(), "orvane-calc : " + std::string(c.error) + "\n");

        // The header, then one row per case from the first, none missing.
        const std::string text = out.str();
        std::size_t rows = 0;
        if (c.rowsAtLeast > 0 || !text.empty()) {
            ASSERT_TRUE(text.starts_with(kResultHeader)) << text.substr(0, 200);
            std::size_t at = kResultHeader.size();
            for (; at < text.size(); ++rows) {
                const std::string row = std::to_string(2 + rows * c.lineStep).append(kRow);
                ASSERT_EQ(text.compare(at, row.size(), row), 0)
                    << "row " << rows << ": " << text.substr(at, 200);
                at += row.size();
            }
        }
        EXPECT_GE(rows, c.rowsAtLeast);
    }
}

// A case takes 25 bytes: some 8 000 lie before a failure 200 kB into the
// file, and the first 2 700 of them already fill more than two blocks of
// cases.
INSTANTIATE_TEST_SUITE_P(
    Csv, ReadFailures,
    ::testing::Values(
        ReadFailureCase{"InTheHeader", casesFile(10), 0, 1, 0,
                        "erreur de lecture dans « entrée standard »"},
        // A block of cases ends at a thousand cases, or sooner once its
        // bytes are many: blank lines make the first block's cases span
        // more than the first read of the input, which the failure ends.
        ReadFailureCase{"InTheFirstBlock", casesFile(1000, 100), 70 * 1024, 101, 500,
                        "erreur de lecture dans « entrée standard »"},
        ReadFailureCase{"AfterSeveralBlocks", casesFile(40000), 200 * 1024, 1, 2700,
                        "erreur de lecture dans « entrée standard »"},
        // No read fails: a line too long to be a row, far down.
        ReadFailureCase{
            "LineTooLongAfterTheFirstBlock",
            casesFile(3000) + std::string(1024 * 1024 + 1, '3') + "\n" + std::string(kCase),
            std::string::npos, 1, 3000,
            "entrée standard, ligne 3002 : ligne de plus de 1 Mo, trop longue pour une "
            "ligne de cas"}),
    [](const ::testing::TestParamInfo<ReadFailureCase>& param) { return param.param.name; });

}  // namespace
}  // namespace orvane::cli
