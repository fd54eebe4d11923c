#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "run_cli.h"

namespace orvane::cli {
namespace {

using testing::CliRun;
using testing::lines;
using testing::runCli;

constexpr std::string_view kHeader =
    "ligne;age_terme;age_ag;ag;mediane_cn;mom;risque_relatif;rapport_vraisemblance;cn_terme;"
    "cn_ag;sero_terme;sero_15_18;integre_terme;integre_15_18;coefficient;apres_echo;messages\n";

// The acceptance case, from line 2, without and with history.
constexpr std::string_view kAcceptanceRow =
    "2;1/165;1/117;12,2 S.A.;1,6 mm;0,961;1,419;0,201;1/818;1/580;1/318;1/250;1/1573;1/1239;;"
    "1/1573;\n";
constexpr std::string_view kHistoryFigures =
    "1/106;1/75;12,2 S.A.;1,6 mm;0,961;1,419;0,201;1/522;1/372;1/172;1/135;1/848;1/667;";

CliRun runCsv(std::string_view file) { return runCli({"-"}, file); }

std::string expected(std::initializer_list<std::string_view> rows) {
    std::string text(kHeader);
    for (const std::string_view row : rows) text.append(row);
    return text;
}

TEST(CsvFile, AcceptanceRowsGiveTheWindowsCaptions) {
    const CliRun run = runCsv(
        "age;lcc;cn;serum;examen;atcd;signes\n"
        "38;60;1,5;250;13/12/2026;;\n"
        "38;60;1,5;250;13/12/2026;oui;\n"
        "38;60;1,5;250;13/12/2026;;2\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              expected({kAcceptanceRow, "3;" + std::string(kHistoryFigures) + ";1/848;\n",
                        "4;1/165;1/117;12,2 S.A.;1,6 mm;0,961;1,419;0,201;1/818;1/580;1/318;1/250;"
                        "1/1573;1/1239;Coefficient de risque = 1,5;1/1049;\n"}));
}

// Rows that once stopped the whole file: lengths written with an exponent,
// which the dating once read from the digits before the comma, negative ages.
TEST(CsvFile, EveryRowCompletesWhateverItsNumbers) {
    const CliRun run = runCsv(
        "naissance;examen;age;atcd;lcc;cn;serum;signes\n"
        ";;35;0;500,0E-1;4,8;;\n"
        ";;35;0;4500000000,0E-8;4,8;;\n"
        ";;-7;0;60;1,5;;\n"
        "12/05/2008;01/03/2001;;0;;;;\n"
        ";;38;0;60;1,5;250;\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out,
        expected({"2;1/347;1/238;11,4 S.A.;1,3 mm;3,557;1,462;11209,75;1/2;1/2;;;;;;1/2;\n",
                  "3;1/347;1/235;11,1 S.A.;1,2 mm;3,864;1,48;39082,543;1/2;1/2;;;;;;1/2;\n",
                  "4;;;12,2 S.A.;;;;;;;;;;;;;MSG_AGE_ABSENT\n", "5;;;;;;;;;;;;;;;;MSG_AGE_ABSENT\n",
                  std::string("6").append(kAcceptanceRow.substr(1))}));
}

