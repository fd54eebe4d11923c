#include <sys/stat.h>

#include <algorithm>

#include "cases/schema.h"
#include "cases/search_key.h"
#include "tests/cases/store_fixture.h"
#include "tests/umask.h"

namespace orvane::testing {
namespace {

using cases::CaseChoice;
using cases::CaseStore;
using cases::StoreProblem;

struct RoundTrip {
    const char* label;
    TypedCase typed;
};

// Every kind of input, and names a Windows-1252 file could not hold.
const RoundTrip kRoundTrips[] = {
    {"nuchal_only", {}},
    {"serum_and_history", {.serum = "1/250", .history = true}},
    {"birth_date_and_marker", {.birthDate = "03/04/1988", .age = "", .serum = "250", .marker = 2}},
    {"typed_text_kept", {.age = "38.0", .lcc = "60,0 ", .nt = "abc"}},
    {"polish", {.name = "WIŚNIEWSKA Łucja"}},
    {"arabic", {.name = "فاطمة الزهراء"}},
    {"bidirectional_controls", {.name = "\u202EDUPONT\u202C Marie\u2067x\u2069"}},
    {"sql_in_name", {.name = "O'Brien\"); DROP TABLE versions;-- %_"}},
    {"nul_and_controls", {.name = std::string("A\0B\x1b[2J", 7)}},
    {"empty_exam_date", {.examDate = ""}},
    {"hundred_kilobytes", {.name = std::string(100 * 1024, 'x') + "é"}},
};

class RoundTripTest : public StoreTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(RoundTripTest, EveryFieldComesBackAsSavedAndRecalculatesTheSame) {
    const cases::CaseRecord saved = recordOf(GetParam().typed);
    {
        auto store = openStore();
        ASSERT_TRUE(store);
        ASSERT_FALSE(store->save(saved, CaseChoice::newCase()).failure);
    }
    auto store = openStore();  // another connection: read from the disk
    ASSERT_TRUE(store);
    const auto versions = store->versions(1);
    ASSERT_EQ(versions.items.size(), 1u);
    EXPECT_EQ(versions.items[0].record, saved);

    RecordingSink sink;
    CalculatorForm form(Locale::french(), sink, testToday);
    cases::typeRecord(versions.items[0].record, form);
    EXPECT_TRUE(cases::captionDifferences(saved, form).empty());
    EXPECT_TRUE(cases::sameCalculation(
        cases::recordOfForm(form, saved.patientName, practitioner(), "later"), saved));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(CaseRecordTest, KeepsEveryResultWithItsColourAndTheDetails) {
    TypedCase typed;
    typed.serum = "250";
    typed.marker = 2;
    const cases::CaseRecord record = recordOf(typed);
    EXPECT_EQ(record.result(LabelId::NuchalRiskAtTerm).caption, "1/818");
    EXPECT_EQ(record.result(LabelId::AgeRiskAtGestationalAge).caption, "1/117");
    EXPECT_TRUE(record.result(LabelId::AgeRiskAtGestationalAge).high);
    EXPECT_FALSE(record.result(LabelId::IntegratedRiskAtTerm).high);
    EXPECT_EQ(record.details[0], "12,2 S.A.");
    EXPECT_EQ(record.details[2], "0,961");
    EXPECT_EQ(record.details[5], "Coefficient de risque = 1,5");
    EXPECT_EQ(record.practitionerFirstName, "Élise");
    EXPECT_FALSE(record.programVersion.empty());
}

TEST_F(StoreTest, EverySaveAddsAVersionAndNoneIsChanged) {
    auto store = openStore();
    const cases::SaveResult first = save(*store, {});
    EXPECT_TRUE(first.newCase);
    TypedCase withSerum;
    withSerum.serum = "1/300";
    const cases::SaveResult second = save(*store, withSerum, CaseChoice::existing(first.caseId));
    EXPECT_FALSE(second.newCase);
    EXPECT_EQ(second.caseId, first.caseId);
    const auto versions = store->versions(first.caseId).items;
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].record.box(TextBoxId::SerumRisk), "");
    EXPECT_EQ(versions[1].record.box(TextBoxId::SerumRisk), "1/300");

