#include "texts/letter_texts.h"

#include <array>

#include "texts/quoted.h"

namespace orvane::texts {

namespace {

constexpr std::array<std::string_view, 7> kLowRiskAdvice{
    "risque existe et seul un examen prénatal spécialisé comme l'amniocentèse pourrait ",
    "renseigner avec certitude si l'enfant à venir est trisomique ou pas. Cependant ",
    "l'amniocentèse comporte ses propres risques et en particulier celui de fausse ",
    "couche spontanée qui est aux environs de 1/200. ",
    "Il appartient à vous seule de prendre les risques ou non d'une amniocentèse en toute ",
    "connaissance de cause, laquelle dans ce cas considéré comme faible ne serait pas prise en ",
    "charge par la sécurité sociale.",
};

constexpr std::array<std::string_view, 9> kHighRiskAdvice{
    "Ce risque est considéré comme relativement élevé mais cela ne signifie en aucun ",
    "cas que votre enfant à naître est trisomique. Seul un examen prénatal spécialisé ",
    "comme l'amniocentèse peut renseigner avec certitude si votre enfant est trisomique ",
    "ou pas. L'amniocentèse vous est donc conseillée puisque le risque est considéré ",
    "comme important. La décision d'amniocentèse n'appartient toutefois qu'à vous même, ",
    "cet examen comportant des risques notamment de fausse couche que l'on peut estimer ",
    "en moyenne à 1/200 (risque plus faible que celui de donner naissance à un enfant ",
    "trisomique). Si vous faîtes réaliser cette amniocentèse elle sera prise en charge ",
    "par la sécurité sociale.",
};

}  // namespace

std::span<const std::string_view> lowRiskAdviceLines() { return kLowRiskAdvice; }

std::span<const std::string_view> highRiskAdviceLines() { return kHighRiskAdvice; }

std::string letterNotPrintedMessage(std::string_view reason) {
    std::string text("La lettre n'a pas été imprimée : ");
    text.append(reason).append(".");
    return text;
}

std::string pdfNotWrittenReason(std::string_view file, std::string_view reason) {
    std::string text = "le fichier " + quoted(file) + " n'a pas pu être écrit";
    if (!reason.empty()) text.append(" (").append(reason).append(")");
    return text;
}

std::string printerRefusedReason(std::string_view printer) {
    if (printer.empty()) return "l'imprimante a refusé le document";
    return "l'imprimante " + quoted(printer) + " a refusé le document";
}

namespace {

std::string withSaid(std::string text, std::string_view said) {
    if (!said.empty()) text.append(" (").append(said).append(")");
    return text;
}

}  // namespace

std::string printerMissingReason(std::string_view printer) {
    return "l'imprimante " + quoted(printer) + " n'existe pas";
}

std::string printerRejectingReason(std::string_view printer, std::string_view said) {
    return withSaid("l'imprimante " + quoted(printer) + " refuse les documents", said);
}

std::string printerStoppedReason(std::string_view printer, std::string_view said) {
    return withSaid("l'imprimante " + quoted(printer) + " est arrêtée", said);
}

std::string printJobNotAcceptedReason(std::string_view printer) {
    return "le service d'impression n'a pas accepté le document pour l'imprimante " +
           quoted(printer);
}

}  // namespace orvane::texts
