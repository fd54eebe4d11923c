#pragma once

#include <string>
#include <utility>

namespace orvane {

// A job option, name and value, as the printer dialog and lpoptions give
// them ("sides", "two-sided-long-edge").
using JobOption = std::pair<std::string, std::string>;

}  // namespace orvane
