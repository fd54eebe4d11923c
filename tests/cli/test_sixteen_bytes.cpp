#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cli/sixteen_bytes.h"

namespace orvane::cli {
namespace {

// The bytes the scans look for, and their neighbours that a wrong
// comparison (bytes taken as signed, a bound off by one) would confuse with
// them: controls, the blank, the quote, the separator, DEL, and the bytes of
// 0x80 and above, negative as a char.
constexpr std::array<unsigned char, 22> kEdgeBytes{0x00, 0x01, '\t', '\n', '\r', 0x1E, 0x1F, ' ',
                                                   '!',  '"',  '#',  ':',  ';',  '<',  0x7F, 0x80,
                                                   0x9F, 0xA0, 0xC3, 0xEF, 0xFE, 0xFF};
constexpr std::array<char, 7> kSoughtBytes{';', '"', '\r', '\n', '\0', '\x80', '\xFF'};

using Scan = unsigned (*)(const char*, char);
using ControlScan = unsigned (*)(const char*);

struct Scans {
    const char* name;
    Scan bytesEqual;
    ControlScan controlBytes;
};

// Every way this build can scan; the row splitter and the quote test use
// the fastest.
const std::vector<Scans>& allScans() {
    static const std::vector<Scans> scans {
        {"byte by byte", byte_by_byte::bytesEqual, byte_by_byte::controlBytes},
#if defined(__SSE2__)
            {"SSE2", sse2::bytesEqual, sse2::controlBytes},
#endif
    };
    return scans;
}

// Known masks, so that a fault the two ways share is caught too.
TEST(SixteenBytes, MasksOfAKnownBlock) {
    const char block[17] = "a;\"\r\n\x1f \x7f\x80\xff;\"\t\x01z;";
    for (const Scans& scans : allScans()) {
        SCOPED_TRACE(scans.name);
        EXPECT_EQ(scans.bytesEqual(block, ';'), 1u << 1 | 1u << 10 | 1u << 15);
        EXPECT_EQ(scans.bytesEqual(block, '"'), 1u << 2 | 1u << 11);
        EXPECT_EQ(scans.bytesEqual(block, '\x80'), 1u << 8);
        EXPECT_EQ(scans.bytesEqual(block, '\xFF'), 1u << 9);
        EXPECT_EQ(scans.bytesEqual(block, 'b'), 0u);
        EXPECT_EQ(scans.controlBytes(block), 1u << 3 | 1u << 4 | 1u << 5 | 1u << 12 | 1u << 13);
    }
}

// What the ways disagree on for the sixteen bytes at `p`; empty when none.
std::string disagreement(const char* p) {
    const Scans& plain = allScans()[0];
    for (const Scans& scans : allScans()) {
        for (const char byte : kSoughtBytes) {
            if (scans.bytesEqual(p, byte) != plain.bytesEqual(p, byte)) {
                return std::string(scans.name) + " finding byte " +
                       std::to_string(static_cast<unsigned char>(byte));
            }
        }
        if (scans.controlBytes(p) != plain.controlBytes(p)) {
            return std::string(scans.name) + " finding controls";
        }
    }
    return {};
}

// The SSE2 masks against the byte-by-byte ones, on blocks read at every
// offset from a 16-byte boundary: each edge byte at each place of a block
// of each other edge byte, then random blocks.
TEST(SixteenBytes, EveryWayGivesTheSameMasks) {
    if (allScans().size() < 2) GTEST_SKIP() << "this processor has one way only";
    alignas(16) std::array<char, 48> buffer{};
    for (std::size_t offset = 0; offset < 16; ++offset) {
        char* const block = buffer.data() + offset;
        for (const unsigned char background : kEdgeBytes) {
            for (const unsigned char edge : kEdgeBytes) {
                for (std::size_t at = 0; at < 16; ++at) {
                    std::memset(block, background, 16);
                    block[at] = static_cast<char>(edge);
                    ASSERT_EQ(disagreement(block), "")
                        << "offset " << offset << ", byte " << int(edge) << " at " << at
                        << " among " << int(background);
                }
            }
        }
    }
    std::mt19937 random(2026);
    for (int i = 0; i < 20000; ++i) {
        for (char& byte : buffer) byte = static_cast<char>(random() & 0xFF);
        const auto offset = static_cast<std::size_t>(i % 16);
        // Every other block mostly of sought bytes, as a quoted row is.
        if (i % 2 == 0) {
            for (std::size_t at = 0; at < 16; ++at) {
                if ((random() & 1) != 0) {
                    buffer[offset + at] = kSoughtBytes[random() % kSoughtBytes.size()];
                }
            }
        }
        ASSERT_EQ(disagreement(buffer.data() + offset), "") << "random block " << i;
    }
}

}  // namespace
}  // namespace orvane::cli
