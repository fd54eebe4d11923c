#pragma once

// The words of a reading that lost part of the options: what every window
// that opens on such a reading says, whether the options came from a file
// on disk or from a browser's storage or import.

#include <string>
#include <string_view>

#include "settings/options_read_report.h"

namespace orvane {

// The French message shown as a window opens on options read only in part:
// why, which fields show their initial values instead, and `onSave`, the
// last sentence, what saving will do with them. `file` names the options
// as the practitioner knows them: a full path, or a file's name.
std::string partialReadingText(const OptionsReadReport& report, std::string_view file,
                               std::string_view onSave);

}  // namespace orvane