    // The schema itself refuses a change of what was saved.
    cases::Database raw(file, 2 /* SQLITE_OPEN_READWRITE */);
    EXPECT_THROW(raw.execute("UPDATE versions SET serum_risk = '1/2'"), cases::SqliteError);
    EXPECT_THROW(raw.execute("UPDATE patients SET name = 'X'"), cases::SqliteError);
}

TEST_F(StoreTest, ACaseNeverMixesTwoPatients) {
    auto store = openStore();
    const cases::SaveResult first = save(*store, {});
    TypedCase other;
    other.name = "DUPONT Marie";
    const cases::SaveResult second = save(*store, other, CaseChoice::existing(first.caseId));
    EXPECT_TRUE(second.newCase);
    EXPECT_NE(second.caseId, first.caseId);
    // An unknown case is a new one too.
    EXPECT_TRUE(save(*store, {}, CaseChoice::existing(999)).newCase);
}

TEST_F(StoreTest, SameExamJoinsTheScanOfTheSamePatientOnly) {
    auto store = openStore();
    const cases::SaveResult scan = save(*store, {});
    TypedCase serum;
    serum.serum = "250";
    EXPECT_EQ(save(*store, serum, CaseChoice::sameExam()).caseId, scan.caseId);
    TypedCase laterExam;
    laterExam.examDate = "13/12/2026";
    EXPECT_TRUE(save(*store, laterExam, CaseChoice::sameExam()).newCase);
    TypedCase otherBirth;
    otherBirth.birthDate = "01/01/1990";
    EXPECT_TRUE(save(*store, otherBirth, CaseChoice::sameExam()).newCase);
}

TEST(SearchKeyTest, FoldsLatinLettersAndKeepsTheRest) {
    EXPECT_EQ(cases::foldForSearch("LÉVÊQUE Anaïs"), "leveque anais");
    EXPECT_EQ(cases::foldForSearch("Łucja ŒUVRE Straße Øre ÿŸ"), "lucja oeuvre strasse ore yy");
    EXPECT_EQ(cases::foldForSearch("فاطمة ×"), "فاطمة ×");
    EXPECT_EQ(cases::foldForSearch("\xC3"), "\xC3");  // cut short: kept
    EXPECT_EQ(cases::foldForSearch("\xFF"
                                   "A"),
              "\xFF"
              "a");
}

TEST_F(StoreTest, SearchIgnoresAccentsAndCaseAndTakesSqlAsText) {
    auto store = openStore();
    save(*store, {});
    TypedCase dupont{.name = "DUPONT Marie", .birthDate = "03/04/1988", .age = ""};
    save(*store, dupont);
    TypedCase percent{.name = "100% O'Brien_x"};
    save(*store, percent);

    const auto names = [&](std::string_view typed) {
        std::vector<std::string> found;
        const auto listed = store->search(typed);
        EXPECT_FALSE(listed.failure);
        for (const auto& item : listed.items) found.push_back(item.patientName);
        return found;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names("lev"), V{"LÉVÊQUE Anaïs"});
    EXPECT_EQ(names("  leveque ANAIS "), V{"LÉVÊQUE Anaïs"});
    EXPECT_EQ(names("Lévê"), V{"LÉVÊQUE Anaïs"});
    EXPECT_EQ(names("1988"), V{"DUPONT Marie"});
    EXPECT_EQ(names("03/04"), V{"DUPONT Marie"});
    EXPECT_EQ(names("%"), V{"100% O'Brien_x"});
    EXPECT_EQ(names("_"), V{"100% O'Brien_x"});
    EXPECT_EQ(names("o'b"), V{"100% O'Brien_x"});
    EXPECT_EQ(names("' OR 1=1 --"), V{});
    EXPECT_EQ(names("").size(), 3u);  // latest first
    EXPECT_EQ(names("")[0], "100% O'Brien_x");

    const auto listed = store->search("lev").items;
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].examDate, "12/12/2026");
    EXPECT_EQ(listed[0].gestationalAge, "12,2 S.A.");
    EXPECT_EQ(listed[0].latestRisk, "1/818");  // no serum: the nuchal risk
    EXPECT_EQ(listed[0].versionCount, 1);
}

