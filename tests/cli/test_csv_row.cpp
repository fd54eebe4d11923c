#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/csv_row.h"
#include "cli/file_mode.h"
#include "cli/message_log.h"
#include "model/calculator_form.h"
#include "model/locale.h"
#include "run_cli.h"

namespace orvane::cli {
namespace {

struct RowCase {
    const char* name;
    std::vector<std::string_view> cells;
    std::string_view row;
};

class CsvRowTable : public ::testing::TestWithParam<RowCase> {};

TEST_P(CsvRowTable, QuotesExactlyTheCellsThatNeedIt) {
    const RowCase& c = GetParam();
    std::string out = "kept;\n";  // rows are appended to what is there
    appendCsvRow(out, c.cells);
    EXPECT_EQ(out, "kept;\n" + std::string(c.row));
}

// Rows shorter and longer than the sixteen bytes scanned at once, with the
// byte that needs quotes in the first, a middle and the last cell.
INSTANTIATE_TEST_SUITE_P(
    Csv, CsvRowTable,
    ::testing::Values(
        RowCase{"Plain",
                {"2", "1/165", "12,2 S.A.", "", "Risque à 12,2 SA"},
                "2;1/165;12,2 S.A.;;Risque à 12,2 SA\n"},
        RowCase{"ShortPlain", {"a", "", "b"}, "a;;b\n"}, RowCase{"OneCell", {"ligne"}, "ligne\n"},
        RowCase{"EmptyCells", {"", ""}, ";\n"}, RowCase{"NoCell", {}, "\n"},
        RowCase{"SeparatorFirst",
                {"a;b", "1/165", "1/117", "12,2 S.A."},
                "\"a;b\";1/165;1/117;12,2 S.A.\n"},
        RowCase{"QuoteInTheMiddle", {"2", "un \"mot\"", "1/1573"}, "2;\"un \"\"mot\"\"\";1/1573\n"},
        RowCase{"LoneQuoteShort", {"\""}, "\"\"\"\"\n"},
        RowCase{"LineFeedLast", {"2", "1/165", "1/117", "a\nb"}, "2;1/165;1/117;\"a\nb\"\n"},
        RowCase{"CarriageReturn", {"a\rb", "c"}, "\"a\rb\";c\n"},
        // Other controls and bytes above 0x7F keep no reader from finding
        // the cells: they are written as they are.
        RowCase{"TabAndHighBytesUnquoted",
                {"a\tb", "\x80\xff", "1/165 \x01 12,2 S.A."},
                "a\tb;\x80\xff;1/165 \x01 12,2 S.A.\n"},
        RowCase{"TabBesideAQuotedCell",
                {"a\tb", "c;d", "1/165 1/117 12,2"},
                "a\tb;\"c;d\";1/165 1/117 12,2\n"}),
    [](const ::testing::TestParamInfo<RowCase>& param) { return param.param.name; });

// The markers' caption, as the window shows it for a clicked marker, has
// two lines joined by CR LF: it stays one cell of one row.
TEST(CsvRow, CaptionOfTwoLinesStaysOneCell) {
    MessageLog messages;
    CalculatorForm form(Locale::french(), messages, [] { return testing::kToday; });
    form.clickMarker(2);
    const std::string_view caption = form.label(LabelId::MarkerExplanation).caption;
    ASSERT_NE(caption.find("\r\n"), std::string_view::npos) << caption;
    ASSERT_EQ(caption.find('"'), std::string_view::npos) << caption;

    std::string out;
    const std::string_view cells[] = {"2", caption, "1/165"};
    appendCsvRow(out, cells);
    EXPECT_EQ(out, "2;\"" + std::string(caption) + "\";1/165\n");
}

// A format of the test's own: the file mode writes its header and its rows,
// whatever they are, in the file's order.
class LineAndAgeRisk : public RowFormat {
public:
    void appendHeader(std::string& out) const override { out += "line age risk\n"; }
    void appendRow(std::string& out, std::size_t line, const CalculatorForm& form,
                   std::span<const Message> messages) const override {
        out += std::to_string(line) + " " +
               std::string(form.label(LabelId::AgeRiskAtTerm).caption) +
               (messages.empty() ? "" : " message") + "\n";
    }
};

TEST(CsvRow, FileModeWritesTheFormatItIsGiven) {
    std::string file = "age\n";
    std::string expected = "line age risk\n";
    for (std::size_t line = 2; line <= 3000; ++line) {
        file += line % 2 == 0 ? "38\n" : "\n";
        if (line % 2 == 0) expected += std::to_string(line) + " 1/165\n";
    }
    file += "\n60\n";
    expected += "3002  message\n";
    std::istringstream in(file);
    std::ostringstream out;
    computeFile(in, "cas.csv", out, testing::kToday, LineAndAgeRisk());
    EXPECT_EQ(out.str(), expected);
}

}  // namespace
}  // namespace orvane::cli
