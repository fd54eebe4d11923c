// The letter as the calls it makes on the printer. The expected texts are
// written out here in full, blanks and line breaks included, rather than
// taken from the program's text constants: a changed letter must show.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../form_fixture.h"
#include "letter_fixture.h"
#include "recording_printer.h"
#include "report/imprime_lettre.h"

namespace orvane::testing {
namespace {

const std::string k10(10, ' ');
const std::string k25(25, ' ');

std::string line(const std::string& text) { return "Line: " + text; }

std::string lowRiskAdvice(const std::string& threshold) {
    return "Ce risque est considéré comme faible car inferieur à 1/" + threshold +
           ". Bien que faible ce \r\n"
           "risque existe et seul un examen prénatal spécialisé comme l'amniocentèse pourrait \r\n"
           "renseigner avec certitude si l'enfant à venir est trisomique ou pas. Cependant \r\n"
           "l'amniocentèse comporte ses propres risques et en particulier celui de fausse \r\n"
           "couche spontanée qui est aux environs de 1/200. \r\n"
           "Il appartient à vous seule de prendre les risques ou non d'une amniocentèse en toute "
           "\r\n"
           "connaissance de cause, laquelle dans ce cas considéré comme faible ne serait pas prise "
           "en \r\n"
           "charge par la sécurité sociale.";
}

const std::string kHighRiskAdvice =
    "Ce risque est considéré comme relativement élevé mais cela ne signifie en aucun \r\n"
    "cas que votre enfant à naître est trisomique. Seul un examen prénatal spécialisé \r\n"
    "comme l'amniocentèse peut renseigner avec certitude si votre enfant est trisomique \r\n"
    "ou pas. L'amniocentèse vous est donc conseillée puisque le risque est considéré \r\n"
    "comme important. La décision d'amniocentèse n'appartient toutefois qu'à vous même, \r\n"
    "cet examen comportant des risques notamment de fausse couche que l'on peut estimer \r\n"
    "en moyenne à 1/200 (risque plus faible que celui de donner naissance à un enfant \r\n"
    "trisomique). Si vous faîtes réaliser cette amniocentèse elle sera prise en charge \r\n"
    "par la sécurité sociale.";

// Composes with a name prompt that answers `name` and counts its calls.
struct Composition {
    RecordingPrinter printer;
    int namesAsked = 0;
    LetterResult result;

    // A name of nothing stands for Cancel at the prompt.
    Composition(const LetterInputs& inputs, const PractitionerSettings& head,
                const std::optional<std::string>& name = "DUPONT Marie") {
        result = composeLetter(
            inputs, head,
            [&] {
                ++namesAsked;
                // Nothing reaches the printer before the name is known.
                EXPECT_TRUE(printer.calls.empty());
                return name;
            },
            printer);
    }

