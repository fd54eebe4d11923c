#pragma once

#include <span>
#include <string>
#include <string_view>

// The texts of the patient letter and of its print command. Blanks are part
// of the texts: the letter indents with spaces, so that the indentation
// scales with the font, and several pieces end with a space that the next
// piece relies on.
namespace orvane::texts {

// The name prompt, titled with the application title, empty by default.
inline constexpr std::string_view kPatientNamePrompt = "Saisissez le Nom et prénom de la Patiente.";

// Line breaks inside a text: the printing service ends a line at each.
inline constexpr std::string_view kLetterCr = "\r";
inline constexpr std::string_view kLetterLf = "\n";
inline constexpr std::string_view kLetterCrLf = "\r\n";

// Indents: before a sentence, and before a result.
inline constexpr std::string_view kSentenceIndent = "          ";               // 10 spaces
inline constexpr std::string_view kResultIndent = "                         ";  // 25 spaces

// The letter head, below the establishment line.
inline constexpr std::string_view kNameSeparator = " ";
inline constexpr std::string_view kTownGap = "      ";  // 6 spaces before the département
inline constexpr std::string_view kTelephonePrefix = "Tel :  ";

// The salutation: "Madame " in regular weight, then in bold the name, the
// separator, the maternal age and the suffix.
inline constexpr std::string_view kSalutation = "Madame ";
inline constexpr std::string_view kNameAgeSeparator = ", ";
inline constexpr std::string_view kAgeSuffix = " ans";
inline constexpr std::string_view kLetterTitle = "EVALUATION DU RISQUE DE TRISOMIE 21";

// Each result line: the indent, one of these, then the result's caption.
inline constexpr std::string_view kAtTerm = "A Terme : ";
inline constexpr std::string_view kAt15To18Weeks = "A 15 - 18 SA : ";
// The age and nuchal risks are at the scan's gestational age, written
// between these two as the window's frame writes it: "A 12,2 SA : ".
inline constexpr std::string_view kAtGestationalAgeStart = "A ";
inline constexpr std::string_view kAtGestationalAgeEnd = " SA : ";

inline constexpr std::string_view kAgeHeading = "  - RISQUE LIE  A L'AGE: ";

inline constexpr std::string_view kNuchalHeading =
    "  - RISQUE LIE A LA CLARTE NUCALE COMBINE à L'AGE";
// The sentence reads: start, NT, middle, CR LF, LCC start, LCC, end.
inline constexpr std::string_view kNuchalSentenceStart = " La mesure de la clarté nucale est de ";
inline constexpr std::string_view kNuchalSentenceMiddle = " mm pour une longueur cranio caudale";
inline constexpr std::string_view kNuchalSentenceLccStart = "de ";
inline constexpr std::string_view kNuchalSentenceEnd =
    " mm. Le risque lié à la clarté nucale est alors :";

inline constexpr std::string_view kSerumHeading = "  - RISQUE SEROLOGIQUE";
inline constexpr std::string_view kSerumSentence =
    "Les résultats isolés de la prise de sang (triple test) donnent un risque de :";

inline constexpr std::string_view kIntegratedHeading = "  - RISQUE INTEGRE";
// Two lines, joined by CR LF.
inline constexpr std::string_view kIntegratedSentenceFirst =
    "C'est le risque résultant de l'âge maternel, de la mesure de la clarté nucale et";
inline constexpr std::string_view kIntegratedSentenceSecond =
    " du résultat de la prise de sang. Il est de :";

inline constexpr std::string_view kScanHeading = "  - APRES EXAMEN ECHOGRAPHIQUE MORPHOLOGIQUE";
inline constexpr std::string_view kScanSentence = "Le risque intégré global est de :";

// The conclusion: first line, CR LF, second line, the global risk N, end.
inline constexpr std::string_view kConclusionFirst =
    "Le risque global de donner naissance à un enfant trisomique après les ";
inline constexpr std::string_view kConclusionSecond =
    "examens qui vous ont été pratiqués est estimé à 1/";
inline constexpr std::string_view kConclusionEnd = ".";

// The advice paragraph when the global risk is below the threshold: its
// first line holds the threshold N between these two pieces; the other
// seven lines follow. Each line is printed as it stands, trailing blank
// included.
inline constexpr std::string_view kLowRiskFirstLineStart =
    "Ce risque est considéré comme faible car inferieur à 1/";
inline constexpr std::string_view kLowRiskFirstLineEnd = ". Bien que faible ce ";
std::span<const std::string_view> lowRiskAdviceLines();  // lines 2 to 8

// The advice paragraph when the global risk reaches the threshold: nine lines.
std::span<const std::string_view> highRiskAdviceLines();

// Shown when the practitioner confirmed the printer dialog and the letter
// still did not come out; `reason` is one of the reasons below.
std::string letterNotPrintedMessage(std::string_view reason);

// Why a letter did not come out.
// `reason` says why the file could not be written (fileErrorReason() or a
// refusal of settings_texts.h); empty when no one knows.
std::string pdfNotWrittenReason(std::string_view file, std::string_view reason);
std::string printerRefusedReason(std::string_view printer);
// A queue of the print service that cannot take the letter now; `said` is
// what the service itself says of the queue, added when there is anything.
std::string printerMissingReason(std::string_view printer);
std::string printerRejectingReason(std::string_view printer, std::string_view said);
std::string printerStoppedReason(std::string_view printer, std::string_view said);
inline constexpr std::string_view kPrintServiceUnreachable =
    "le service d'impression ne répond pas";
// The service took the request but never confirmed the job: cut, held or refused.
std::string printJobNotAcceptedReason(std::string_view printer);
inline constexpr std::string_view kUnexpectedPrintingError = "erreur inattendue de l'impression";

}  // namespace orvane::texts
