// Options files no version of the program wrote: bytes that are not the
// UTF-8 they may look like, a file past 1 MB, a last line without its end.
// Each is read to a record the next save keeps, or refused unread; none
// stops the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_errors.h"
#include "settings/options_file.h"
#include "settings_fixture.h"

namespace orvane::testing {
namespace {

using namespace std::string_literals;

struct HostileOptions {
    const char* name;
    std::string bytes;
    PractitionerSettings expected;
};

PractitionerSettings withNomAndThreshold(std::string nom, std::string threshold) {
    PractitionerSettings record;
    record.Nom = std::move(nom);
    record.RisqueLim = std::move(threshold);
    return record;
}

// The file is Windows-1252: a lone UTF-8 lead or continuation byte is
// simply the letter that byte stands for there.
const HostileOptions kHostileOptions[] = {
    {"unpaired_utf8_lead_byte",
     "\"\",\"MARTIN \xc3\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"250\"\r\n",
     withNomAndThreshold("MARTIN \u00c3", "250")},
    {"unpaired_utf8_continuation_byte",
     "\"\",\"\xa9\xa9\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"250\"",
     withNomAndThreshold("\u00a9\u00a9", "250")},
    {"no_line_end", "\"\",\"MARTIN\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"300\"",
     withNomAndThreshold("MARTIN", "300")},
    {"nul_bytes_in_a_field", "\"\",\"MA\0IN\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"300\""s,
     withNomAndThreshold("", "300")},
    {"megabyte_field_no_line_end", "\"\",\"" + std::string(1 << 20, 'x'),
     PractitionerSettings{}},  // the quote never closes: nothing is placed
};

class HostileOptionsTest : public ::testing::TestWithParam<HostileOptions> {};

TEST_P(HostileOptionsTest, ReadsToARecordThatSavesBack) {
    const auto& [name, bytes, expected] = GetParam();
    const PractitionerSettings read = readOptionsBytes(bytes);
    EXPECT_EQ(read, expected);
    const OptionsBytes written = writeOptionsBytes(read);
    ASSERT_TRUE(written.refusal.ok()) << saveFailureMessage(written.refusal);
    EXPECT_EQ(readOptionsBytes(written.bytes), read);
}

std::string caseName(const ::testing::TestParamInfo<HostileOptions>& tested) {
    return tested.param.name;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileOptionsTest, ::testing::ValuesIn(kHostileOptions), caseName);

// An options file is one short record. A file of 1 MB is still read whole,
// its last record winning even without its line end; one byte more is no
// options file (a 50 GB one once aborted the program, a 1 GB one froze the
// window): it is refused unread, and its reading reports it.
TEST(HostileOptions, FileOverAMegabyteIsRefusedUnread) {
    TempFolder folder;
    const std::string filler = "\"\",\"OLD\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"100\"\r\n";
    const std::string last = "\"\",\"MARTIN\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"300\"";
    std::string bytes;
    while (bytes.size() + filler.size() < (1u << 20) - last.size()) bytes += filler;
    bytes += std::string((1u << 20) - last.size() - bytes.size(), '\n') + last;
    ASSERT_EQ(bytes.size(), 1u << 20);
    writeBytes(folder.options(), bytes);
    EXPECT_EQ(readOptions(folder.path()), withNomAndThreshold("MARTIN", "300"));

    writeBytes(folder.options(), bytes + "\n");
    EXPECT_EQ(readOptions(folder.path()), PractitionerSettings{});
    PractitionerSettings record = withNomAndThreshold("GARDE", "250");
    EXPECT_EQ(readOptionsFile(folder.options(), record), FileError::TooLarge);
    EXPECT_EQ(record, withNomAndThreshold("GARDE", "250"));
    EXPECT_EQ(readOptionsIn(folder.path()).report.faultList(),
              std::vector<OptionsReadReport::Fault>{OptionsReadReport::Fault::TooLarge});
}

}  // namespace
}  // namespace orvane::testing
