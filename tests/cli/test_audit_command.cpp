// orvane-calc --audit-cn, run in-process on a real database and on its
// export, and on broken files of cases.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../files/file_fixture.h"
#include "run_cli.h"

namespace orvane::cli {
namespace {

using orvane::testing::ScratchFolder;
using testing::runCli;

void writeText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

class AuditCommand : public ::testing::Test {
protected:
    ScratchFolder folder;
    std::string database = (folder / "dossiers.sqlite").string();

    // Saves a case by the practitioner of `options`, and checks it was saved.
    void save(const std::string& options, std::string_view nt, int day, std::string_view name) {
        std::array<char, 16> exam{};
        std::snprintf(exam.data(), exam.size(), "%02d/01/2026", day);
        const testing::CliRun run =
            runCli({"--age", "30", "--lcc", "60", "--cn", nt, "--examen", exam.data(),
                    "--enregistrer", name, "--options", options, "--dossiers", database});
        ASSERT_EQ(run.status, 0) << run.err;
    }

    // 40 cases by one practitioner whose name was typed two ways, and a
    // case of hers saved twice: only its latest version counts.
    void fill() {
        const std::string first = (folder / "options1.txt").string();
        const std::string second = (folder / "options2.txt").string();
        // Windows-1252, as the options file is: "\xC9" is É.
        writeText(first,
                  "\"Dr\",\"MARTIN\",\"\xC9lise\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n");
        writeText(
            second,
            "\"Docteur\",\"martin \",\"elise\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n");
        const std::vector<std::string_view> nts{"1,2", "1,4", "1,5", "1,6", "1,9"};
        for (int i = 0; i < 40; ++i) {
            save(i % 4 == 0 ? second : first, nts[static_cast<std::size_t>(i) % nts.size()],
                 1 + i % 28, "PATIENTE " + std::to_string(i));
        }
        save(first, "3,5", 1, "PATIENTE 0");  // a second version, exam of the same day
    }
};

TEST_F(AuditCommand, DatabaseAndItsExportGiveTheSameFigures) {
    fill();
    const testing::CliRun fromStore = runCli({"--audit-cn", "--dossiers", database});
    ASSERT_EQ(fromStore.status, 0) << fromStore.err;
    const std::vector<std::string> lines = testing::lines(fromStore.out);
    ASSERT_GE(lines.size(), 4u);
    // The shown name is the latest spelling saved.
    EXPECT_EQ(lines[0], "Praticien : Dr Élise MARTIN");
    EXPECT_EQ(lines[1], "Mesures : 40");
    // 1,2 1,4 1,5 1,6 1,9 mm over a median of 1,5606 mm: MoMs 0,769 0,897
    // 0,961 1,025 1,217, eight of each, 3,5 (2,243) in place of one 1,2.
    // The median's interval for 40 is ranks 14 and 27 (P(B(40, 1/2) <= 13)
    // = 1,9 %): 0,897 to 1,025, whose double lies just under 1,025 and is
    // written 1,02 as every figure of the program is rounded.
    EXPECT_EQ(lines[2], "Médiane : 0,96 MoM (IC 95 % 0,90–1,02)");
    EXPECT_NE(fromStore.out.find("\nCUSUM : pas de signal\n"), std::string::npos);
    EXPECT_NE(fromStore.out.find("\nEWMA : pas de signal\n"), std::string::npos);

    const std::string exported = (folder / "export.csv").string();
    ASSERT_EQ(runCli({"--dossiers-export", exported, "--dossiers", database}).status, 0);
    const testing::CliRun fromFile = runCli({"--audit-cn", exported});
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromStore.out);

