#pragma once

#include <string>
#include <string_view>

namespace orvane::texts {

// A name or a typed value inside a sentence, between French quotation marks
// with their spaces: « options.txt ».
inline std::string quoted(std::string_view text) {
    std::string result("« ");
    result.append(text).append(" »");
    return result;
}

}  // namespace orvane::texts
