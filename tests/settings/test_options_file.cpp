// The options file: exact bytes both ways, lenient reading of damaged files,
// and saves that are refused or fail without touching the old file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#ifndef _WIN32
#include "../file_size_limit.h"
#endif
#include "settings/options_file.h"
#include "settings_fixture.h"

namespace orvane::testing {
namespace {

using Status = OptionsWriteResult::Status;
using F = SettingsField;

constexpr std::string_view kEmptyRecord =
    "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n";

struct RoundTrip {
    const char* name;
    PractitionerSettings record;
    std::string_view bytes;
};

class OptionsRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Written byte for byte, then read back from the file to the same record.
TEST_P(OptionsRoundTrip, WritesExactBytesAndReadsThemBack) {
    const RoundTrip& c = GetParam();
    TempFolder folder;
    const OptionsWriteResult result = writeOptions(folder.path(), c.record);
    ASSERT_TRUE(result.ok()) << saveFailureMessage(result);
    EXPECT_EQ(readBytes(folder.options()), c.bytes);
    EXPECT_EQ(readOptions(folder.path()), c.record);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionsRoundTrip,
    ::testing::Values(
        RoundTrip{"EmptyRecordIs37Bytes", {}, kEmptyRecord},
        RoundTrip{"CommasAndSpaces",
                  settingsWith({{F::Nom, "Dupont, Martin"},
                                {F::Adresse1, " 12, rue des Lilas "},
                                {F::Ville, "  "}}),
                  "\"\",\"Dupont, Martin\",\"\",\"\",\"\",\" 12, rue des Lilas \",\"\",\"  \","
                  "\"\",\"\",\"200\"\r\n"},
        RoundTrip{"AccentsOneByteEach",
                  settingsWith({{F::Civilite, "Docteur"},
                                {F::Prenom, "Élise"},
                                {F::Specialite, "Gynécologue-obstétricien"},
                                {F::Etablissement, "Clinique Sœur Françoise"},
                                {F::Adresse1, "Cabinet à l'étage"},
                                {F::Telephone, "Tarif 25 €"}}),
                  "\"Docteur\",\"\",\"\xC9lise\",\"Gyn\xE9\x63ologue-obst\xE9tricien\","
                  "\"Clinique S\x9Cur Fran\xE7oise\",\"Cabinet \xE0 l'\xE9tage\",\"\",\"\",\"\","
                  "\"Tarif 25 \x80\",\"200\"\r\n"},
        RoundTrip{"EveryFieldAndThreshold",
                  {"Dr", "MARTIN", "Jean", "Radiologue", "Centre", "1 rue A", "BP 2", "Lyon", "69",
                   "04 78 00 00 00", "250"},
                  "\"Dr\",\"MARTIN\",\"Jean\",\"Radiologue\",\"Centre\",\"1 rue A\",\"BP 2\","
                  "\"Lyon\",\"69\",\"04 78 00 00 00\",\"250\"\r\n"},
        // The threshold is only text here; the letter judges it.
        RoundTrip{"UnusableThresholdKeptAsText", settingsWith({{F::RisqueLim, "deux cents"}}),
                  "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"deux cents\"\r\n"},
        RoundTrip{"EmptyThreshold", settingsWith({{F::RisqueLim, ""}}),
                  "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"},
        RoundTrip{"TabKept", settingsWith({{F::Adresse2, "a\tb"}}),
                  "\"\",\"\",\"\",\"\",\"\",\"\",\"a\tb\",\"\",\"\",\"\",\"200\"\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(OptionsFile, EmptyRecordHoldsExactly37Bytes) {
    EXPECT_EQ(writeOptionsBytes({}).bytes.size(), 37u);
}

struct Reading {
    const char* name;
    std::string_view bytes;
    PractitionerSettings expected;
};

class OptionsReading : public ::testing::TestWithParam<Reading> {};

TEST_P(OptionsReading, GivesTheReadableFields) {
    const Reading& c = GetParam();
    TempFolder folder;
    writeBytes(folder.options(), c.bytes);
    EXPECT_EQ(readOptions(folder.path()), c.expected);
}

const PractitionerSettings kMartin{"Dr", "MARTIN", "Jean", "", "", "", "", "Lyon", "", "", "250"};
constexpr char kControlBytes[] = "\"Dr\",\"\0\x01\x02\",\"Jean\"\r\n";
constexpr std::string_view kMartinLine =
    "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"";

INSTANTIATE_TEST_SUITE_P(
    Accepted, OptionsReading,
    ::testing::Values(
        Reading{"EmptyFile", "", {}},
        Reading{"UnquotedThreshold",
                "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",250\r\n",
                kMartin},
        Reading{"UnquotedThresholdWithBlanks",
                "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\", 250 \r\n",
                kMartin},
        Reading{"TwoRecordsLastWins",
                "\"Pr\",\"DURAND\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"100\"\r\n"
                "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\r\n",
                kMartin},
        Reading{"NoFinalLineEnd",
                "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"",
                kMartin},
        Reading{"LfLineEndsAndBlankLines",
                "\n\r\n\"Pr\",\"DURAND\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"100\"\n  \n"
                "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\n\n",
                kMartin},
        Reading{"HighBytesOfTheCodePage",
                "\"\",\"\x80 \x9C \x85 \x92\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n",
                settingsWith({{F::Nom, "€ œ … ’"}})},
        Reading{
            "BlanksAroundQuotedFields",
            " \"Dr\" ,\t\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"  \r\n",
            kMartin}),
    [](const auto& row) { return std::string(row.param.name); });

// A damaged file: every field that can be read is kept, the others keep the
// value they had (the initial one, or the previous record's).
INSTANTIATE_TEST_SUITE_P(
    Malformed, OptionsReading,
    ::testing::Values(
        Reading{"FewerFields", "\"Dr\",\"MARTIN\"\r\n",
                settingsWith({{F::Civilite, "Dr"}, {F::Nom, "MARTIN"}})},
        Reading{"ShortLastRecordKeepsEarlierFields",
                "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\r\n"
                "\"Pr\"\r\n",
                {"Pr", "MARTIN", "Jean", "", "", "", "", "Lyon", "", "", "250"}},
        Reading{"ExtraFieldsIgnored",
                "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\","
                "\"x\",\"y\"\r\n",
                kMartin},
        Reading{"UnclosedQuoteEndsTheLine",
                "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\r\n"
                "\"Pr\",\"DUR,AND\",\"Paul\r\n",
                {"Pr", "DUR,AND", "Jean", "", "", "", "", "Lyon", "", "", "250"}},
        Reading{"QuoteInsideQuotedField",
                "\"Dr\",\"MA\"RTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\r\n",
                {"Dr", "", "Jean", "", "", "", "", "Lyon", "", "", "250"}},
        Reading{"QuoteInsideBareField", "Dr,MA\"RTIN,Jean\r\n",
                settingsWith({{F::Civilite, "Dr"}, {F::Prenom, "Jean"}})},
        Reading{"ControlBytesInField", std::string_view(kControlBytes, sizeof kControlBytes - 1),
                settingsWith({{F::Civilite, "Dr"}, {F::Prenom, "Jean"}})},
        Reading{"LoneQuote", "\"", {}},
        Reading{"OnlyCommas", ",,,,,,,,,,,,,,\r\n", settingsWith({{F::RisqueLim, ""}})}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(OptionsFile, MissingOrUnusableFileGivesInitialValues) {
    TempFolder folder;
    EXPECT_EQ(readOptions(folder.path()), PractitionerSettings{}) << "no file";
    EXPECT_EQ(readOptions(folder.path() / "absent"), PractitionerSettings{}) << "no folder";
    std::filesystem::create_directory(folder.options());
    EXPECT_EQ(readOptions(folder.path()), PractitionerSettings{}) << "a folder by that name";
#ifndef _WIN32
    std::filesystem::remove(folder.options());
    // A pipe would block an ordinary open until a writer came.
    ASSERT_EQ(::mkfifo(folder.options().c_str(), 0600), 0);
    EXPECT_EQ(readOptions(folder.path()), PractitionerSettings{}) << "a pipe";
#endif
}

// Whatever the bytes, reading ends, and what it gives can be saved and reads
// back the same, and whole: nothing read from a damaged file blocks the next
// save, and a saved file is never taken for a damaged one.
TEST(OptionsFile, ArbitraryBytesReadToARecordThatSavesBack) {
    std::mt19937 random(20240416);
    std::uniform_int_distribution<int> length(0, 200);
    std::uniform_int_distribution<int> anyByte(0, 255);
    const std::string_view likely = "\",\r\n \"200";
    std::uniform_int_distribution<std::size_t> pick(0, likely.size() - 1);
    for (int i = 0; i < 3000; ++i) {
        std::string bytes;
        for (int n = length(random); n > 0; --n) {
            bytes.push_back(anyByte(random) < 128 ? likely[pick(random)]
                                                  : static_cast<char>(anyByte(random)));
        }
        const PractitionerSettings read = readOptionsBytes(bytes);
        const OptionsBytes written = writeOptionsBytes(read);
        ASSERT_TRUE(written.refusal.ok()) << saveFailureMessage(written.refusal);
        const OptionsRead again = readOptionsReporting(written.bytes);
        ASSERT_EQ(again.record, read);
        // What the writer writes reads whole; only text that happens to
        // be valid UTF-8 ("Ã©" read from a UTF-8 file) still looks like it.
        OptionsReadReport structural = again.report;
        structural.faults[static_cast<std::size_t>(OptionsReadReport::Fault::Utf8)] = false;
        ASSERT_TRUE(structural.complete()) << written.bytes;
    }
}

struct Refusal {
    const char* name;
    SettingsField field;
    std::string_view text;
    std::vector<std::string_view> messageParts;
};

class OptionsRefusal : public ::testing::TestWithParam<Refusal> {};

// A text the next reading could not give back is refused before anything is
// written; the message names the field by the label the practitioner sees.
TEST_P(OptionsRefusal, NamesTheFieldAndLeavesTheFileAlone) {
    const Refusal& c = GetParam();
    TempFolder folder;
    writeBytes(folder.options(), kMartinLine);
    PractitionerSettings record;
    field(record, c.field) = std::string(c.text);
    const OptionsWriteResult result = writeOptions(folder.path(), record);
    EXPECT_EQ(result.status, Status::Refused);
    EXPECT_EQ(result.field, c.field);
    for (std::string_view part : c.messageParts) {
        EXPECT_NE(saveFailureMessage(result).find(part), std::string::npos)
            << saveFailureMessage(result);
    }
    EXPECT_EQ(readBytes(folder.options()), kMartinLine);
    EXPECT_EQ(folderEntries(folder.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionsRefusal,
    ::testing::Values(
        Refusal{"QuoteInName", SettingsField::Nom, "Le \"Doc\"", {"« NOM »", "guillemet"}},
        Refusal{"QuoteInThreshold",
                SettingsField::RisqueLim,
                "200\"",
                {"« Seuil pour l'amniocentèse »", "guillemet"}},
        Refusal{"LineFeed",
                SettingsField::Adresse1,
                "1 rue A\nBP 2",
                {"« Adresse 1 »", "saut de ligne"}},
        Refusal{"CarriageReturn", SettingsField::Telephone, "04\r78", {"« Télephone »"}},
        Refusal{"NoWindows1252Byte",
                SettingsField::Specialite,
                "Écho ✓",
                {"« Spécialité »", "« ✓ »", "U+2713"}}),
    [](const auto& row) { return std::string(row.param.name); });

// A failed save names the file and the reason, leaves no temporary file, and
// keeps the old file whole. Tests run as root in CI, and root ignores folder
// permissions, so the failures are made otherwise: a missing folder, a folder
// standing where the file goes, and a file-size limit (which binds root too)
// that stops the write halfway like a full disk.
TEST(OptionsFile, SaveIntoMissingFolderReportsIt) {
    TempFolder folder;
    const std::filesystem::path absent = folder.path() / "absent";
    const OptionsWriteResult result = writeOptions(absent, kMartin);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_NE(saveFailureMessage(result).find((absent / "options.txt").string()),
              std::string::npos);
    EXPECT_NE(saveFailureMessage(result).find("le dossier n'existe pas"), std::string::npos)
        << saveFailureMessage(result);
    EXPECT_EQ(saveFailureMessage(result).find("précédent"), std::string::npos)
        << saveFailureMessage(result);
    EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST(OptionsFile, SaveOverAFolderReportsItAndLeavesNothing) {
    TempFolder folder;
    std::filesystem::create_directory(folder.options());
    const OptionsWriteResult result = writeOptions(folder.path(), kMartin);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_NE(saveFailureMessage(result).find(folder.options().string()), std::string::npos);
    EXPECT_NE(saveFailureMessage(result).find("un dossier porte ce nom"), std::string::npos)
        << saveFailureMessage(result);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"options.txt"});
}

#ifndef _WIN32
// The message says the previous file is unchanged only when there was one.
// (No file-size limit exists on Windows.)
TEST(OptionsFile, WriteStoppedHalfwayKeepsTheOldFileWhole) {
    for (const bool previous : {true, false}) {
        TempFolder folder;
        if (previous) writeBytes(folder.options(), kMartinLine);
        OptionsWriteResult result;
        {
            const FileSizeLimit limit(20);
            ASSERT_TRUE(limit.active());
            result = writeOptions(folder.path(), kMartin);
        }

        EXPECT_EQ(result.status, Status::Failed);
        const std::string file = folder.options().string();
        if (previous) {
            EXPECT_EQ(saveFailureMessage(result),
                      "Impossible d'enregistrer le fichier « " + file +
                          " » : le fichier dépasse la taille permise.\n"
                          "Les réglages ne sont pas enregistrés ; le fichier "
                          "précédent est inchangé.");
            EXPECT_EQ(readBytes(folder.options()), kMartinLine);
            EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"options.txt"});
        } else {
            EXPECT_EQ(saveFailureMessage(result), "Impossible d'enregistrer le fichier « " + file +
                                                      " » : le fichier dépasse la taille permise.\n"
                                                      "Les réglages ne sont pas enregistrés.");
            EXPECT_TRUE(folderEntries(folder.path()).empty());
        }
    }
}
#endif

}  // namespace
}  // namespace orvane::testing
