// The settings window's life without a window: loading, showing, the
// hidden record the letter uses, and the three buttons.

#include <gtest/gtest.h>

#ifndef _WIN32
#include "../file_size_limit.h"
#endif
#include "settings/settings_session.h"
#include "settings_fixture.h"

namespace orvane::testing {
namespace {

using State = SettingsSession::State;

constexpr std::string_view kMartinLine =
    "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\r\n";
constexpr std::string_view kDurandLine =
    "\"Pr\",\"DURAND\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"100\"\r\n";

// A program folder the session may write into, holding Dr Martin's file.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() { writeBytes(program.options(), kMartinLine); }

    TempFolder program;
    SettingsSession session{OptionsLocation(program.path(), true, {})};
};

TEST_F(SessionTest, OptionsLoadsFromTheFileAndShows) {
    EXPECT_EQ(session.state(), State::NotLoaded);
    session.show();
    EXPECT_EQ(session.state(), State::LoadedShown);
    EXPECT_EQ(session.record().Nom, "MARTIN");
    EXPECT_EQ(session.record().RisqueLim, "250");
}

TEST_F(SessionTest, MissingFileShowsInitialValues) {
    std::filesystem::remove(program.options());
    session.show();
    EXPECT_EQ(session.record(), PractitionerSettings{});
}

TEST_F(SessionTest, OpeningAgainWhileLoadedDoesNotReread) {
    session.show();
    session.setField(SettingsField::Nom, "DUPONT");
    writeBytes(program.options(), kDurandLine);
    session.show();
    EXPECT_EQ(session.record().Nom, "DUPONT");
    EXPECT_EQ(session.record().RisqueLim, "250");
}

TEST_F(SessionTest, QuitterLosesTheEdits) {
    session.show();
    session.setField(SettingsField::Nom, "DUPONT");
    session.quit();
    EXPECT_EQ(session.state(), State::NotLoaded);
    EXPECT_EQ(readBytes(program.options()), kMartinLine);
    session.show();
    EXPECT_EQ(session.record().Nom, "MARTIN");
}

// The letter loads the record hidden; it stays, unread again, until the
// window is opened and unloaded.
TEST_F(SessionTest, LetterLoadsHiddenAndKeepsThatRecord) {
    EXPECT_EQ(session.current().Nom, "MARTIN");
    EXPECT_EQ(session.state(), State::LoadedHidden);
    writeBytes(program.options(), kDurandLine);
    EXPECT_EQ(session.current().Nom, "MARTIN");
    session.show();
    EXPECT_EQ(session.state(), State::LoadedShown);
    EXPECT_EQ(session.record().Nom, "MARTIN");
    session.unload();
    EXPECT_EQ(session.current().Nom, "DURAND");
}

TEST_F(SessionTest, LetterSeesUnsavedEdits) {
    session.show();
    session.setField(SettingsField::RisqueLim, "300");
    session.setField(SettingsField::Ville, "Nîmes");
    EXPECT_EQ(session.current().RisqueLim, "300");
    EXPECT_EQ(session.current().Ville, "Nîmes");
    EXPECT_EQ(session.state(), State::LoadedShown);
}

TEST_F(SessionTest, EnregistrerWritesThenUnloads) {
    session.show();
    session.setField(SettingsField::Prenom, "Anne-Sophie");
    session.setField(SettingsField::Ville, "Orléans");
    const OptionsWriteResult result = session.saveAndClose();
    ASSERT_TRUE(result.ok()) << saveFailureMessage(result);
    EXPECT_EQ(session.state(), State::NotLoaded);
    EXPECT_EQ(readBytes(program.options()),
              "\"Dr\",\"MARTIN\",\"Anne-Sophie\",\"\",\"\",\"\",\"\",\"Orl\xE9\x61ns\",\"\",\"\","
              "\"250\"\r\n");
}

TEST_F(SessionTest, EnregistrerFromAnEmptyFileWritesTheEmptyRecord) {
    writeBytes(program.options(), "");
    session.show();
    ASSERT_TRUE(session.saveAndClose().ok());
    EXPECT_EQ(readBytes(program.options()),
              "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n");
}

TEST_F(SessionTest, EffacerEmptiesTheHeadAndKeepsTheThreshold) {
    session.show();
    session.setField(SettingsField::Telephone, "04 78");
    session.clearLetterHead();
    EXPECT_EQ(readBytes(program.options()), kMartinLine) << "Effacer writes nothing";
    ASSERT_TRUE(session.saveAndClose().ok());
    EXPECT_EQ(readBytes(program.options()),
              "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"250\"\r\n");
}

TEST_F(SessionTest, RefusedSaveKeepsTheWindowAndItsEdits) {
    session.show();
    session.setField(SettingsField::Nom, "Le \"Doc\"");
    session.setField(SettingsField::Ville, "Paris");
    const OptionsWriteResult result = session.saveAndClose();
    EXPECT_EQ(result.status, OptionsWriteResult::Status::Refused);
    EXPECT_NE(saveFailureMessage(result).find("« NOM »"), std::string::npos)
        << saveFailureMessage(result);
    EXPECT_EQ(session.state(), State::LoadedShown);
    EXPECT_EQ(session.record().Nom, "Le \"Doc\"");
    EXPECT_EQ(session.record().Ville, "Paris");
    EXPECT_EQ(readBytes(program.options()), kMartinLine);
}

TEST(SettingsSession, FailedSaveKeepsTheWindowAndItsEdits) {
    TempFolder folder;
    // A folder removed behind the program's back.
    SettingsSession session{OptionsLocation(folder.path() / "gone", true, {})};
    session.show();
    session.setField(SettingsField::Nom, "DUPONT");
    const OptionsWriteResult result = session.saveAndClose();
    EXPECT_EQ(result.status, OptionsWriteResult::Status::Failed);
    EXPECT_NE(saveFailureMessage(result).find("options.txt"), std::string::npos)
        << saveFailureMessage(result);
    EXPECT_EQ(session.state(), State::LoadedShown);
    EXPECT_EQ(session.record().Nom, "DUPONT");
}

// A program folder the user cannot write: reading uses its file until the
// first save creates the user's own, which every later load then reads.
TEST(SettingsSession, ReadOnlyProgramFolderSavesToTheUserFolder) {
    TempFolder program;
    TempFolder home;
    writeBytes(program.options(), kMartinLine);
    const std::filesystem::path user = home.path() / ".config" / "orvane";
    SettingsSession session{OptionsLocation(program.path(), false, user)};

    session.show();
    EXPECT_EQ(session.record().Nom, "MARTIN");
    EXPECT_EQ(session.optionsFile(), user / "options.txt");
    session.setField(SettingsField::Nom, "DUPONT");
    ASSERT_TRUE(session.saveAndClose().ok());

    EXPECT_EQ(readBytes(program.options()), kMartinLine);
    EXPECT_EQ(readBytes(user / "options.txt"),
              "\"Dr\",\"DUPONT\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\r\n");
    EXPECT_EQ(session.current().Nom, "DUPONT");
}

// A file read only in part: the window is told once, as it opens, and the
// first save keeps the file as it was before replacing it.
constexpr std::string_view kBrokenLine = "\"Dr\",\"MARTIN\",\"Jean\"\r\n";
constexpr std::string_view kSavedFromBroken =
    "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n";

class PartlyReadFile : public ::testing::Test {
protected:
    PartlyReadFile() { writeBytes(program.options(), kBrokenLine); }

