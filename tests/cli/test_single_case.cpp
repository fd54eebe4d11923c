#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "cli/case_runner.h"
#include "cli/message_log.h"
#include "model/message.h"
#include "run_cli.h"

namespace orvane::cli {
namespace {

using testing::CliRun;
using testing::lines;
using testing::runCli;

const std::vector<std::string_view> kAcceptance{
    "--age", "38", "--lcc", "60", "--cn", "1,5", "--serum", "250", "--examen", "13/12/2026"};

std::vector<std::string_view> withArgs(std::vector<std::string_view> args,
                                       std::initializer_list<std::string_view> more) {
    args.insert(args.end(), more);
    return args;
}

// The row of the report whose title is `title`, or "" when there is none.
// Titles are padded to one column, so the row is found by its start.
std::vector<std::string> rowsTitled(const std::string& report, std::string_view title) {
    std::vector<std::string> found;
    for (const std::string& line : lines(report)) {
        if (line.starts_with("  " + std::string(title) + " ")) {
            found.push_back(line.substr(line.find(" : ") + 3));
        }
    }
    return found;
}

// The block printed under a heading: the lines up to the next blank line.
std::vector<std::string> block(const std::string& report, std::string_view heading) {
    const std::vector<std::string> all = lines(report);
    std::vector<std::string> result;
    bool inside = false;
    for (const std::string& line : all) {
        if (line == heading)
            inside = true;
        else if (inside && line.empty())
            break;
        else if (inside)
            result.push_back(line);
    }
    return result;
}

TEST(SingleCase, AcceptanceCaseShowsEveryResultUnderItsFrame) {
    const CliRun run = runCli(kAcceptance);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::string& out = run.out;
    EXPECT_EQ(rowsTitled(out, "Risque à 12,2 SA"),
              (std::vector<std::string>{"1/117  (risque élevé)", "1/580"}));
    EXPECT_EQ(rowsTitled(out, "Risque à Terme"),
              (std::vector<std::string>{"1/165  (risque élevé)", "1/818", "1/318", "1/1573"}));
    EXPECT_EQ(rowsTitled(out, "Risque à 15 - 18 SA"),
              (std::vector<std::string>{"1/250", "1/1239"}));
    EXPECT_EQ(rowsTitled(out, "Âge gestationnel"), (std::vector<std::string>{"12,2 S.A."}));
    EXPECT_EQ(rowsTitled(out, "Médiane de la clarté nucale"), (std::vector<std::string>{"1,6 mm"}));
    EXPECT_EQ(rowsTitled(out, "Multiple de la Médiane (MoM)"), (std::vector<std::string>{"0,961"}));
    EXPECT_EQ(rowsTitled(out, "Risque relatif T21"), (std::vector<std::string>{"1,419"}));
    EXPECT_EQ(rowsTitled(out, "Rapport de vraisemblance"), (std::vector<std::string>{"0,201"}));
    // No marker checked: the risk after the scan is computed but its frame is hidden.
    EXPECT_EQ(out.find("Après Echo Morpho"), std::string::npos);
    EXPECT_EQ(out.find("Coefficient"), std::string::npos);
    EXPECT_EQ(out.find('\x1b'), std::string::npos);  // not a terminal: no colour codes
}

TEST(SingleCase, BlocksFollowTheWindowWithTheirCaptions) {
    const CliRun run = runCli(kAcceptance);
    EXPECT_EQ(block(run.out, "Risque lié à l'AGE"),
              (std::vector<std::string>{"  Risque à 12,2 SA             : 1/117  (risque élevé)",
                                        "  Risque à Terme               : 1/165  (risque élevé)"}));
    EXPECT_EQ(block(run.out, "RISQUE SEROLOGIQUE (HT21)"),
              (std::vector<std::string>{"  Risque sérologique donné     : 1/250",
                                        "  Risque à 15 - 18 SA          : 1/250",
                                        "  Risque à Terme               : 1/318"}));
    EXPECT_EQ(block(run.out, "Risque de trisomie 21"),
              (std::vector<std::string>{"  Age Mat                      : 38",
                                        "  Date du jour                 : 13/12/2026",
                                        "  ATCD de T21                  : non"}));
    const std::vector<std::string> all = lines(run.out);
    std::vector<std::string> headings;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i == 0 || (all[i - 1].empty() && !all[i].empty())) headings.push_back(all[i]);
    }
    EXPECT_EQ(
        headings,
        (std::vector<std::string>{
            "Risque de trisomie 21", "Risque lié à l'AGE",
            "Risque lié à la CLARTE NUCALE combiné à l'âge maternel", "RISQUE SEROLOGIQUE (HT21)",
            "RISQUE INTEGRE (Risque sérologique combiné au risque lié à la clarté nucale)"}));
}