    const testing::CliRun csv = runCli({"--audit-cn", "--csv", "--dossiers", database});
    const std::vector<std::string> rows = testing::lines(csv.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[1].starts_with("Dr Élise MARTIN;40;0,961;0,897;1,025;0,897;1,025;"))
        << rows[1];
}

// The export guards a name that a spreadsheet would run as a formula; read
// back, the name is the one typed, and the audit guards it once, as it does
// from the database.
TEST_F(AuditCommand, AFormulaLikeNameReadsBackFromTheExportAsTyped) {
    const std::string options = (folder / "options.txt").string();
    writeText(options,
              "\"\",\"=SUM(A1)\",\"+Anne\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n");
    save(options, "1,5", 2, "PATIENTE");
    const std::string exported = (folder / "export.csv").string();
    ASSERT_EQ(runCli({"--dossiers-export", exported, "--dossiers", database}).status, 0);

    const testing::CliRun fromStore = runCli({"--audit-cn", "--csv", "--dossiers", database});
    const testing::CliRun fromFile = runCli({"--audit-cn", "--csv", exported});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    const std::vector<std::string> rows = testing::lines(fromStore.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[1].starts_with("'+Anne =SUM(A1);1;")) << rows[1];
    EXPECT_EQ(fromFile.out, fromStore.out);
}

TEST_F(AuditCommand, SelectsByNameAndPeriod) {
    fill();
    // Days 1 to 10: cases 0-9 and 28-37.
    const testing::CliRun period =
        runCli({"--audit-cn", "--dossiers", database, "--praticien", "martin elise", "--depuis",
                "01/01/2026", "--jusqua", "10/01/2026"});
    EXPECT_EQ(period.status, 0) << period.err;
    EXPECT_NE(period.out.find("Mesures : 20\n"), std::string::npos) << period.out;
    EXPECT_NE(period.out.find("données insuffisantes"), std::string::npos);

    const testing::CliRun nobody =
        runCli({"--audit-cn", "--dossiers", database, "--praticien", "DUPONT"});
    EXPECT_EQ(nobody.status, 0);
    EXPECT_EQ(nobody.out, "Mesures : 0\nMédiane : —\ndonnées insuffisantes\n");
    EXPECT_NE(nobody.err.find("aucune mesure"), std::string::npos);
}

// A broken file of cases stops the audit with the file mode's own message.
struct BrokenFile {
    const char* name;
    std::string_view text;
};

class AuditBrokenFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(AuditBrokenFile, SaysWhatTheFileModeSays) {
    const testing::CliRun fileMode = runCli({"-"}, GetParam().text);
    const testing::CliRun audit = runCli({"--audit-cn", "-"}, GetParam().text);
    EXPECT_EQ(fileMode.status, 2);
    EXPECT_EQ(audit.status, 2);
    EXPECT_EQ(audit.err, fileMode.err);
    EXPECT_EQ(audit.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, AuditBrokenFile,
    ::testing::Values(BrokenFile{"MissingCell", "age;lcc;cn\n38;60;1,5\n38;60\n"},
                      BrokenFile{"ExtraCell", "age;lcc;cn\n38;60;1,5;2\n"},
                      BrokenFile{"UnclosedQuote", "age;lcc;cn\n38;\"60;1,5\n"},
                      BrokenFile{"BadHistory", "age;lcc;cn;atcd\n38;60;1,5;peut-etre\n"},
                      BrokenFile{"UnknownColumn", "age;lcc;clarte\n38;60;1,5\n"},
                      BrokenFile{"RepeatedColumn", "age;lcc;cn;cn\n38;60;1,5;1,5\n"},
                      BrokenFile{"NoHeader", ""}),
    [](const auto& row) { return std::string(row.param.name); });

struct AuditOptionError {
    const char* name;
    std::vector<std::string_view> args;
    std::string_view error;
};

class AuditOptionErrors : public ::testing::TestWithParam<AuditOptionError> {};

TEST_P(AuditOptionErrors, AreRefused) {
    const testing::CliRun run = runCli(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AuditOptionErrors,
    ::testing::Values(
        AuditOptionError{"CompanionAlone", {"--praticien", "X"}, "va avec --audit-cn"},
        AuditOptionError{"WithACase", {"--audit-cn", "--age", "38"}, "--audit-cn ne prend que"},
        AuditOptionError{
            "TwoYearDigits", {"--audit-cn", "-", "--depuis", "01/01/26"}, "JJ/MM/AAAA"},
        AuditOptionError{"Repeated", {"--audit-cn", "--audit-cn"}, "--audit-cn"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvane::cli
