// orvane-calc's file mode on any bytes: a bad line is refused with an
// InputError, never a crash, and every row written passes the caption checks.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/case_output.h"
#include "cli/file_mode.h"
#include "cli/input_error.h"
#include "tests/fuzz/caption_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    const orvane::Date today{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{13}};
    try {
        orvane::cli::computeFile(in, "fuzz.csv", out, today, orvane::cli::CsvResultFormat());
    } catch (const orvane::cli::InputError&) {
    }
    const std::string rows = out.str();
    // The header names columns; each row after it holds results only.
    const std::size_t firstRow = rows.find('\n');
    if (firstRow != std::string::npos)
        orvane::fuzz::checkCaption(std::string_view(rows).substr(firstRow + 1), "row", 1);
    return 0;
}