TEST(SingleCase, HistoryLowersEveryN) {
    const CliRun run = runCli(withArgs(kAcceptance, {"--atcd"}));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(rowsTitled(run.out, "Risque à 12,2 SA"),
              (std::vector<std::string>{"1/75  (risque élevé)", "1/372"}));
    EXPECT_EQ(rowsTitled(run.out, "Risque à Terme"),
              (std::vector<std::string>{"1/106  (risque élevé)", "1/522", "1/172  (risque élevé)",
                                        "1/848"}));
    EXPECT_EQ(rowsTitled(run.out, "Risque à 15 - 18 SA"),
              (std::vector<std::string>{"1/135  (risque élevé)", "1/667"}));
    EXPECT_EQ(rowsTitled(run.out, "ATCD de T21"), (std::vector<std::string>{"oui"}));
}

TEST(SingleCase, MarkerShowsCoefficientAndRiskAfterScan) {
    const CliRun run = runCli(withArgs(kAcceptance, {"--signe", "2"}));
    EXPECT_EQ(block(run.out, "Risque Intégré après Echographie Morphologique (Avant 20 SA)"),
              (std::vector<std::string>{"  [x] Fémur court", "  Coefficient de risque = 1,5",
                                        "  Après Echo Morpho            : 1/1049"}));
}

TEST(SingleCase, HighRisksAreMarkedAndRedOnATerminal) {
    const CliRun plain = runCli({"--age", "45"});
    EXPECT_EQ(rowsTitled(plain.out, "Risque à Terme"),
              (std::vector<std::string>{"1/24  (risque élevé)"}));

    const CliRun terminal =
        runCli({"--age", "45", "--lcc", "60", "--cn", "1,5", "--serum", "5000"}, {}, true);
    EXPECT_NE(terminal.out.find("\x1b[1;31m1/24  (risque élevé)\x1b[0m"), std::string::npos)
        << terminal.out;
    // Only high risks are coloured: 1/5000 and the NT details are not.
    EXPECT_NE(terminal.out.find(": 1/5000\n"), std::string::npos) << terminal.out;
    EXPECT_NE(terminal.out.find(": 0,961\n"), std::string::npos) << terminal.out;
}

