#pragma once

#include <string>
#include <vector>

namespace orvane::cli {

// Readies the standard streams for the program's bytes and says whether the
// results may be coloured. The bytes written are the same on every system:
// UTF-8 with "\n" line ends, so a file of results made on Windows compares
// equal to one made on Linux. On Windows the streams are switched to binary
// mode, a console is told to show UTF-8, and colours need a console that
// understands escape sequences. Colours are never used when NO_COLOR is set
// or the output is not a terminal.
bool prepareStandardStreams();

// The program's arguments after its name, in UTF-8. On Windows they are
// read again from the wide command line: `argv` holds them in the ANSI code
// page, where a name with accents may already be lost.
std::vector<std::string> programArguments(int argc, char* argv[]);

}  // namespace orvane::cli
