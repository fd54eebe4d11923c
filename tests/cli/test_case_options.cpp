#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include "../files/file_fixture.h"
#endif
#include "cli/case_options.h"
#include "cli/input_error.h"
#include "run_cli.h"
#include "texts/command_line_texts.h"

namespace orvane::cli {
namespace {

using testing::runCli;

struct CommandLineCase {
    const char* name;
    std::vector<std::string_view> args;
    int status;
    std::string_view error;  // part of stderr; empty: stderr must be empty
    // Lines of stdout that show what each option brought, with the padding
    // between a title and its " : " dropped ("Clarté Nucale : 1,5").
    std::vector<std::string_view> shown;
};

// The lines of the program's output, without the indent and without the
// blanks that align the titles, so an expected line does not depend on the
// widest title of the report.
std::vector<std::string> unpadded(const std::string& out) {
    std::vector<std::string> result;
    for (std::string line : testing::lines(out)) {
        line.erase(0, line.find_first_not_of(' '));
        const std::size_t colon = line.find(" : ");
        if (colon != std::string::npos) {
            const std::size_t titleEnd = line.find_last_not_of(' ', colon) + 1;
            line.erase(titleEnd, colon - titleEnd);
        }
        result.push_back(line);
    }
    return result;
}

class CommandLineTable : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTable, ExitStatusOutputAndError) {
    const CommandLineCase& c = GetParam();
    const testing::CliRun run = runCli(c.args, "age\n38\n");
    EXPECT_EQ(run.status, c.status);
    if (c.error.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        if (c.status != 0) {
            EXPECT_TRUE(run.err.starts_with("orvane-calc : ")) << run.err;
        }
    }
    if (c.status != 0) {
        EXPECT_EQ(run.out, "");  // a refused command computes nothing
    }
    const std::vector<std::string> out = unpadded(run.out);
    for (std::string_view line : c.shown) {
        EXPECT_NE(std::find(out.begin(), out.end(), line), out.end())
            << "no line \"" << line << "\" in:\n"
            << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CommandLineTable,
    ::testing::Values(
        CommandLineCase{"Acceptance",
                        {"--age", "38", "--lcc", "60", "--cn", "1,5", "--serum", "250", "--examen",
                         "12/12/2026"},
                        0,
                        {},
                        {"Age Mat : 38", "Date du jour : 12/12/2026", "ATCD de T21 : non",
                         "LCC : 60", "Clarté Nucale : 1,5", "Risque sérologique donné : 1/250"}},
        // The decimal point typed in the translucency arrives as a comma.
        CommandLineCase{"AttachedValues",
                        {"--age=38", "--cn=1.5", "--lcc=60", "--serum=250", "--examen=01/12/2026"},
                        0,
                        {},
                        {"Age Mat : 38", "Date du jour : 01/12/2026", "LCC : 60",
                         "Clarté Nucale : 1,5", "Risque sérologique donné : 1/250"}},
        CommandLineCase{"HistoryAndMarkerBounds",
                        {"--age", "30", "--atcd", "--signe", "0", "--signe", "7"},
                        0,
                        {},
                        {"ATCD de T21 : oui", "[x] OPN présents au 1er trimestre",
                         "[x] Pyelectasie", "Coefficient de risque = 0,41"}},
        CommandLineCase{"NegativeValueIsAValue",
                        {"--age", "30", "--lcc", "-5", "--cn", "1"},
                        0,
                        "Vous devez respecter",
                        {"LCC : -5", "Clarté Nucale : 1"}},
        CommandLineCase{"StandardInput", {"-"}, 0, {}, {"2;1/165;;;;;;;;;;;;;;1/165;"}},
        CommandLineCase{"UnknownOption", {"--agee", "38"}, 2, "option inconnue : « --agee »", {}},
        CommandLineCase{"UnknownShortOption", {"-a", "38"}, 2, "option inconnue : « -a »", {}},
        CommandLineCase{"MissingValue",
                        {"--lcc", "60", "--age"},
                        2,
                        "il manque la valeur de l'option « --age »",
                        {}},
        CommandLineCase{"FlagWithValue",
                        {"--age", "38", "--atcd=oui"},
                        2,
                        "l'option « --atcd » ne prend pas de valeur",
                        {}},
        CommandLineCase{"RepeatedOption",
                        {"--age", "38", "--age", "40"},
                        2,
                        "l'option « --age » est donnée deux fois",
                        {}},
        CommandLineCase{"MarkerAboveRange",
                        {"--age", "38", "--signe", "8"},
                        2,
                        "option « --signe » : « 8 » n'est pas une position de signe",
                        {}},
        CommandLineCase{"NegativeMarker",
                        {"--age", "38", "--signe", "-1"},
                        2,
                        "« -1 » n'est pas une position de signe",
                        {}},
        CommandLineCase{"MarkerByName",
                        {"--age", "38", "--signe=fémur"},
                        2,
                        "« fémur » n'est pas une position de signe",
                        {}},
        CommandLineCase{
            "FileWithOptions", {"cas.csv", "--age", "38"}, 2, "un fichier se calcule seul", {}},
        CommandLineCase{"TwoFiles",
                        {"a.csv", "b.csv"},
                        2,
                        "un seul fichier à la fois : « a.csv » puis « b.csv »",
                        {}},
        CommandLineCase{"NothingToCompute", {}, 2, "rien à calculer", {}},
        CommandLineCase{"MissingFile",
                        {"/nonexistent/cas.csv"},
                        2,
                        "impossible de lire « /nonexistent/cas.csv » : fichier introuvable",
                        {}},
        CommandLineCase{"Folder", {"/"}, 2, "impossible de lire « / » : c'est un dossier", {}},
        CommandLineCase{"PatientWithoutLetter",
                        {"--age", "38", "--patiente", "DUPONT Marie"},
                        2,
                        "l'option « --patiente » ne sert qu'avec « --lettre »",
                        {}},
        CommandLineCase{"OptionsWithoutLetter",
                        {"--age", "38", "--options", "options.txt"},
                        2,
                        "l'option « --options » ne sert qu'avec « --lettre »",
                        {}},
        CommandLineCase{"LetterForAFile",
                        {"cas.csv", "--lettre", "lettre.pdf"},
                        2,
                        "la lettre se fait pour une patiente donnée par ses options",
                        {}},
        CommandLineCase{"LetterToAFileAndAPrinter",
                        {"--age", "38", "--lettre", "a.pdf", "--imprimante", "bureau"},
                        2,
                        "la lettre va soit dans un fichier (« --lettre »), soit à une imprimante "
                        "(« --imprimante »), pas les deux",
                        {}},
        CommandLineCase{"PrinterForAFile",
                        {"cas.csv", "--imprimante", "bureau"},
                        2,
                        "la lettre se fait pour une patiente donnée par ses options",
                        {}},
        CommandLineCase{"PrinterWithoutQueue",
                        {"--age", "38", "--imprimante="},
                        2,
                        "la valeur de l'option « --imprimante » est vide",
                        {}},
        CommandLineCase{"LetterTwice",
                        {"--age", "38", "--lettre", "a.pdf", "--lettre=b.pdf"},
                        2,
                        "l'option « --lettre » est donnée deux fois",
                        {}},
        CommandLineCase{"LetterWithoutFileName",
                        {"--age", "38", "--lettre="},
                        2,
                        "la valeur de l'option « --lettre » est vide",
                        {}},
        CommandLineCase{
            "LetterOptionsFileMissing",
            {"--age", "38", "--lettre", "lettre.pdf", "--options", "/nonexistent/options.txt"},
            2,
            "impossible de lire « /nonexistent/options.txt » : fichier introuvable",
            {}},
        // Only a regular file: /dev/zero would fill the memory, a pipe wait.
        CommandLineCase{"LetterOptionsFromADevice",
                        {"--age", "38", "--lettre", "lettre.pdf", "--options", "/dev/zero"},
                        2,
                        "impossible de lire « /dev/zero » : ce n'est pas un fichier ordinaire (un "
                        "tube ou un périphérique peut ne jamais finir)",
                        {}},
        CommandLineCase{"LetterOptionsFolder",
                        {"--age", "38", "--lettre", "lettre.pdf", "--options", "/"},
                        2,
                        "impossible de lire « / » : c'est un dossier",
                        {}}),
    [](const ::testing::TestParamInfo<CommandLineCase>& param) { return param.param.name; });

#ifndef _WIN32
using orvane::testing::ScratchFolder;

// A pipe as options file is refused at once, even with no writer at the
// other end: reading it would wait for ever.
TEST(CommandLine, LetterOptionsFromAPipeAreRefusedAtOnce) {
    const std::filesystem::path pipe =
        std::filesystem::temp_directory_path() /
        ("orvane_cli_tube_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string name = pipe.string();
    const testing::CliRun run =
        runCli({"--age", "38", "--lettre", "lettre.pdf", "--options", name});
    std::filesystem::remove(pipe);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "orvane-calc : impossible de lire « " + name +
                           " » : ce n'est pas un fichier ordinaire (un tube ou un périphérique "
                           "peut ne jamais finir)\n");
}

// An options file past 1 MB is no options file: refused unread, named or
// found beside the program, before anything is computed. 50 GB that take no
// room on the disk once aborted the program.
TEST(CommandLine, LetterOptionsOverAMegabyteAreRefusedUnread) {
    const ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path();
    const std::filesystem::path options = folder / "options.txt";
    { std::ofstream create(options); }
    std::filesystem::resize_file(options, std::uintmax_t{50} << 30);
    const std::string name = options.string();
    const std::string expected = "orvane-calc : impossible de lire « " + name +
                                 " » : le fichier dépasse 1 Mo, bien plus qu'un fichier "
                                 "d'options\n";

    const testing::CliRun named =
        runCli({"--age", "38", "--lettre", "lettre.pdf", "--options", name});
    EXPECT_EQ(named.status, 2);
    EXPECT_EQ(named.err, expected);

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const std::string_view args[] = {"--age", "38", "--lettre", "lettre.pdf"};
    EXPECT_EQ(runOrvaneCalc(args, Environment{testing::kToday, false, folder}, in, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), expected);
}

// An options file behind another user's link is not read: run by root, its
// target (any file) would go into a letter that user may read.
TEST(CommandLine, LetterOptionsThroughAnotherUsersLinkAreRefused) {
    const ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path();
    std::ofstream(folder / "reserve_a_root") << "secret";
    std::filesystem::create_symlink("reserve_a_root", folder / "options.txt");
    if (::lchown((folder / "options.txt").c_str(), 12345, 12345) != 0) {
        GTEST_SKIP() << "only root may give a link to another user";
    }
    const std::string name = (folder / "options.txt").string();
    const testing::CliRun run =
        runCli({"--age", "38", "--lettre", "lettre.pdf", "--options", name});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "orvane-calc : impossible de lire « " + name +
                           " » : le chemin passe par un lien symbolique d'un autre utilisateur, "
                           "qui n'est pas suivi\n");
}
#endif

TEST(CommandLine, ErrorsInTheCommandPointToHelp) {
    const testing::CliRun run = runCli({"--agee"});
    EXPECT_EQ(run.err,
              "orvane-calc : option inconnue : « --agee »\n" + std::string(texts::kTryHelp) + "\n");
    EXPECT_EQ(run.out, "");
}

TEST(CommandLine, HelpAndVersionActAtOnce) {
    const testing::CliRun help = runCli({"--help", "--agee"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage : orvane-calc")) << help.out;
    // The help names every marker position and every column it documents.
    EXPECT_NE(help.out.find("2  Fémur court"), std::string::npos);
    EXPECT_NE(help.out.find("naissance;examen;age;atcd;lcc;cn;serum;signes"), std::string::npos);
    EXPECT_NE(help.out.find("ligne;age_terme;age_ag;ag;"), std::string::npos);

    const testing::CliRun version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "orvane-calc 5.0.0\n");
}

TEST(CommandLine, ValuesAreKeptAsTyped) {
    const std::vector<std::string_view> args{"--naissance", "31/12/1970", "--examen=01/01/2007",
                                             "--age",       " 37 ",       "--atcd",
                                             "--lcc",       "45,5",       "--cn",
                                             "1.5",         "--serum",    "abc",
                                             "--signe",     "6",          "--signe",
                                             "2",           "--signe",    "6"};
    const CommandLine command = parseCommandLine(args);
    ASSERT_EQ(command.action, Action::SingleCase);
    const CaseInput& input = command.input;
    EXPECT_EQ(input.birthDate, "31/12/1970");
    EXPECT_EQ(input.examDate, "01/01/2007");
    EXPECT_EQ(input.age, " 37 ");
    EXPECT_TRUE(input.history);
    EXPECT_EQ(input.lcc, "45,5");
    EXPECT_EQ(input.nt, "1.5");  // the decimal point becomes a comma only when typed
    EXPECT_EQ(input.serum, "abc");
    // In the order given; a second check of a checked item changes nothing.
    EXPECT_EQ(std::vector<int>(input.markers.begin(), input.markers.end()),
              (std::vector<int>{6, 2}));
}

TEST(CommandLine, LetterOptionsAreKeptAsTyped) {
    const std::vector<std::string_view> args{
        "--age", "38", "--lettre=lettre.pdf", "--patiente", "", "--options", "o.txt"};
    const CommandLine command = parseCommandLine(args);
    EXPECT_EQ(command.action, Action::SingleCase);
    EXPECT_EQ(command.letter.pdfFile, "lettre.pdf");
    EXPECT_EQ(command.letter.patientName, "");  // as after Cancel in the window's prompt
    EXPECT_EQ(command.letter.optionsFile, "o.txt");

    // A letter alone is the letter of a blank window, which the letter refuses
    // itself rather than the command line.
    const std::vector<std::string_view> letterOnly{"--lettre", "lettre.pdf"};
    EXPECT_EQ(parseCommandLine(letterOnly).action, Action::SingleCase);
}

TEST(CommandLine, DoubleDashEndsTheOptions) {
    const std::vector<std::string_view> args{"--", "--cas.csv"};
    const CommandLine command = parseCommandLine(args);
    EXPECT_EQ(command.action, Action::File);
    EXPECT_EQ(command.file, "--cas.csv");
}

}  // namespace
}  // namespace orvane::cli
