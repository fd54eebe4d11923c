#include "report/compose_letter.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "model/input_limits.h"
#include "model/numbers.h"
#include "report/outside_text.h"
#include "texts/letter_texts.h"

namespace orvane {

namespace {

namespace t = texts;

constexpr int kHeadSize = 20;
constexpr int kBodySize = 12;
// The salutation sits this far below the origin, however tall the head is.
constexpr double kSalutationTop = 6.0;

// A text read as a number by the window's rules and rounded half to even,
// when it lands within [minimum, maximum].
std::optional<std::int64_t> wholeNumber(std::string_view text, const Locale& locale,
                                        std::int64_t minimum, std::int64_t maximum) {
    const std::optional<double> number = LocaleNumber(text, locale);
    if (!number) return std::nullopt;
    const double rounded = RoundHalfEven(*number, 0);
    // Compared as doubles first: a huge value must not be converted.
    if (!(rounded >= static_cast<double>(minimum) && rounded <= static_cast<double>(maximum))) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

std::string join(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) text.append(piece);
    return text;
}

// The header fields as the letter draws them (see outside_text.h).
PractitionerSettings drawnHead(const PractitionerSettings& settings) {
    PractitionerSettings head;
    for (int i = 0; i < kHeaderFieldCount; ++i) {
        field(head, SettingsField(i)) = outsideText(field(settings, SettingsField(i)));
    }
    return head;
}

class LetterComposer {
public:
    LetterComposer(const LetterInputs& inputs, const PractitionerSettings& settings,
                   LetterPrinter& printer)
        : in_(inputs),
          head_(drawnHead(settings)),
          age_(outsideText(inputs.maternalAge)),
          nuchal_(outsideText(inputs.nuchalTranslucency)),
          crownRump_(outsideText(inputs.crownRumpLength)),
          printer_(printer) {}

    void compose(std::string_view name, std::int64_t threshold, std::int64_t globalRisk) {
        letterHead();
        salutation(name);
        ageSection();
        nuchalSection();
        laterSection(t::kSerumHeading, t::kSerumSentence, in_.serumRiskAtTerm,
                     in_.serumRiskAt15To18Weeks);
        laterSection(
            t::kIntegratedHeading,
            join({t::kIntegratedSentenceFirst, t::kLetterCrLf, t::kIntegratedSentenceSecond}),
            in_.integratedRiskAtTerm, in_.integratedRiskAt15To18Weeks);
        scanSection();
        conclusion(threshold, globalRisk);
    }

private:
    void line(std::string_view text) { printer_.PrintText(text, TextEnd::Line); }

    void letterHead() {
        printer_.SetupPage();
        printer_.SetFontSize(kHeadSize);
        line({});
        line(head_.Etablissement);
        printer_.SetFontSize(kBodySize);
        line(join({head_.Civilite, t::kNameSeparator, head_.Prenom, t::kNameSeparator, head_.Nom,
                   t::kLetterCr, head_.Specialite, t::kLetterCr, head_.Adresse1, t::kLetterCr,
                   head_.Adresse2, t::kLetterCr, head_.Ville, t::kTownGap, head_.Departement,
                   t::kLetterCr, t::kTelephonePrefix, head_.Telephone}));
        printer_.SetLineTop(kSalutationTop);
    }

    void salutation(std::string_view name) {
        printer_.PrintText(t::kSalutation, TextEnd::Run);
        printer_.SetBold(true);
        line(join({outsideText(name), t::kNameAgeSeparator, age_, t::kAgeSuffix}));
        line(join({t::kLetterLf, t::kLetterTitle}));
        printer_.SetBold(false);
    }

    void result(std::string_view when, std::string_view figure) {
        line(join({t::kResultIndent, when, figure}));
    }

    // The risk at the gestational age its frame names ("A 12,2 SA : 1/117").
    // Without a figure, or without the age it belongs to, the line would
    // say nothing true: it is left out.
    void resultAtGestationalAge(std::string_view weeks, std::string_view figure) {
        if (weeks.empty() || figure.empty()) return;
        result(join({t::kAtGestationalAgeStart, weeks, t::kAtGestationalAgeEnd}), figure);
    }

