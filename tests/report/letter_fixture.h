#pragma once

#include "report/letter_inputs.h"
#include "settings/practitioner_settings.h"

namespace orvane::testing {

// The acceptance case with the "Fémur court" marker, as the window shows it:
// every section of the letter is printed, and 1/1049 is below 1/200.
inline LetterInputs allSections() {
    LetterInputs inputs;
    inputs.maternalAge = "38";
    inputs.nuchalTranslucency = "1,5";
    inputs.crownRumpLength = "60";
    inputs.ageRiskAtTerm = "1/165";
    inputs.ageRiskAtGestationalAge = "1/117";
    inputs.nuchalRiskAtTerm = "1/818";
    inputs.nuchalRiskAtGestationalAge = "1/580";
    inputs.gestationalAgeOfAgeRisk = "12,2";
    inputs.gestationalAgeOfNuchalRisk = "12,2";
    inputs.serumRiskAtTerm = "1/318";
    inputs.serumRiskAt15To18Weeks = "1/250";
    inputs.integratedRiskAtTerm = "1/1573";
    inputs.integratedRiskAt15To18Weeks = "1/1239";
    inputs.riskAfterMorphologyScan = "1/1049";
    inputs.riskAfterMorphologyScanShown = true;
    inputs.globalRisk = "1049";
    return inputs;
}

// Every header field filled, accents included; the threshold stays "200".
inline PractitionerSettings fullHead() {
    PractitionerSettings head;
    head.Civilite = "Docteur";
    head.Nom = "MARTIN";
    head.Prenom = "Élise";
    head.Specialite = "Gynécologue";
    head.Etablissement = "Cabinet du Parc";
    head.Adresse1 = "12, rue des Lilas";
    head.Adresse2 = "Bâtiment B";
    head.Ville = "Lyon";
    head.Departement = "69";
    head.Telephone = "04 78 00 00 00";
    return head;
}

}  // namespace orvane::testing
