// The Windows-1252 code page of the options file against the program's UTF-8.

#include <gtest/gtest.h>

#include "settings/windows1252.h"

namespace orvane::testing {
namespace {

TEST(Windows1252, EveryByteDecodesAndEncodesBackToItself) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    const Windows1252Encoding back = encodeWindows1252(decodeWindows1252(all));
    ASSERT_TRUE(back.ok()) << back.unencodable;
    EXPECT_EQ(back.bytes, all);
}

struct Mapping {
    const char* name;
    unsigned char byte;
    std::string_view utf8;
};

class Windows1252Mapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(Windows1252Mapping, BothWays) {
    const Mapping& m = GetParam();
    const std::string byte(1, static_cast<char>(m.byte));
    EXPECT_EQ(decodeWindows1252(byte), m.utf8);
    EXPECT_EQ(encodeWindows1252(m.utf8).bytes, byte);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Windows1252Mapping,
    ::testing::Values(Mapping{"Ascii", 0x41, "A"}, Mapping{"Euro", 0x80, "€"},
                      Mapping{"Ellipsis", 0x85, "…"}, Mapping{"OeCapital", 0x8C, "Œ"},
                      Mapping{"RightQuote", 0x92, "’"}, Mapping{"OeSmall", 0x9C, "œ"},
                      Mapping{"YDiaeresisCapital", 0x9F, "Ÿ"},
                      Mapping{"UndefinedByte81", 0x81, "\u0081"},
                      Mapping{"UndefinedByte9D", 0x9D, "\u009D"},
                      Mapping{"NoBreakSpace", 0xA0, "\u00A0"}, Mapping{"AGrave", 0xE0, "à"},
                      Mapping{"CCedilla", 0xE7, "ç"}, Mapping{"EGrave", 0xE8, "è"},
                      Mapping{"EAcute", 0xE9, "é"}, Mapping{"YDiaeresis", 0xFF, "ÿ"}),
    [](const auto& row) { return std::string(row.param.name); });

struct Unencodable {
    const char* name;
    std::string_view utf8;
    std::string_view reported;
    char32_t codePoint;
};

class Windows1252Refusal : public ::testing::TestWithParam<Unencodable> {};

TEST_P(Windows1252Refusal, NamesTheFirstCharacterWithoutAByte) {
    const Unencodable& u = GetParam();
    const Windows1252Encoding encoded = encodeWindows1252(u.utf8);
    EXPECT_FALSE(encoded.ok());
    EXPECT_EQ(encoded.unencodable, u.reported);
    EXPECT_EQ(encoded.unencodableCodePoint, u.codePoint);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Windows1252Refusal,
    ::testing::Values(Unencodable{"CheckMark", "Dr ✓ ok", "✓", 0x2713},
                      Unencodable{"FirstOfTwo", "Łódź", "Ł", 0x0141},
                      Unencodable{"Emoji", "a😀", "😀", 0x1F600},
                      // U+0080 is a control whose byte position holds the euro sign.
                      Unencodable{"C1ControlOfEuroByte", "\u0080", "\u0080", 0x80},
                      Unencodable{"TruncatedSequence", "caf\xC3", "\uFFFD", 0xFFFD},
                      Unencodable{"Overlong", "\xC0\xAF", "\uFFFD", 0xFFFD},
                      Unencodable{"Surrogate", "\xED\xA0\x80", "\uFFFD", 0xFFFD},
                      Unencodable{"Latin1Byte", "\xE9t\xE9", "\uFFFD", 0xFFFD}),
    [](const auto& row) { return std::string(row.param.name); });

struct Utf8Guess {
    const char* name;
    std::string_view bytes;
    bool utf8;
};

class MultibyteUtf8 : public ::testing::TestWithParam<Utf8Guess> {};

// Only bytes that are valid UTF-8 throughout, with at least one accent or
// symbol, count as a UTF-8 file; an ordinary Windows-1252 file never does.
TEST_P(MultibyteUtf8, TellsUtf8FromWindows1252) {
    EXPECT_EQ(isMultibyteUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MultibyteUtf8,
    ::testing::Values(
        Utf8Guess{"Empty", "", false}, Utf8Guess{"PlainAscii", "\"Dr\",\"MARTIN\",\"250\"", false},
        Utf8Guess{"Windows1252EAcute", "Gyn\xE9\x63ologue", false},
        Utf8Guess{"Windows1252AccentsInARow", "\xC9\xC0\xE9\xE8", false},
        Utf8Guess{"Windows1252HighBytes", "Fran\xE7oise \xE0 l'\xE9tage S\x9Cur \x80", false},
        Utf8Guess{"Utf8EAcute", "Gyn\xC3\xA9\x63ologue", true},
        Utf8Guess{"Utf8EuroSign", "25 \xE2\x82\xAC", true},
        Utf8Guess{"Utf8ByteOrderMark", "\xEF\xBB\xBF\"Dr\"", true},
        // One Windows-1252 letter among UTF-8 ones: not a UTF-8 file.
        Utf8Guess{"Utf8ThenWindows1252", "\xC3\xA9t\xE9", false},
        Utf8Guess{"TruncatedAtTheEnd", "caf\xC3", false}, Utf8Guess{"Overlong", "\xC0\xA9", false},
        // The rule's one blind spot: Windows-1252 "Ã©" typed on purpose.
        Utf8Guess{"Windows1252ThatIsUtf8ByChance", "\xC3\xA9", true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvane::testing
