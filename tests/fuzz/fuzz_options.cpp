// The options file on any bytes: reading never fails, and what it reads is
// a record the writer keeps: written, then read again, it is the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/options_file.h"
#include "tests/fuzz/caption_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const orvane::PractitionerSettings record = orvane::readOptionsBytes(bytes);
    const orvane::OptionsBytes written = orvane::writeOptionsBytes(record);
    if (!written.refusal.ok())
        orvane::fuzz::fail("record refused", "options",
                           orvane::saveFailureMessage(written.refusal));
    if (orvane::readOptionsBytes(written.bytes) != record)
        orvane::fuzz::fail("record changed on reading back", "options", written.bytes);
    return 0;
}