TEST(SingleCase, OnlyWhatTheWindowShowsIsPrinted) {
    // Age alone: no gestational age, so no risk at the gestational age and no
    // other block than the age's.
    const CliRun run = runCli({"--age", "35"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(block(run.out, "Risque lié à l'AGE"),
              (std::vector<std::string>{"  Risque à Terme : 1/347"}));
    EXPECT_EQ(run.out.find("CLARTE NUCALE"), std::string::npos);
    EXPECT_EQ(run.out.find("SEROLOGIQUE"), std::string::npos);
    EXPECT_EQ(run.out.find("INTEGRE"), std::string::npos);
}

TEST(SingleCase, MessagesGoToStandardErrorInFull) {
    const CliRun run = runCli({"--lcc", "90", "--cn", "1,5"});
    EXPECT_EQ(run.status, 0);  // the window's messages are not errors of the program
    EXPECT_EQ(run.err, std::string(messageText(Message::MSG_AGE_ABSENT)) + "\n");
    EXPECT_EQ(rowsTitled(run.out, "LCC"), (std::vector<std::string>{"90"}));

    const CliRun nt = runCli({"--age", "38", "--lcc", "90", "--cn", "1,5"});
    EXPECT_EQ(nt.err, std::string(messageText(Message::MSG_LCC_HORS_LIMITES)) + "\n");
}

TEST(SingleCase, DatesAndTypedAgeGoInTheWindowsOrder) {
    // The age comes from the birth date at the exam date typed before it.
    const CliRun born = runCli({"--naissance", "31/12/1970", "--examen", "01/01/2007"});
    EXPECT_EQ(rowsTitled(born.out, "Age Mat"), (std::vector<std::string>{"37"}));
    // Without an exam date the fresh window's today is used.
    const CliRun today = runCli({"--naissance", "13/12/1988"});
    EXPECT_EQ(rowsTitled(today.out, "Age Mat"), (std::vector<std::string>{"38"}));
    EXPECT_EQ(rowsTitled(today.out, "Date du jour"), (std::vector<std::string>{"13/12/2026"}));
    // A typed age overrides the one from the birth date.
    const CliRun typed = runCli({"--naissance", "31/12/1970", "--age", "40"});
    EXPECT_EQ(rowsTitled(typed.out, "Age Mat"), (std::vector<std::string>{"40"}));
    EXPECT_EQ(rowsTitled(typed.out, "Risque à Terme"),
              (std::vector<std::string>{"1/97  (risque élevé)"}));
}

TEST(SingleCase, DecimalPointIsTypedAsAComma) {
    const CliRun point = runCli({"--age", "38.0", "--lcc", "60", "--cn", "1.5", "--serum", "250"});
    const CliRun comma = runCli({"--age", "38,0", "--lcc", "60", "--cn", "1,5", "--serum", "250"});
    EXPECT_EQ(point.err, "");
    EXPECT_EQ(point.out, comma.out);
    EXPECT_EQ(rowsTitled(point.out, "Clarté Nucale"), (std::vector<std::string>{"1,5"}));
}

// The laboratory writes « 1/250 »: so typed, it is the serum risk 1/250,
// shown once as such. A serum risk that is still no number is said.
TEST(SingleCase, SerumRiskWrittenOneInN) {
    const CliRun oneIn = runCli({"--age", "38", "--lcc", "60", "--cn", "1,5", "--serum", "1/250",
                                 "--examen", "13/12/2026"});
    const CliRun plain = runCli(kAcceptance);
    EXPECT_EQ(oneIn.err, "");
    EXPECT_EQ(oneIn.out, plain.out);
    EXPECT_EQ(rowsTitled(oneIn.out, "Risque sérologique donné"),
              (std::vector<std::string>{"1/250"}));

    const CliRun unread = runCli({"--age", "38", "--lcc", "60", "--cn", "1,5", "--serum", "1:250",
                                  "--examen", "13/12/2026"});
    EXPECT_EQ(unread.status, 0);
    EXPECT_EQ(unread.err, std::string(messageText(Message::MSG_SERO_ILLISIBLE)) + "\n");
    EXPECT_TRUE(rowsTitled(unread.out, "Risque à 15 - 18 SA").empty());
}

// The window may show results that a later input outdated, and must then
// calculate again before it prints. orvane-calc is not concerned: it types
// every input of the case before it clicks « Calcule », and the markers it
// checks afterwards recompute the risk after the scan at once, so the form
// its letter is composed from is never outdated, whatever the case holds.
TEST(SingleCase, TheLetterIsNeverComposedFromOutdatedResults) {
    CaseInput input;
    input.examDate = "13/12/2026";
    input.birthDate = "13/12/1988";
    input.age = "38";
    input.history = true;
    input.lcc = "60";
    input.nt = "1.5";
    input.serum = "250";
    input.markers.add(2);
    input.markers.add(0);
    MessageLog messages;
    CalculatorForm form(Locale::french(), messages, [] {
        return Date{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{13}};
    });
    computeCase(form, input, messages);
    EXPECT_FALSE(form.resultsOutdated());
    EXPECT_EQ(form.label(LabelId::AgeRiskAtTerm).caption, "1/106");
    EXPECT_EQ(form.label(LabelId::NuchalRiskAtGestationalAge).caption, "1/372");
}

}  // namespace
}  // namespace orvane::cli