TEST_F(StoreTest, AwaitingSerumListsLatestVersionsWithoutSerumOldestExamFirst) {
    auto store = openStore();
    TypedCase recent{.name = "RÉCENTE", .examDate = "10/12/2026"};
    TypedCase old{.name = "ANCIENNE", .examDate = "20/11/2026"};
    TypedCase done{.name = "FAITE", .examDate = "01/11/2026"};
    TypedCase undated{.name = "SANS DATE", .examDate = "bientôt"};
    save(*store, recent);
    save(*store, old);
    const cases::SaveResult doneCase = save(*store, done);
    save(*store, undated);
    done.serum = "1/300";
    save(*store, done, CaseChoice::existing(doneCase.caseId));

    const auto waiting = store->awaitingSerum(testToday());
    ASSERT_FALSE(waiting.failure);
    ASSERT_EQ(waiting.items.size(), 3u);
    EXPECT_EQ(waiting.items[0].summary.patientName, "ANCIENNE");
    EXPECT_EQ(waiting.items[0].daysSinceExam, 23);
    EXPECT_EQ(waiting.items[1].summary.patientName, "RÉCENTE");
    EXPECT_EQ(waiting.items[1].daysSinceExam, 3);
    EXPECT_EQ(waiting.items[2].summary.patientName, "SANS DATE");
    EXPECT_FALSE(waiting.items[2].daysSinceExam.has_value());
}

TEST_F(StoreTest, ErasingAPatientLeavesNoByteOfHerInTheFile) {
    auto store = openStore();
    TypedCase erased{.name = "EFFACÉE Zoé-Qwxyz"};
    const cases::SaveResult hers = save(*store, erased);
    save(*store, erased, CaseChoice::existing(hers.caseId));
    save(*store, {});
    const auto patient = store->search("effacee").items.at(0).patientId;
    ASSERT_FALSE(store->erasePatient(patient));
    EXPECT_TRUE(store->search("effacee").items.empty());
    EXPECT_TRUE(store->versions(hers.caseId).items.empty());
    EXPECT_EQ(store->search("").items.size(), 1u);
    // Neither the file nor its journal holds her name any more.
    for (const char* suffix : {"", "-wal"}) {
        std::filesystem::path part = file;
        part += suffix;
        EXPECT_EQ(contentOf(part).find("Qwxyz"), std::string::npos) << suffix;
    }
}

TEST_F(StoreTest, FilesArePrivateWhateverTheUmask) {
    const Umask open(0);
    const std::filesystem::path nested = folder / "a" / "orvane" / "dossiers.sqlite";
    auto opened = CaseStore::open(nested);
    ASSERT_TRUE(opened.store);
    save(*opened.store, {});
    const auto mode = [](const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    };
    EXPECT_EQ(mode(nested.parent_path()), 0700u);
    EXPECT_EQ(mode(nested), 0600u);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path part = nested;
        part += suffix;
        EXPECT_EQ(mode(part), 0600u) << suffix;
    }
    // Nothing but the database and its journal is left in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(nested.parent_path())) {
        EXPECT_EQ(entry.path().filename().string().rfind("dossiers.sqlite", 0), 0u) << entry.path();
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(StoreTest, BackupIsAWholeDatabaseOfItsOwn) {
    auto store = openStore();
    save(*store, {});
    const std::filesystem::path copy = folder / "copie.sqlite";
    put(copy, "an older backup");
    ASSERT_FALSE(store->backupTo(copy));
    struct stat info {};
    ASSERT_EQ(::stat(copy.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    auto reopened = CaseStore::open(copy);
    ASSERT_TRUE(reopened.store) << cases::failureText(reopened.failure, copy);
    EXPECT_EQ(reopened.store->versions(1).items.size(), 1u);
    EXPECT_EQ(store->backupTo(file).problem, StoreProblem::SameFile);
}

}  // namespace
}  // namespace orvane::testing

namespace orvane::testing {
namespace {

// `--dossiers base.sqlite`: a bare name is made in the current folder.
TEST_F(StoreTest, ABareNameIsMadeInTheCurrentFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const auto opened = cases::CaseStore::open("nu.sqlite");
    std::filesystem::current_path(before);
    EXPECT_TRUE(opened.store) << cases::failureText(opened.failure, "nu.sqlite");
    EXPECT_TRUE(std::filesystem::exists(folder / "nu.sqlite"));
}

}  // namespace
}  // namespace orvane::testing
