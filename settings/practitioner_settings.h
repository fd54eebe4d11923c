#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace orvane {

// The practitioner's letter head and amniocentesis threshold, as typed.
// Every field is free text of any length; nothing is validated here. The
// threshold stays text: only the letter turns it into a number, and it
// abandons the letter when the text is unusable.
struct PractitionerSettings {
    std::string Civilite;
    std::string Nom;
    std::string Prenom;
    std::string Specialite;
    std::string Etablissement;
    std::string Adresse1;
    std::string Adresse2;
    std::string Ville;
    std::string Departement;
    std::string Telephone;
    std::string RisqueLim = "200";  // the N of 1/N

    friend bool operator==(const PractitionerSettings&, const PractitionerSettings&) = default;
};

// The fields in the order of the options file. The first ten are the letter
// head; the last is the threshold.
enum class SettingsField {
    Civilite,
    Nom,
    Prenom,
    Specialite,
    Etablissement,
    Adresse1,
    Adresse2,
    Ville,
    Departement,
    Telephone,
    RisqueLim,
};
inline constexpr int kSettingsFieldCount = static_cast<int>(SettingsField::RisqueLim) + 1;
// The letter head is every field before the threshold.
inline constexpr int kHeaderFieldCount = static_cast<int>(SettingsField::RisqueLim);

inline constexpr std::array<std::string PractitionerSettings::*, kSettingsFieldCount>
    kSettingsFields{
        &PractitionerSettings::Civilite,      &PractitionerSettings::Nom,
        &PractitionerSettings::Prenom,        &PractitionerSettings::Specialite,
        &PractitionerSettings::Etablissement, &PractitionerSettings::Adresse1,
        &PractitionerSettings::Adresse2,      &PractitionerSettings::Ville,
        &PractitionerSettings::Departement,   &PractitionerSettings::Telephone,
        &PractitionerSettings::RisqueLim,
    };

static_assert(std::find(kSettingsFields.begin(), kSettingsFields.end(), nullptr) ==
                  kSettingsFields.end(),
              "every settings field needs its member");

inline std::string& field(PractitionerSettings& settings, SettingsField which) {
    return settings.*kSettingsFields[static_cast<std::size_t>(which)];
}

inline const std::string& field(const PractitionerSettings& settings, SettingsField which) {
    return settings.*kSettingsFields[static_cast<std::size_t>(which)];
}

// "Effacer": the letter head emptied; the threshold keeps its text.
inline void clearLetterHead(PractitionerSettings& settings) {
    for (int i = 0; i < kHeaderFieldCount; ++i) field(settings, SettingsField(i)).clear();
}

}  // namespace orvane
