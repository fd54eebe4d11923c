#include <gtest/gtest.h>

#include <string>

#include "cli/quote_scan.h"

namespace orvane::cli {
namespace {

// The row is tested many bytes at a time, and its last bytes again from
// its end: every byte value, at every place of rows of every length around
// those sizes, must be found exactly when it may make a cell quoted.
TEST(QuoteScan, FindsEverySuspectByteAtEveryPlace) {
    for (std::size_t size = 1; size <= 50; ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            for (int value = 0; value < 256; ++value) {
                std::string row(size, '1');
                row[at] = static_cast<char>(value);
                const bool suspect = value == ';' || value == '"' || value < ' ';
                ASSERT_EQ(mayNeedQuotes(row), suspect)
                    << "byte " << value << " at " << at << " of " << size;
            }
        }
    }
    EXPECT_FALSE(mayNeedQuotes(""));
    // Captions as the program writes them, accents included.
    EXPECT_FALSE(mayNeedQuotes("2 1/117 1/165 12,2 S.A. 1,6 mm 0,961 Risque à 12,2 SA"));
}

}  // namespace
}  // namespace orvane::cli
