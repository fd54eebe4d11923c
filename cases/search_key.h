#pragma once

#include <string>
#include <string_view>

// The text a search compares: accents and case ignored, so that "leveque"
// finds "LÉVÊQUE" and "lucja" finds "Łucja".
//
// Why not ICU: its collation would do this and far more, for a 30 MB
// library the command line would load for one column, and its folding
// changes with its version, which would make a key saved by one version
// miss a search by another. The names typed here are in Latin letters, and
// the table below (Latin-1 Supplement and Latin Extended-A, plus the
// ligatures and the letters without a decomposition such as Ł, Ø, Đ) is
// fixed forever: a change to it would need a migration that rebuilds the keys.
namespace orvane::cases {

// Lower-case ASCII for every Latin letter the table knows ("Œ" gives "oe",
// "ß" gives "ss"); every other character, Arabic or Greek say, is kept as
// it is, so that a search typed in its own script still finds it. Bytes
// that are not UTF-8 are kept too.
std::string foldForSearch(std::string_view text);

}  // namespace orvane::cases