// The serum risk as the laboratory writes it, and one that is no risk: the
// row says so in its messages column rather than lose it unseen.
TEST(CsvFile, SerumRiskOneInNAndUnreadable) {
    const CliRun run = runCsv(
        "age;lcc;cn;serum;examen\n"
        "38;60;1,5;1/250;13/12/2026\n"
        "38;;;1:250;13/12/2026\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::string acceptance(kAcceptanceRow);
    EXPECT_EQ(run.out, expected({acceptance, "3;1/165;;;;;;;;;;;;;;1/165;MSG_SERO_ILLISIBLE\n"}));
}

TEST(CsvFile, ColumnsInAnyOrderAnyCaseWithBlanks) {
    const CliRun run = runCsv(" Serum ;EXAMEN;cn;Lcc;age\n250;13/12/2026;1,5;60;38\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected({kAcceptanceRow}));
}

TEST(CsvFile, SpreadsheetFormByteOrderMarkCrlfAndQuotes) {
    const CliRun run = runCsv(
        "\xEF\xBB\xBF\"age\";lcc;cn;serum;examen\r\n"
        "\"38\";60;\"1,5\";250;13/12/2026\r\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected({kAcceptanceRow}));
}

TEST(CsvFile, EachRowStartsOnAFreshWindow) {
    // A full case with history and markers, then an age alone: nothing of the
    // first row (gestational age, serum, history, markers) reaches the second.
    const CliRun run = runCsv(
        "age;lcc;cn;serum;atcd;signes;examen\n"
        "38;60;1,5;250;1;2 6;01/01/2020\n"
        "35;;;;;;\n");
    const std::vector<std::string> rows = lines(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[1].starts_with("2;1/106;1/75;")) << rows[1];
    EXPECT_EQ(rows[2], "3;1/347;;;;;;;;;;;;;;1/347;");
}

// A file long enough to be computed in many blocks on several threads:
// every row comes out once, in the file's order, on a window of its own
// (rows with and without history alternate), and the rows before a bad
// line far down come out before its error, none after it.
TEST(CsvFile, LongFileComesOutInOrderUpToItsBadLine) {
    constexpr std::size_t kBadLine = 2600;
    std::string file = "age;lcc;cn;serum;examen;atcd;signes\n";
    std::string expectedRows;
    for (std::size_t line = 2; line <= 3000; ++line) {
        if (line % 7 == 0) {
            file += "\n";  // skipped, yet counted
        } else if (line == kBadLine) {
            file += "38;60;1,5;250;13/12/2026;peut-être;\n";
        } else {
            const bool history = line % 2 == 1;
            file += history ? "38;60;1,5;250;13/12/2026;1;\n" : "38;60;1,5;250;13/12/2026;;\n";
            if (line > kBadLine) continue;
            expectedRows += std::to_string(line) + ";";
            expectedRows += history ? std::string(kHistoryFigures) + ";1/848;\n"
                                    : std::string(kAcceptanceRow.substr(2));
        }
    }
    const CliRun run = runCsv(file);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "orvane-calc : entrée standard, ligne 2600, colonne 6 (atcd) : « peut-être » n'est "
              "pas une valeur d'atcd (1, oui, 0, non ou vide)\n");
    EXPECT_EQ(run.out, std::string(kHeader) + expectedRows);
}

// Takes the first `capacity` bytes written, then refuses every write, as a
// full disk does.
class FullOutput : public std::streambuf {
public:
    explicit FullOutput(std::size_t capacity) : capacity_(capacity) {}
    std::size_t taken() const { return taken_; }

protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        const auto wanted = static_cast<std::size_t>(count);
        if (taken_ + wanted > capacity_) return 0;
        taken_ += wanted;
        return count;
    }
    int_type overflow(int_type c) override {
        return xsputn(nullptr, 1) == 1 ? c : traits_type::eof();
    }

private:
    std::size_t capacity_;
    std::size_t taken_ = 0;
};

// Output that fails part way through a long file stops the reading and the
// threads, and says so with status 1, however much input is left.
TEST(CsvFile, OutputThatFailsStopsALongFile) {
    std::string file = "age;lcc;cn;serum\n";
    for (int line = 0; line < 20000; ++line) file += "38;60;1,5;250\n";
    std::istringstream in(file);
    FullOutput full(100 * 1024);
    std::ostream out(&full);
    std::ostringstream err;
    const std::string_view args[] = {"-"};
    EXPECT_EQ(runOrvaneCalc(args, Environment{testing::kToday, false, {}}, in, out, err), 1);
    EXPECT_EQ(err.str(), "orvane-calc : impossible d'écrire les résultats\n");
    EXPECT_GT(full.taken(), 0u);
}

TEST(CsvFile, MessagesAreNamedInTheirColumn) {
    const CliRun run = runCsv(
        "age;lcc;cn\n"
        ";;\n"
        "51;60;1,5\n"
        "38;90;1,5\n"
        "38;60;\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");  // the window's messages are in the rows, not on stderr
    const std::vector<std::string> rows = lines(run.out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1], "2;;;;;;;;;;;;;;;;MSG_AGE_ABSENT");
    EXPECT_EQ(rows[2], "3;;;12,2 S.A.;;;;;;;;;;;;;MSG_AGE_MAX");
    EXPECT_EQ(rows[3], "4;1/165;;;;;;;;;;;;;;1/165;MSG_LCC_HORS_LIMITES");
    EXPECT_EQ(rows[4], "5;1/165;1/117;12,2 S.A.;;;;;;;;;;;;1/165;MSG_CN_ABSENTE");
}

