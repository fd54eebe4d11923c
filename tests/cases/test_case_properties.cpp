// Random cases saved, reopened from the disk and typed back into a window
// give the captions that were saved, byte for byte.

#include <random>

#include "tests/cases/store_fixture.h"

namespace orvane::testing {
namespace {

std::string decimal(std::mt19937& random, int low, int high, int decimals) {
    std::uniform_int_distribution<int> whole(low, high), part(0, 9);
    std::string text = std::to_string(whole(random));
    if (decimals > 0 && part(random) < 5) {
        text += ',';
        for (int i = 0; i < decimals; ++i) text += static_cast<char>('0' + part(random));
    }
    return text;
}

TypedCase randomCase(std::mt19937& random, int index) {
    std::uniform_int_distribution<int> coin(0, 3), day(1, 28), month(1, 12), marker(-1, 7);
    TypedCase typed;
    typed.name = "PATIENTE " + std::to_string(index) + (coin(random) == 0 ? " Łucja" : " Zoé");
    typed.examDate = std::to_string(day(random)) + "/" + std::to_string(month(random)) + "/2026";
    if (coin(random) == 0) {
        typed.birthDate = std::to_string(day(random)) + "/" + std::to_string(month(random)) + "/" +
                          std::to_string(1975 + coin(random) * 5);
        typed.age.clear();
    } else {
        typed.age = decimal(random, 15, 50, 0);
    }
    typed.lcc = coin(random) == 0 ? "" : decimal(random, 30, 90, 1);
    typed.nt = coin(random) == 0 ? "" : decimal(random, 0, 5, 1);
    typed.serum =
        coin(random) < 2 ? "" : (coin(random) == 0 ? "1/" : "") + decimal(random, 2, 5000, 0);
    typed.history = coin(random) == 0;
    typed.marker = marker(random);
    return typed;
}

TEST_F(StoreTest, ThousandRandomCasesRecalculateToTheirSavedCaptions) {
    std::mt19937 random(20261213);
    std::vector<cases::CaseRecord> saved;
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        for (int i = 0; i < 1000; ++i) {
            saved.push_back(recordOf(randomCase(random, i)));
            ASSERT_FALSE(store->save(saved.back(), cases::CaseChoice::newCase()).failure);
        }
    }
    auto store = openStore();
    ASSERT_TRUE(store);
    std::size_t next = 0;
    RecordingSink sink;
    CalculatorForm form(Locale::french(), sink, testToday);
    ASSERT_FALSE(store->forEachVersion([&](const cases::StoredVersion& stored) {
        EXPECT_EQ(stored.record, saved.at(next)) << next;
        form.reload();
        cases::typeRecord(stored.record, form);
        const auto differences = cases::captionDifferences(stored.record, form);
        EXPECT_TRUE(differences.empty())
            << "case " << next << ": " << controlName(differences.front().label) << " saved "
            << differences.front().saved << ", shown " << differences.front().shown;
        ++next;
        return true;
    }));
    EXPECT_EQ(next, saved.size());
}

}  // namespace
}  // namespace orvane::testing
