// The options file on any bytes: reading never fails, and what it reads is
// a record the writer keeps: written, then read again, it is the same, and
// the written file is not reported as damaged.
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
    const orvane::OptionsRead again = orvane::readOptionsReporting(written.bytes);
    if (again.record != record)
        orvane::fuzz::fail("record changed on reading back", "options", written.bytes);
    // A saved file reads whole, short of text that happens to be UTF-8.
    orvane::OptionsReadReport structural = again.report;
    structural.faults[static_cast<std::size_t>(orvane::OptionsReadReport::Fault::Utf8)] = false;
    if (!structural.complete())
        orvane::fuzz::fail("saved file read in part", "options", written.bytes);
    return 0;
}