    bool printed(const std::string& call) const {
        return std::find(printer.calls.begin(), printer.calls.end(), call) != printer.calls.end();
    }
};

TEST(Letter, AllSectionsCallByCall) {
    const Composition letter(allSections(), fullHead());
    ASSERT_TRUE(letter.result.composed());
    EXPECT_EQ(letter.namesAsked, 1);
    const std::vector<std::string> expected{
        "SetupPage",
        "SetFontSize 20",
        line(""),
        line("Cabinet du Parc"),
        "SetFontSize 12",
        line("Docteur Élise MARTIN\rGynécologue\r12, rue des Lilas\rBâtiment B\r"
             "Lyon      69\rTel :  04 78 00 00 00"),
        "SetLineTop 6",
        "Run: Madame ",
        "SetBold on",
        line("DUPONT Marie, 38 ans"),
        line("\nEVALUATION DU RISQUE DE TRISOMIE 21"),
        "SetBold off",
        line("\n  - RISQUE LIE  A L'AGE: "),
        line(k25 + "A Terme : 1/165"),
        line(k25 + "A 12,2 SA : 1/117"),
        line("  - RISQUE LIE A LA CLARTE NUCALE COMBINE à L'AGE"),
        line(k10 + " La mesure de la clarté nucale est de 1,5 mm pour une longueur cranio caudale"
                   "\r\nde 60 mm. Le risque lié à la clarté nucale est alors :"),
        line(k25 + "A Terme : 1/818"),
        line(k25 + "A 12,2 SA : 1/580"),
        line("  - RISQUE SEROLOGIQUE"),
        line(k10 + "Les résultats isolés de la prise de sang (triple test) donnent un risque de :"),
        line(k25 + "A Terme : 1/318"),
        line(k25 + "A 15 - 18 SA : 1/250"),
        line("  - RISQUE INTEGRE"),
        line(k10 +
             "C'est le risque résultant de l'âge maternel, de la mesure de la clarté nucale et"
             "\r\n du résultat de la prise de sang. Il est de :"),
        line(k25 + "A Terme : 1/1573"),
        line(k25 + "A 15 - 18 SA : 1/1239"),
        line("  - APRES EXAMEN ECHOGRAPHIQUE MORPHOLOGIQUE"),
        line(k10 + "Le risque intégré global est de :"),
        line(k25 + "A Terme : 1/1049"),
        line(""),
        line(k10 + "Le risque global de donner naissance à un enfant trisomique après les \r\n"
                   "examens qui vous ont été pratiqués est estimé à 1/1049."),
        line(lowRiskAdvice("200")),
    };
    EXPECT_EQ(letter.printer.calls, expected);
}

// Only the maternal age calculated, no marker, a blank letter head: every
// head line is still there, and no section but the age's.
TEST_F(FormTest, OnlyTheAgeFromTheWindow) {
    type(TextBoxId::MaternalAge, "38");
    form.calculate();

    const Composition letter(letterInputsFrom(form), PractitionerSettings{});
    ASSERT_TRUE(letter.result.composed());
    const std::vector<std::string> expected{
        "SetupPage", "SetFontSize 20", line(""), line(""), "SetFontSize 12",
        line("  \r\r\r\r      \rTel :  "), "SetLineTop 6", "Run: Madame ", "SetBold on",
        line("DUPONT Marie, 38 ans"), line("\nEVALUATION DU RISQUE DE TRISOMIE 21"), "SetBold off",
        line("\n  - RISQUE LIE  A L'AGE: "), line(k25 + "A Terme : 1/165"),
        // No length, so no gestational age and no figure: no line for it.
        line(""),
        line(k10 + "Le risque global de donner naissance à un enfant trisomique après les \r\n"
                   "examens qui vous ont été pratiqués est estimé à 1/165."),
        line(kHighRiskAdvice),  // age 38: the risk is above 1/200
    };
    EXPECT_EQ(letter.printer.calls, expected);
}

TEST_F(FormTest, NothingToPrintAfterTheWindowsReset) {
    calculate("38", "60", "1,5", "250");
    ASSERT_FALSE(caption(LabelId::RoundedRiskAfterMorphologyScan).empty());
    form.newPatient();
    const Composition letter(letterInputsFrom(form), PractitionerSettings{});
    EXPECT_EQ(letter.result.abandoned, AbandonReason::UnusableGlobalRisk);
    EXPECT_EQ(letter.namesAsked, 0);
    EXPECT_TRUE(letter.printer.calls.empty());
}

// A letter never states results that an input changed since: "25 ans"
// beside the risks of 38 years would mislead the patient.
TEST_F(FormTest, OutdatedResultsAreNeverPrinted) {
    calculate("38", "60", "1,5", "250");
    type(TextBoxId::MaternalAge, "25");
    const Composition outdated(letterInputsFrom(form), PractitionerSettings{});
    EXPECT_EQ(outdated.result.abandoned, AbandonReason::OutdatedResults);
    EXPECT_EQ(outdated.namesAsked, 0);
    EXPECT_TRUE(outdated.printer.calls.empty());

    form.calculate();
    const Composition fresh(letterInputsFrom(form), PractitionerSettings{});
    ASSERT_TRUE(fresh.result.composed());
    EXPECT_TRUE(fresh.printed(line("DUPONT Marie, 25 ans")));
    EXPECT_TRUE(fresh.printed(line(k25 + "A Terme : 1/1407")));
}

// Each of the two figures at the gestational age is printed with the age
// its own frame names, the age it was computed at: after a run stopped by a
// message, the nuchal risk of 12,2 weeks stays beside an age risk at the
// 13 weeks of the length typed since.
TEST_F(FormTest, EachRiskAtTheAgeItsFrameNames) {
    calculate("38", "60", "1,5", "");
    type(TextBoxId::CrownRumpLength, "70");
    type(TextBoxId::NuchalTranslucency, "");
    form.calculate();
    ASSERT_EQ(sink.messages, std::vector<Message>{Message::MSG_CN_ABSENTE});
    ASSERT_EQ(form.frame(FrameId::AgeRiskAtGestationalAge).caption, "Risque à 13 SA");
    ASSERT_EQ(form.frame(FrameId::NuchalRiskAtGestationalAge).caption, "Risque à 12,2 SA");

    const Composition letter(letterInputsFrom(form), PractitionerSettings{});
    ASSERT_TRUE(letter.result.composed());
    EXPECT_TRUE(
        letter.printed(line(k25 + "A 13 SA : " + caption(LabelId::AgeRiskAtGestationalAge))));
    EXPECT_TRUE(letter.printed(line(k25 + "A 12,2 SA : 1/580")));
}

TEST(Letter, CancelledNameComposesNothing) {
    const Composition letter(allSections(), fullHead(), std::nullopt);
    EXPECT_EQ(letter.result.abandoned, AbandonReason::NameCancelled);
    EXPECT_EQ(letter.namesAsked, 1);
    EXPECT_TRUE(letter.printer.calls.empty());
}

TEST(Letter, EmptyNameLeavesTheRestOfTheSalutation) {
    const Composition letter(allSections(), fullHead(), "");
    ASSERT_TRUE(letter.result.composed());
    const std::vector<std::string>& calls = letter.printer.calls;
    const auto madame = std::find(calls.begin(), calls.end(), "Run: Madame ");
    ASSERT_GE(std::distance(madame, calls.end()), 3);
    EXPECT_EQ(*(madame + 1), "SetBold on");
    EXPECT_EQ(*(madame + 2), line(", 38 ans"));
}

// Text from outside the letter cannot reorder the letter's own: direction
// controls are dropped, a right-to-left name is isolated, and the age that
// follows reads as typed.
TEST(Letter, NameCannotReorderTheSalutation) {
    const struct {
        std::string name;
        std::string salutation;
    } cases[] = {
        {"\u202Eevil", "evil, 38 ans"},
        {"DUPONT\u202E Marie\u202C", "DUPONT Marie, 38 ans"},
        {"\u05E9\u05DC\u05D5\u05DD", "\u2068\u05E9\u05DC\u05D5\u05DD\u2069, 38 ans"},
        // A pop in the name cannot close the isolate early.
        {"\u05E9\u2069\u202E1", "\u2068\u05E91\u2069, 38 ans"},
    };
    for (const auto& [name, salutation] : cases) {
        const Composition letter(allSections(), fullHead(), name);
        ASSERT_TRUE(letter.result.composed());
        EXPECT_TRUE(letter.printed(line(salutation))) << salutation;
    }
}

// Whatever the settings hold, the letter lays out no more than could reach
// the page: a 10 MB field gives a head line of a few thousand characters.
TEST(Letter, HugeHeadFieldIsCutToWhatThePageCouldShow) {
    PractitionerSettings head = fullHead();
    head.Nom = std::string(10 * 1024 * 1024, 'M');
    head.Etablissement = std::string(10 * 1024 * 1024, 'E');
    const Composition letter(allSections(), head);
    ASSERT_TRUE(letter.result.composed());
    EXPECT_TRUE(letter.printed(line(std::string(2000, 'E'))));
    EXPECT_TRUE(letter.printed(line("Docteur Élise " + std::string(2000, 'M') +
                                    "\rGynécologue\r12, rue des Lilas\rBâtiment B\r"
                                    "Lyon      69\rTel :  04 78 00 00 00")));
}

// Each section but the age's tests its caption at the gestational age (or
// at 15 to 18 weeks, or the after-scan frame), never its caption at term,
// and compares with the empty text exactly. A figure at the gestational age
// is printed only with the age its frame names.
struct SectionCase {
    const char* name;
    std::function<void(LetterInputs&)> change;
    std::string heading;
    bool headingPrinted;
    std::size_t linesDropped;
};

class SectionTable : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionTable, PrintedOnlyWhenItsResultShows) {
    const SectionCase& c = GetParam();
    const std::size_t fullLetter = Composition(allSections(), fullHead()).printer.calls.size();
    LetterInputs inputs = allSections();
    c.change(inputs);
    const Composition letter(inputs, fullHead());
    ASSERT_TRUE(letter.result.composed());
    EXPECT_EQ(letter.printed(line(c.heading)), c.headingPrinted);
    EXPECT_EQ(letter.printer.calls.size(), fullLetter - c.linesDropped);
}

const std::string kAgeHeading = "\n  - RISQUE LIE  A L'AGE: ";
const std::string kNuchalHeading = "  - RISQUE LIE A LA CLARTE NUCALE COMBINE à L'AGE";

INSTANTIATE_TEST_SUITE_P(
    Letter, SectionTable,
    ::testing::Values(
        SectionCase{"AgeAtTermOnly", [](LetterInputs& in) { in.ageRiskAtGestationalAge.clear(); },
                    kAgeHeading, true, 1},
        SectionCase{"AgeFigureWithoutItsAge",
                    [](LetterInputs& in) { in.gestationalAgeOfAgeRisk.clear(); }, kAgeHeading, true,
                    1},
        SectionCase{"NuchalAtTermOnly",
                    [](LetterInputs& in) { in.nuchalRiskAtGestationalAge.clear(); }, kNuchalHeading,
                    false, 4},
        SectionCase{"NuchalFigureWithoutItsAge",
                    [](LetterInputs& in) { in.gestationalAgeOfNuchalRisk.clear(); }, kNuchalHeading,
                    true, 1},
        SectionCase{"NuchalBlankCaption",
                    [](LetterInputs& in) { in.nuchalRiskAtGestationalAge = " "; }, kNuchalHeading,
                    true, 0},
        SectionCase{"NuchalWithoutTermCaption",
                    [](LetterInputs& in) { in.nuchalRiskAtTerm.clear(); }, kNuchalHeading, true, 0},
        SectionCase{"SerumAtTermOnly", [](LetterInputs& in) { in.serumRiskAt15To18Weeks.clear(); },
                    "  - RISQUE SEROLOGIQUE", false, 4},
        SectionCase{"IntegratedAtTermOnly",
                    [](LetterInputs& in) { in.integratedRiskAt15To18Weeks.clear(); },
                    "  - RISQUE INTEGRE", false, 4},
        SectionCase{"ScanFrameHidden",
                    [](LetterInputs& in) { in.riskAfterMorphologyScanShown = false; },
                    "  - APRES EXAMEN ECHOGRAPHIQUE MORPHOLOGIQUE", false, 3},
        SectionCase{"ScanFrameShownWithoutCaption",
                    [](LetterInputs& in) { in.riskAfterMorphologyScan.clear(); },
                    "  - APRES EXAMEN ECHOGRAPHIQUE MORPHOLOGIQUE", true, 0}),
    [](const ::testing::TestParamInfo<SectionCase>& param) { return param.param.name; });

// The advice: high risk when G <= T, low risk (with T written plainly) when
// G > T; both numbers are read by the French rules and rounded half to even.
struct AdviceCase {
    const char* name;
    std::string threshold;   // RisqueLim as typed
    std::string globalRisk;  // LblRGlobal
    std::string expected;    // the last call's text
};

class AdviceTable : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(AdviceTable, ParagraphAgainstTheThreshold) {
    const AdviceCase& c = GetParam();
    LetterInputs inputs = allSections();
    inputs.globalRisk = c.globalRisk;
    PractitionerSettings head = fullHead();
    head.RisqueLim = c.threshold;
    const Composition letter(inputs, head);
    ASSERT_TRUE(letter.result.composed());
    EXPECT_EQ(letter.printer.calls.back(), line(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Letter, AdviceTable,
    ::testing::Values(AdviceCase{"GlobalEqualsThreshold", "200", "200", kHighRiskAdvice},
                      AdviceCase{"GlobalOneAbove", "200", "201", lowRiskAdvice("200")},
                      AdviceCase{"LeadingZeroDropped", "0200", "1049", lowRiskAdvice("200")},
                      AdviceCase{"DecimalRoundsUp", "200,6", "201", kHighRiskAdvice},
                      AdviceCase{"DecimalRoundsUpLow", "200,6", "202", lowRiskAdvice("201")},
                      AdviceCase{"HalfToEven", "200,5", "201", lowRiskAdvice("200")},
                      AdviceCase{"BlanksAround", " 150 ", "151", lowRiskAdvice("150")},
                      AdviceCase{"HighestThreshold", "32767", "32767", kHighRiskAdvice},
                      AdviceCase{"LowestThreshold", "1", "2", lowRiskAdvice("1")},
                      AdviceCase{"RoundsUpToOne", "0,6", "2", lowRiskAdvice("1")},
                      AdviceCase{"HighestGlobalRisk", "200", "2147483647", lowRiskAdvice("200")}),
    [](const ::testing::TestParamInfo<AdviceCase>& param) { return param.param.name; });

TEST(Letter, GlobalRiskWrittenAsPlainDigits) {
    LetterInputs inputs = allSections();
    inputs.globalRisk = "1049,4";  // not what the window writes, but read like it
    const Composition letter(inputs, fullHead());
    ASSERT_TRUE(letter.result.composed());
    EXPECT_TRUE(
        letter.printed(line(k10 + "Le risque global de donner naissance à un enfant trisomique "
                                  "après les \r\nexamens qui vous ont été pratiqués est "
                                  "estimé à 1/1049.")));
}

// An unusable threshold or global risk abandons before the name is asked:
// no prompt, not one call on the printer. The threshold is read first.
struct AbandonCase {
    const char* name;
    std::string threshold;
    std::string globalRisk;
    AbandonReason reason;
};

class AbandonTable : public ::testing::TestWithParam<AbandonCase> {};

TEST_P(AbandonTable, NothingAskedNothingPrinted) {
    const AbandonCase& c = GetParam();
    LetterInputs inputs = allSections();
    inputs.globalRisk = c.globalRisk;
    PractitionerSettings head = fullHead();
    head.RisqueLim = c.threshold;
    const Composition letter(inputs, head);
    EXPECT_EQ(letter.result.abandoned, c.reason);
    EXPECT_EQ(letter.namesAsked, 0);
    EXPECT_TRUE(letter.printer.calls.empty());
}

constexpr AbandonReason kThreshold = AbandonReason::UnusableThreshold;
constexpr AbandonReason kGlobal = AbandonReason::UnusableGlobalRisk;

INSTANTIATE_TEST_SUITE_P(
    Letter, AbandonTable,
    ::testing::Values(AbandonCase{"ThresholdEmpty", "", "1049", kThreshold},
                      AbandonCase{"ThresholdBlank", " ", "1049", kThreshold},
                      AbandonCase{"ThresholdNotANumber", "deux cents", "1049", kThreshold},
                      AbandonCase{"ThresholdWithDecimalPoint", "200.5", "1049", kThreshold},
                      AbandonCase{"ThresholdWithFraction", "1/200", "1049", kThreshold},
                      AbandonCase{"ThresholdAboveRange", "32768", "1049", kThreshold},
                      AbandonCase{"ThresholdRoundsAboveRange", "32767,5", "1049", kThreshold},
                      AbandonCase{"ThresholdBelowRange", "-32769", "1049", kThreshold},
                      // 1/0 or 1/-5 is no risk: a letter must never compare with it.
                      AbandonCase{"ThresholdZero", "0", "1049", kThreshold},
                      AbandonCase{"ThresholdNegative", "-5", "1049", kThreshold},
                      AbandonCase{"ThresholdRoundsToZero", "0,5", "1049", kThreshold},
                      AbandonCase{"ThresholdCheckedFirst", "", "", kThreshold},
                      AbandonCase{"NothingCalculated", "200", "", kGlobal},
                      AbandonCase{"GlobalNotANumber", "200", "1/1049", kGlobal},
                      AbandonCase{"GlobalAboveRange", "200", "2147483648", kGlobal},
                      AbandonCase{"GlobalHuge", "200", "1E+20", kGlobal},
                      AbandonCase{"GlobalBelowRange", "200", "-2147483649", kGlobal}),
    [](const ::testing::TestParamInfo<AbandonCase>& param) { return param.param.name; });

// A printer that fails while the letter is composed abandons it; the
// failure does not escape.
class FailingPrinter : public RecordingPrinter {
public:
    void PrintText(std::string_view text, TextEnd end) override {
        RecordingPrinter::PrintText(text, end);
        if (calls.size() > 5) throw std::runtime_error("printer gone");
    }
};

TEST(Letter, PrinterFailureWhileComposingAbandons) {
    FailingPrinter printer;
    const LetterResult result = composeLetter(
        allSections(), fullHead(), [] { return std::string("X"); }, printer);
    EXPECT_EQ(result.abandoned, AbandonReason::ComposingFailed);
}

}  // namespace
}  // namespace orvane::testing
