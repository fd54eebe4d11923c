#pragma once

#include "report/letter_inputs.h"
#include "settings/practitioner_settings.h"

namespace orvane::testing {

// The acceptance case with the "Fémur court" marker, as the window shows it:
// every section of the letter is printed, and 1/1049 is below 1/200.
inline LetterInputs allSections() {
    LetterInputs inputs;
    inputs.TxtAgeMat = "38";
    inputs.TxtNC = "1,5";
    inputs.TxtLCC = "60";
    inputs.LblAgeT = "1/165";
    inputs.LblAge = "1/117";
    inputs.LblRCNT = "1/818";
    inputs.LblRCN = "1/580";
    inputs.gestationalAgeOfLblAge = "12,2";
    inputs.gestationalAgeOfLblRCN = "12,2";
    inputs.LblRiskSeroT = "1/318";
    inputs.LblRiskSero = "1/250";
    inputs.LblRiskIntT = "1/1573";
    inputs.LblRiskInt = "1/1239";
    inputs.LblRiskEcho = "1/1049";
    inputs.RiskAfterMorphologyScanVisible = true;
    inputs.LblRGlobal = "1049";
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
