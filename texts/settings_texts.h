#pragma once

#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "texts/captions.h"

namespace orvane::texts {

inline constexpr std::string_view kSettingsTitle = "En tête et seuil pour l'amniocentèse";

// The captions of the settings window Form5, by control name.
std::span<const ControlCaption> settingsCaptions();

// The caption of one control in settingsCaptions(); empty when it has none.
std::string_view settingsCaption(std::string_view control);

// The name the practitioner sees for each settings field, in file order:
// the label beside its box, and the frame's caption for the threshold,
// whose own label is only "1/".
std::span<const std::string_view> settingsFieldNames();

// Messages of the save, shown in a modal box titled with the application
// title; the window stays open with the edits. `field` is one of
// settingsFieldNames().
std::string fieldHasQuoteMessage(std::string_view field);
std::string fieldHasControlMessage(std::string_view field);
// `character` is the UTF-8 text of the character, `codePoint` its value.
std::string fieldNotEncodableMessage(std::string_view field, std::string_view character,
                                     char32_t codePoint);
// `file` is the full path of the options file; `error` why the system refused;
// `previousKept` whether a file was there before, which the failure left
// unchanged (there is nothing to reassure about otherwise).
std::string writeFailedMessage(std::string_view file, std::error_code error, bool previousKept);

// The reason of a file error in French, for the common cases; other errors
// keep the system's own text after a French lead.
std::string fileErrorReason(std::error_code error);

}  // namespace orvane::texts
