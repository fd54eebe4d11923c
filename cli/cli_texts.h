#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "cli/case_fields.h"
#include "texts/command_line_texts.h"

// The command line's texts that are put together from its own tables: the
// case inputs, the output columns, the file errors. The words themselves
// are in texts/command_line_texts.h.
namespace orvane::cli {

// The whole --help text.
std::string usageText();

// A file that could not be opened or read whole. `source` is the file's
// name as given.
std::string cannotRead(std::string_view source, std::error_code error);

// A header cell that names none of the case inputs.
std::string unknownColumn(std::string_view cell);

// A cell that `field` cannot read (an atcd or signes cell).
std::string badCell(const CaseField& field, std::string_view cell);

}  // namespace orvane::cli
