// How completely the options file was read: which faults a reading passed
// over, which fields the file did not give, and the message the window
// shows for it. A file the writer could have written is always complete.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "settings/options_file.h"
#include "settings_fixture.h"

namespace orvane {

// Failures then name the faults and fields rather than their bytes.
inline void PrintTo(OptionsReadReport::Fault fault, std::ostream* out) {
    constexpr const char* kNames[] = {"UnclosedQuote", "Utf8", "MissingFields", "UnreadableField",
                                      "ExtraFields"};
    *out << kNames[static_cast<std::size_t>(fault)];
}

inline void PrintTo(SettingsField which, std::ostream* out) {
    *out << "field " << static_cast<int>(which);
}

}  // namespace orvane

namespace orvane::testing {
namespace {

using Fault = OptionsReadReport::Fault;
using F = SettingsField;
using Faults = std::vector<Fault>;
using Fields = std::vector<SettingsField>;

constexpr std::string_view kMartinLine =
    "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\r\n";

// The header fields from `first` on, and the threshold.
Fields fieldsFrom(SettingsField first) {
    Fields fields;
    for (int i = static_cast<int>(first); i < kSettingsFieldCount; ++i)
        fields.push_back(SettingsField(i));
    return fields;
}

struct Completeness {
    const char* name;
    std::string_view bytes;
    Faults faults;
    Fields unread;  // checked only when the file is read in part
};

class OptionsCompleteness : public ::testing::TestWithParam<Completeness> {};

TEST_P(OptionsCompleteness, ReportsWhatTheReadingPassedOver) {
    const Completeness& c = GetParam();
    const OptionsRead read = readOptionsReporting(c.bytes);
    EXPECT_EQ(read.report.faultList(), c.faults);
    EXPECT_EQ(read.report.complete(), c.faults.empty());
    if (!c.faults.empty()) {
        EXPECT_EQ(read.report.unreadFields(), c.unread);
    }
    // The report never changes what is read.
    EXPECT_EQ(read.record, readOptionsBytes(c.bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Complete, OptionsCompleteness,
    ::testing::Values(
        Completeness{"EmptyFile", "", {}, {}}, Completeness{"BlankLinesOnly", "\r\n  \r\n", {}, {}},
        Completeness{"GoodFile", kMartinLine, {}, {}},
        Completeness{"Windows1252WithEAcute",
                     "\"Dr\",\"H\xC9LOU\",\"Ren\xE9\",\"Gyn\xE9\x63ologue\",\"Clinique S\x9Cur "
                     "Fran\xE7oise\",\"\",\"\",\"Orl\xE9\x61ns\",\"\",\"\",\"250\"\r\n",
                     {},
                     {}},
        Completeness{"UnquotedThresholdLfAndNoFinalEnd",
                     "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\", 250 \n"
                     "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",250",
                     {},
                     {}},
        Completeness{"TrailingComma",
                     "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\","
                     "\r\n",
                     {},
                     {}}),
    [](const auto& row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ReadInPart, OptionsCompleteness,
    ::testing::Values(
        // The closing quote of "1 rue A" is missing: the address and every
        // field after it are lost.
        Completeness{"UnclosedQuote",
                     "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"1 rue A\r\n",
                     {Fault::UnclosedQuote},
                     fieldsFrom(F::Adresse1)},
        Completeness{"UnclosedQuoteAtTheEnd",
                     "\"Dr\",\"MARTIN\",\"Jean\r\n",
                     {Fault::UnclosedQuote},
                     fieldsFrom(F::Prenom)},
        Completeness{"Utf8WithAccents",
                     "\"Dr\",\"H\xC3\x89LOU\",\"Ren\xC3\xA9\",\"\",\"\",\"\",\"\",\"Orl\xC3\xA9"
                     "ans\",\"\",\"\",\"250\"\r\n",
                     {Fault::Utf8},
                     {}},
        // What a text editor saving in UTF-8 puts first.
        Completeness{"Utf8ByteOrderMark",
                     "\xEF\xBB\xBF\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\","
                     "\"\",\"250\"\r\n",
                     {Fault::Utf8, Fault::UnreadableField},
                     {F::Civilite}},
        Completeness{"FewerThanElevenFields",
                     "\"Dr\",\"MARTIN\",\"Jean\"\r\n",
                     {Fault::MissingFields},
                     fieldsFrom(F::Specialite)},
        Completeness{"QuoteInsideAField",
                     "\"Dr\",\"MA\"RTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\""
                     "\r\n",
                     {Fault::UnreadableField},
                     {F::Nom}},
        Completeness{"ControlByte",
                     "\"Dr\",\"MAR\x01TIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\","
                     "\"250\"\r\n",
                     {Fault::UnreadableField},
                     {F::Nom}},
        Completeness{"TwelveFields",
                     "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\","
                     "\"Paris\"\r\n",
                     {Fault::ExtraFields},
                     {}},
        // The last record wins, yet the earlier one lost its end: the file
        // holds bytes no field kept.
        Completeness{"BrokenRecordBeforeAGoodOne",
                     "\"Pr\",\"DUR\r\n\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\","
                     "\"\",\"250\"\r\n",
                     {Fault::UnclosedQuote},
                     {}},
        // A field the last record lacks shows the earlier record's value.
        Completeness{"ShortRecordAfterAGoodOne",
                     "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\","
                     "\"Lyon\",\"\",\"\",\"250\"\r\n\"Pr\"\r\n",
                     {Fault::MissingFields},
                     {}}),
    [](const auto& row) { return std::string(row.param.name); });

// A file that cannot be read at all lost nothing a save could lose.
TEST(OptionsReadReport, UnreadableOrMissingFileIsComplete) {
    TempFolder folder;
    EXPECT_TRUE(readOptionsIn(folder.path()).report.complete()) << "no file";
    std::filesystem::create_directory(folder.options());
    EXPECT_TRUE(readOptionsIn(folder.path()).report.complete()) << "a folder by that name";
}

TEST(OptionsReadReport, ReadFromTheFileAsFromItsBytes) {
    TempFolder folder;
    writeBytes(folder.options(), "\"Dr\",\"MARTIN\"\r\n");
    const OptionsRead read = readOptionsIn(folder.path());
    EXPECT_EQ(read.report.faultList(), Faults{Fault::MissingFields});
    EXPECT_EQ(read.record, settingsWith({{F::Civilite, "Dr"}, {F::Nom, "MARTIN"}}));
}

// The whole message once, then only the sentence on the copy, which
// depends on what the save will do.
TEST(OptionsReadReport, MessageNamesTheFileTheFaultsAndTheFieldsNotRead) {
    OptionsReadReport report = readOptionsReporting("\"Dr\",\"MA\"RTIN\",\"Jean\"").report;
    report.add(Fault::Utf8);
    EXPECT_EQ(partialReadingMessage(report, "/cabinet/options.txt", OriginalOnSave::CopiedFirst,
                                    "/cabinet/options.txt"),
              "Le fichier d'options « /cabinet/options.txt » n'a pu être lu qu'en partie : il est "
              "écrit en UTF-8 et non en Windows-1252, si bien que les lettres accentuées "
              "s'affichent mal (« Ã© » pour « é ») ; une ligne a moins de onze champs ; un champ "
              "est illisible (guillemet en trop ou caractère de commande).\n"
              "Champs non lus, remis à leur valeur par défaut : « NOM », « Spécialité », "
              "« Etablissement », « Adresse 1 », « Adresse 2 », « Ville », « Département », "
              "« Télephone », « Seuil pour l'amniocentèse ». Les autres champs viennent du "
              "fichier.\n"
              "Vérifiez-les avant d'enregistrer. À l'enregistrement, ce fichier sera d'abord "
              "copié tel quel dans « /cabinet/options.txt.orig ».");
}

TEST(OptionsReadReport, MessageSaysWhatTheSaveDoesWithTheFile) {
    OptionsReadReport report = readOptionsReporting(kMartinLine).report;
    report.add(Fault::ExtraFields);
    const auto lastLine = [&report](OriginalOnSave onSave) {
        const std::string message = partialReadingMessage(report, "/usr/bin/options.txt", onSave,
                                                          "/home/anne/.config/orvane/options.txt");
        return message.substr(message.rfind('\n') + 1);
    };
    EXPECT_EQ(lastLine(OriginalOnSave::EarlierCopyKept),
              "Vérifiez-les avant d'enregistrer. Une copie faite auparavant, "
              "« /usr/bin/options.txt.orig », reste telle quelle : l'enregistrement remplacera ce "
              "fichier sans nouvelle copie.");
    EXPECT_EQ(lastLine(OriginalOnSave::LeftAlone),
              "Vérifiez-les avant d'enregistrer. Ce fichier ne sera pas modifié : l'enregistrement "
              "se fait dans « /home/anne/.config/orvane/options.txt ».");
    const std::string message =
        partialReadingMessage(report, "/usr/bin/options.txt", OriginalOnSave::LeftAlone, "/home/x");
    EXPECT_NE(message.find("\nLes champs affichés viennent du fichier.\n"), std::string::npos)
        << message;
}

}  // namespace
}  // namespace orvane::testing