    std::filesystem::path copy() const { return program.path() / "options.txt.orig"; }

    TempFolder program;
    SettingsSession session{OptionsLocation(program.path(), true, {})};
};

// Files that lost nothing: no message, and a save as before, with no copy.
TEST(SettingsSession, CompleteFilesAreSavedWithoutMessageOrCopy) {
    constexpr std::string_view kEAcute =
        "\"\",\"H\xE9LOU\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n";
    for (const std::string_view bytes : {kMartinLine, std::string_view(""), kEAcute}) {
        TempFolder program;
        writeBytes(program.options(), bytes);
        SettingsSession session{OptionsLocation(program.path(), true, {})};
        session.show();
        EXPECT_EQ(session.takeOpeningMessage(), "");
        ASSERT_TRUE(session.saveAndClose().ok());
        EXPECT_EQ(folderEntries(program.path()), std::vector<std::string>{"options.txt"});
    }
    TempFolder empty;
    SettingsSession session{OptionsLocation(empty.path(), true, {})};
    session.show();
    EXPECT_EQ(session.takeOpeningMessage(), "") << "a missing file";
}

TEST_F(PartlyReadFile, MessageIsGivenOnceAtTheFirstOpening) {
    session.show();
    const std::string message = session.takeOpeningMessage();
    EXPECT_NE(message.find("« " + program.options().string() + " » n'a pu être lu qu'en partie"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("une ligne a moins de onze champs"), std::string::npos) << message;
    EXPECT_NE(message.find("sera d'abord copié tel quel dans « " + copy().string() + " »"),
              std::string::npos)
        << message;
    session.show();
    EXPECT_EQ(session.takeOpeningMessage(), "") << "opening again while loaded";
    EXPECT_EQ(session.reading().faultList(),
              std::vector<OptionsReadReport::Fault>{OptionsReadReport::Fault::MissingFields});
}

// The letter reads the record hidden and says nothing; the window opened
// afterwards on that record still does.
TEST_F(PartlyReadFile, HiddenLoadKeepsTheMessageForTheWindow) {
    EXPECT_EQ(session.current().Prenom, "Jean");
    EXPECT_EQ(session.takeOpeningMessage(), "");
    session.show();
    EXPECT_NE(session.takeOpeningMessage(), "");
    session.quit();
    session.show();
    EXPECT_NE(session.takeOpeningMessage(), "") << "a new load reads the file again";
}

TEST_F(PartlyReadFile, FirstSaveKeepsTheOriginalBytesThenReplacesTheFile) {
    using std::filesystem::perms;
    std::filesystem::permissions(program.options(),
                                 perms::owner_read | perms::owner_write | perms::group_read);
    session.show();
    const OptionsWriteResult result = session.saveAndClose();
    ASSERT_TRUE(result.ok()) << saveFailureMessage(result);
    EXPECT_EQ(readBytes(copy()), kBrokenLine);
#ifndef _WIN32
    // Private: the group's reading is not passed on.
    EXPECT_EQ(std::filesystem::status(copy()).permissions(),
              perms::owner_read | perms::owner_write);
#endif
    EXPECT_EQ(readBytes(program.options()), kSavedFromBroken);

    // The saved file is complete: the next opening says nothing, and its
    // save leaves the copy alone.
    session.show();
    EXPECT_EQ(session.takeOpeningMessage(), "");
    session.setField(SettingsField::Nom, "DUPONT");
    ASSERT_TRUE(session.saveAndClose().ok());
    EXPECT_EQ(readBytes(copy()), kBrokenLine);
}

// Another run of the program meets a file broken again: the first copy
// stays as it is, and the message says so.
TEST_F(PartlyReadFile, AnEarlierCopyIsNeverOverwritten) {
    writeBytes(copy(), "la toute première version");
    SettingsSession secondRun{OptionsLocation(program.path(), true, {})};
    secondRun.show();
    const std::string message = secondRun.takeOpeningMessage();
    EXPECT_NE(
        message.find("Une copie faite auparavant, « " + copy().string() + " », reste telle quelle"),
        std::string::npos)
        << message;
    ASSERT_TRUE(secondRun.saveAndClose().ok());
    EXPECT_EQ(readBytes(copy()), "la toute première version");
    EXPECT_EQ(readBytes(program.options()), kSavedFromBroken);
}

// No copy, no save: the file read in part stays as it was, and the window
// keeps its edits. A folder planted at the copy's name cannot hold it.
TEST_F(PartlyReadFile, SaveIsRefusedWhenTheCopyCannotBeMade) {
    std::filesystem::create_directory(copy());
    session.show();
    session.setField(SettingsField::Nom, "DUPONT");
    const OptionsWriteResult result = session.saveAndClose();
    EXPECT_EQ(result.status, OptionsWriteResult::Status::Failed);
    EXPECT_EQ(saveFailureMessage(result),
              "Impossible de copier le fichier « " + program.options().string() + " » dans « " +
                  copy().string() +
                  " » avant de le remplacer : un dossier porte ce nom.\n"
                  "Les réglages ne sont pas enregistrés ; le fichier précédent est inchangé.");
    EXPECT_EQ(readBytes(program.options()), kBrokenLine);
    EXPECT_EQ(session.state(), State::LoadedShown);
    EXPECT_EQ(session.record().Nom, "DUPONT");
}

#ifndef _WIN32
// A disk that fills while the copy is written: the copy is removed and the
// new file never written.
TEST_F(PartlyReadFile, SaveIsRefusedWhenTheDiskFillsDuringTheCopy) {
    // A long address whose closing quote is missing: lost to the reading,
    // so the new file is short and only the copy is stopped.
    const std::string big = "\"Dr\",\"MARTIN\",\"" + std::string(50000, 'x') + "\r\n";
    writeBytes(program.options(), big);
    session.show();
    OptionsWriteResult result;
    {
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        result = session.saveAndClose();
    }
    EXPECT_EQ(result.status, OptionsWriteResult::Status::Failed);
    EXPECT_NE(saveFailureMessage(result).find("le fichier dépasse la taille permise"),
              std::string::npos)
        << saveFailureMessage(result);
    EXPECT_EQ(readBytes(program.options()), big);
    EXPECT_EQ(folderEntries(program.path()), std::vector<std::string>{"options.txt"});
    EXPECT_EQ(session.state(), State::LoadedShown);
}
#endif

// A file far larger than an options file is no options file: the window
// says it was not read, and no save copies it (a sparse file of 50 GB would
// fill the disk) nor replaces it (whatever it is would be lost) while it
// is there. Once it is moved away, the same window saves.
TEST(SettingsSession, TooLargeFileIsSaidAndNeverReplaced) {
    TempFolder program;
    const std::string big(kMaxOptionsFileBytes + 1, 'x');
    writeBytes(program.options(), big);
    SettingsSession session{OptionsLocation(program.path(), true, {})};
    session.show();
    EXPECT_EQ(session.takeOpeningMessage(),
              "Le fichier d'options « " + program.options().string() +
                  " » n'a pas pu être lu : il dépasse 1 Mo, bien plus qu'un fichier d'options.\n"
                  "Aucun champ ne vient du fichier : tous ont leur valeur par défaut.\n"
                  "Vérifiez-les avant d'enregistrer. L'enregistrement sera refusé tant que ce "
                  "fichier sera là : déplacez-le ou supprimez-le d'abord.");
    EXPECT_EQ(session.record(), PractitionerSettings{});
    session.setField(SettingsField::Nom, "DUPONT");
    const OptionsWriteResult result = session.saveAndClose();
    EXPECT_EQ(saveFailureMessage(result),
              "Impossible d'enregistrer le fichier « " + program.options().string() +
                  " » : le fichier dépasse 1 Mo, bien plus qu'un fichier d'options.\nLes "
                  "réglages ne sont pas enregistrés ; le fichier précédent est inchangé.");
    EXPECT_EQ(readBytes(program.options()), big);
    EXPECT_EQ(folderEntries(program.path()), std::vector<std::string>{"options.txt"});
    EXPECT_EQ(session.state(), State::LoadedShown);

    std::filesystem::rename(program.options(), program.path() / "gros.txt");
    ASSERT_TRUE(session.saveAndClose().ok());
    EXPECT_EQ(readOptions(program.path()).Nom, "DUPONT");
}

// A save that goes to the user's folder leaves the program folder's file
// as it is: no copy is needed, and the message says where the save goes.
TEST(SettingsSession, PartlyReadFileOfAReadOnlyFolderIsLeftAlone) {
    TempFolder program;
    TempFolder home;
    writeBytes(program.options(), kBrokenLine);
    const std::filesystem::path user = home.path() / "orvane";
    SettingsSession session{OptionsLocation(program.path(), false, user)};
    session.show();
    const std::string message = session.takeOpeningMessage();
    EXPECT_NE(message.find("Ce fichier ne sera pas modifié : l'enregistrement se fait dans « " +
                           (user / "options.txt").string() + " »."),
              std::string::npos)
        << message;
    ASSERT_TRUE(session.saveAndClose().ok());
    EXPECT_EQ(readBytes(program.options()), kBrokenLine);
    EXPECT_EQ(folderEntries(program.path()), std::vector<std::string>{"options.txt"});
    EXPECT_EQ(folderEntries(user), std::vector<std::string>{"options.txt"});
}

}  // namespace
}  // namespace orvane::testing
