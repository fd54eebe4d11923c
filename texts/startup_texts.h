#pragma once

#include <span>
#include <string>
#include <string_view>

// The words of the splash, the greeting of 16 April, the about window and
// the help viewer.
namespace orvane::texts {

// Splash window Form10: the product (kApplicationTitle), its maker's brand
// and its author.
inline constexpr std::string_view kSplashBrand = "Bravik";
inline constexpr std::string_view kSplashAuthor = "Zandrel";

// Greeting window Form15. The name completes the sentence of kGreetingLead,
// whose trailing blank belongs to it.
inline constexpr std::string_view kGreetingDate = "16 Avril";
inline constexpr std::string_view kGreetingLead = "Aujourd'hui c'est l'anniversaire du bon ";
inline constexpr std::string_view kGreetingName = "docteur Zandrel";
inline constexpr std::string_view kGreetingInvitation =
    "Vous pouvez le lui souhaiter à l'adresse :";
inline constexpr std::string_view kGreetingAddress = "zandrel@example.org";
inline constexpr std::string_view kGreetingOk = "OK";

// About window Form13 (LIBELLES_APROPOS).
inline constexpr std::string_view kAboutTitle = "Français - A propos du calcul de risque";
inline constexpr std::string_view kAboutClose = "Fermer";
inline constexpr std::string_view kAboutNotice = "Dépistage, pas un diagnostic.";
// What a screen reader calls the about text.
inline constexpr std::string_view kAboutTextName = "A propos du calcul de risque";

// The 22 lines of the about text, blanks at their starts and ends included.
std::span<const std::string_view> aboutLines();

// The about text: aboutLines() joined by CR LF, none after the last.
std::string aboutText();

// "Version 5.0.0": each number in decimal, never zero-filled.
std::string versionText(int major, int minor, int revision);

// The help document, beside the program or in the install's data folder,
// and the topic "&Aide" opens it at.
inline constexpr std::string_view kHelpFileName = "QUILLON.html";
inline constexpr int kHelpContext = 70;
inline constexpr std::string_view kHelpTitle = "Aide d'Orvane";
// The button that closes the help where it is drawn inside a page, with no
// window frame of its own.
inline constexpr std::string_view kHelpClose = "Fermer";

// The id of the help's topic with a given context number ("contexte-70").
std::string helpAnchor(int context);

// What the help viewer shows when the document cannot be read; `file` is
// its full path.
std::string helpMissingMessage(std::string_view file);

}  // namespace orvane::texts