// Cells no spreadsheet should write (bytes that are not UTF-8, control
// characters, a no-break space between digits, full-width digits) are typed
// into the window as they are: refused as not numeric, like a word.
TEST(CsvFile, HostileCellsAreRefusedAsNotNumeric) {
    const CliRun run = runCsv(
        "age;lcc\n"
        "3\xff"
        "8;60\n"
        "\xc3;60\n"
        "38\x01;60\n"
        "3\xc2\xa0"
        "8;60\n"
        "\xef\xbc\x93\xef\xbc\x98;60\n"
        "38;6\xe2\x80\xaf"
        "0\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> rows = lines(run.out);
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t row = 1; row < 6; ++row) {
        EXPECT_EQ(rows[row], std::to_string(row + 1) + ";;;12,2 S.A.;;;;;;;;;;;;;MSG_AGE_ABSENT");
    }
    EXPECT_EQ(rows[6], "7;1/165;;;;;;;;;;;;;;1/165;MSG_CN_ABSENTE");  // no dating
}

TEST(CsvFile, HistoryCellValues) {
    const CliRun run = runCsv("atcd;age\n1;38\noui;38\n OUI ;38\n0;38\nnon;38\nNon;38\n;38\n");
    EXPECT_EQ(run.err, "");
    std::vector<std::string> termRisks;
    for (const std::string& row : lines(run.out))
        termRisks.push_back(row.substr(0, row.find(';', 6)));
    EXPECT_EQ(termRisks,
              (std::vector<std::string>{"ligne;age_terme", "2;1/106", "3;1/106", "4;1/106",
                                        "5;1/165", "6;1/165", "7;1/165", "8;1/165"}));
}

TEST(CsvFile, EmptyLinesAreSkippedAndLinesKeepTheirNumbers) {
    const CliRun run = runCsv("age\n\n35\r\n\r\n40\n");
    EXPECT_EQ(run.out, expected({"3;1/347;;;;;;;;;;;;;;1/347;\n", "5;1/97;;;;;;;;;;;;;;1/97;\n"}));
}

// Spreadsheets and editors end lines their own way: LF, CR LF, and a lone CR
// on older Macintosh ones. Each ends one line, so each file reads alike.
TEST(CsvFile, EveryLineEndReadsAlike) {
    for (const std::string_view end : {"\n", "\r\n", "\r"}) {
        const std::string file = "age;lcc;cn;serum;examen" + std::string(end) +
                                 "38;60;1,5;250;13/12/2026" + std::string(end) + std::string(end) +
                                 "35;;;;" + std::string(end);
        const CliRun run = runCsv(file);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, expected({kAcceptanceRow, "4;1/347;;;;;;;;;;;;;;1/347;\n"}))
            << "line end of " << end.size() << " bytes";
    }
}

