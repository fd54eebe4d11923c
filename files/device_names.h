#pragma once

#include <filesystem>

namespace orvane {

// Whether Windows takes the last part of `file` for one of its devices
// rather than a file: CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9 (and
// COM or LPT followed by a superscript 1, 2 or 3), CONIN$ and CONOUT$, in
// any case, with or without an extension ("aux.csv", "Nul.tar.gz"), and with
// the blanks Windows drops before the extension ("COM1 .txt"). Opening one
// reaches the device in any folder: COM1 and AUX wait for a serial line that
// may never answer, CON for the keyboard. Checked on the name alone, before
// anything is opened. The rule is the Windows one on every system, so that
// it can be tested anywhere; only the Windows build refuses such names.
bool isWindowsDeviceName(const std::filesystem::path& file);

}  // namespace orvane
