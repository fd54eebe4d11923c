#pragma once

#include <string_view>

namespace orvane {

// The N of the serum risk in what was typed into its box. Laboratories
// write the risk as "1/250", and a practitioner types or pastes it so into
// the box that already reads "1/": the N is then what follows the "1/"
// (blanks around the "1" and the "/" allowed). Any other text is the N as
// it stands, to be read as a number; "1/1/250" stays unreadable, as it is.
std::string_view serumFigure(std::string_view typed);

}  // namespace orvane