TEST(CsvFile, HeaderAloneGivesTheHeaderAlone) {
    const CliRun run = runCsv("age;lcc\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kHeader);
}

// One byte over the limit, after a good row: a line too long to be a row.
const std::string kOverlongLine = "age\n38\n" + std::string(1024 * 1024 + 1, '3') + "\n40\n";

struct BadFileCase {
    const char* name;
    std::string_view file;
    std::string_view error;
    std::size_t rowsWritten;  // result rows before the error, header excluded
};

class CsvErrorTable : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(CsvErrorTable, StopsAtTheBadLineAndNamesIt) {
    const BadFileCase& c = GetParam();
    const CliRun run = runCsv(c.file);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.starts_with("orvane-calc : entrée standard")) << run.err;
    const std::size_t written = lines(run.out).size();
    EXPECT_EQ(written == 0 ? 0 : written - 1, c.rowsWritten) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvErrorTable,
    ::testing::Values(
        BadFileCase{
            "MissingCell", "age;lcc;atcd\n38;60;0\n38;60\n",
            "ligne 3, colonne 3 (atcd) : cellule absente : la ligne a 2 cellules au lieu de 3", 1},
        BadFileCase{"ExtraCell", "age;lcc\n38;60;1\n",
                    "ligne 2, colonne 3 : cellule en trop : la ligne a 3 cellules au lieu de 2", 0},
        BadFileCase{
            "OneCellForTwo", "age;lcc\n38\n",
            "ligne 2, colonne 2 (lcc) : cellule absente : la ligne a 1 cellule au lieu de 2", 0},
        BadFileCase{"UnknownColumn", "age;poids\n38;60\n",
                    "ligne 1, colonne 2 (poids) : colonne inconnue « poids »", 0},
        BadFileCase{"DuplicateColumn", "age;lcc;AGE\n",
                    "ligne 1, colonne 3 (AGE) : la colonne « age » est déjà présente", 0},
        BadFileCase{"UnnamedColumn", "age;;lcc\n", "ligne 1, colonne 2 : colonne sans nom", 0},
        BadFileCase{"BadHistory", "age;atcd\n38;1\n38;2\n",
                    "ligne 3, colonne 2 (atcd) : « 2 » n'est pas une valeur d'atcd", 1},
        BadFileCase{"MarkerOutOfRange", "signes;age\n2 8;38\n",
                    "ligne 2, colonne 1 (signes) : « 2 8 » n'est pas une liste de positions", 0},
        BadFileCase{"MarkersWithComma", "age;signes\n38;2,6\n",
                    "ligne 2, colonne 2 (signes) : « 2,6 » n'est pas une liste de positions", 0},
        // A hostile cell is shown, never obeyed: an escape sequence would act
        // on the terminal, a direction override would reverse the sentence.
        BadFileCase{"ControlsInACellAreShownAsCodes", "signes\n\x1b[2J\u202e2\x07\u00852\n",
                    "ligne 2, colonne 1 (signes) : « <U+001B>[2J<U+202E>2<U+0007><U+0085>2 » "
                    "n'est pas une liste de positions",
                    0},
        // A header in UTF-16 holds NULs, which once ended the message there,
        // and bytes that are not UTF-8; an escape sequence in a column's name
        // once reached the terminal raw in the location. Each is shown as a code.
        BadFileCase{"Utf16HeaderIsShownWhole",
                    std::string_view("\xff\xfe"
                                     "a\0g\0e\0\n",
                                     9),
                    "ligne 1, colonne 1 (<0xFF><0xFE>a<U+0000>g<U+0000>e<U+0000>) : colonne "
                    "inconnue « <0xFF><0xFE>a<U+0000>g<U+0000>e<U+0000> »",
                    0},
        BadFileCase{"ControlsInAColumnNameAreShownAsCodes", "age;\x1b[2Jx\n",
                    "ligne 1, colonne 2 (<U+001B>[2Jx) : colonne inconnue « <U+001B>[2Jx »", 0},
        BadFileCase{"UnclosedQuote", "age;lcc\n\"38;60\n",
                    "ligne 2, colonne 1 : guillemet ouvrant sans guillemet fermant", 0},
        BadFileCase{"EmptyFile", "", "entrée standard : fichier vide", 0},
        BadFileCase{"LineOverAMegabyte", kOverlongLine,
                    "entrée standard, ligne 3 : ligne de plus de 1 Mo, trop longue pour une ligne "
                    "de cas",
                    1}),
    [](const ::testing::TestParamInfo<BadFileCase>& param) { return param.param.name; });

class CsvOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() /
                ("orvane_cli_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".csv");
    }
    void TearDown() override { std::filesystem::remove(path_); }

    void write(std::string_view text) { std::ofstream(path_, std::ios::binary) << text; }
    std::string read() const {
        std::ifstream file(path_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path path_;
};

TEST_F(CsvOnDisk, FileIsReadAndLeftAsItWas) {
    constexpr std::string_view kFile = "age;lcc;cn;serum;examen\n38;60;1,5;250;13/12/2026\n";
    write(kFile);
    const std::string path = path_.string();
    const CliRun run = runCli({path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected({kAcceptanceRow}));
    EXPECT_EQ(read(), kFile);
}

TEST_F(CsvOnDisk, ErrorsNameTheFile) {
    write("age;atcd\n38;peut-être\n");
    const std::string path = path_.string();
    const CliRun run = runCli({path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "orvane-calc : " + path +
                           ", ligne 2, colonne 2 (atcd) : « peut-être » n'est pas une valeur "
                           "d'atcd (1, oui, 0, non ou vide)\n");
}

}  // namespace
}  // namespace orvane::cli