    // Always printed, after an empty line; it has no sentence.
    void ageSection() {
        line(join({t::kLetterLf, t::kAgeHeading}));
        result(t::kAtTerm, in_.ageRiskAtTerm);
        resultAtGestationalAge(in_.gestationalAgeOfAgeRisk, in_.ageRiskAtGestationalAge);
    }

    void nuchalSection() {
        if (in_.nuchalRiskAtGestationalAge.empty()) return;
        line(t::kNuchalHeading);
        line(join({t::kSentenceIndent, t::kNuchalSentenceStart, nuchal_, t::kNuchalSentenceMiddle,
                   t::kLetterCrLf, t::kNuchalSentenceLccStart, crownRump_, t::kNuchalSentenceEnd}));
        result(t::kAtTerm, in_.nuchalRiskAtTerm);
        resultAtGestationalAge(in_.gestationalAgeOfNuchalRisk, in_.nuchalRiskAtGestationalAge);
    }

    // The serum and integrated sections: figures at 15 to 18 weeks, printed
    // only when there is one.
    void laterSection(std::string_view heading, std::string_view sentence, std::string_view atTerm,
                      std::string_view at15To18) {
        if (at15To18.empty()) return;
        line(heading);
        line(join({t::kSentenceIndent, sentence}));
        result(t::kAtTerm, atTerm);
        result(t::kAt15To18Weeks, at15To18);
    }

    void scanSection() {
        if (!in_.riskAfterMorphologyScanShown) return;
        line(t::kScanHeading);
        line(join({t::kSentenceIndent, t::kScanSentence}));
        line(join({t::kResultIndent, t::kAtTerm, in_.riskAfterMorphologyScan}));
    }

    void conclusion(std::int64_t threshold, std::int64_t globalRisk) {
        line({});
        const std::string n = std::to_string(globalRisk);
        line(join({t::kSentenceIndent, t::kConclusionFirst, t::kLetterCrLf, t::kConclusionSecond, n,
                   t::kConclusionEnd}));
        std::string advice;
        if (globalRisk > threshold) {
            const std::string thresholdText = std::to_string(threshold);
            advice = join({t::kLowRiskFirstLineStart, thresholdText, t::kLowRiskFirstLineEnd});
            for (const std::string_view adviceLine : t::lowRiskAdviceLines()) {
                advice.append(t::kLetterCrLf).append(adviceLine);
            }
        } else {
            for (const std::string_view adviceLine : t::highRiskAdviceLines()) {
                if (!advice.empty()) advice.append(t::kLetterCrLf);
                advice.append(adviceLine);
            }
        }
        line(advice);
    }

    const LetterInputs& in_;
    const PractitionerSettings head_;
    const std::string age_;
    const std::string nuchal_;
    const std::string crownRump_;
    LetterPrinter& printer_;
};

}  // namespace

LetterResult composeLetter(const LetterInputs& inputs, const PractitionerSettings& settings,
                           const AskPatientName& askName, LetterPrinter& printer) noexcept {
    try {
        if (inputs.resultsOutdated) return {AbandonReason::OutdatedResults};
        const std::optional<std::int64_t> threshold =
            wholeNumber(settings.RisqueLim, inputs.locale, limits::kLowestLetterThreshold,
                        limits::kHighestLetterThreshold);
        if (!threshold) return {AbandonReason::UnusableThreshold};
        const std::optional<std::int64_t> globalRisk =
            wholeNumber(inputs.globalRisk, inputs.locale, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max());
        if (!globalRisk) return {AbandonReason::UnusableGlobalRisk};
        const std::optional<std::string> name = askName ? askName() : std::string();
        if (!name) return {AbandonReason::NameCancelled};
        LetterComposer(inputs, settings, printer).compose(*name, *threshold, *globalRisk);
        return {};
    } catch (...) {
        return {AbandonReason::ComposingFailed};
    }
}

}  // namespace orvane
