// The settings window's life without a window: loading, showing, the
// hidden record the letter uses, and the three buttons.

#include <gtest/gtest.h>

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
    session.Quitte_Click();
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
    const OptionsWriteResult result = session.Enregistre_Click();
    ASSERT_TRUE(result.ok()) << saveFailureMessage(result);
    EXPECT_EQ(session.state(), State::NotLoaded);
    EXPECT_EQ(readBytes(program.options()),
              "\"Dr\",\"MARTIN\",\"Anne-Sophie\",\"\",\"\",\"\",\"\",\"Orl\xE9\x61ns\",\"\",\"\","
              "\"250\"\r\n");
}

TEST_F(SessionTest, EnregistrerFromAnEmptyFileWritesTheEmptyRecord) {
    writeBytes(program.options(), "");
    session.show();
    ASSERT_TRUE(session.Enregistre_Click().ok());
    EXPECT_EQ(readBytes(program.options()),
              "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n");
}

TEST_F(SessionTest, EffacerEmptiesTheHeadAndKeepsTheThreshold) {
    session.show();
    session.setField(SettingsField::Telephone, "04 78");
    session.clearLetterHead();
    EXPECT_EQ(readBytes(program.options()), kMartinLine) << "Effacer writes nothing";
    ASSERT_TRUE(session.Enregistre_Click().ok());
    EXPECT_EQ(readBytes(program.options()),
              "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"250\"\r\n");
}

TEST_F(SessionTest, RefusedSaveKeepsTheWindowAndItsEdits) {
    session.show();
    session.setField(SettingsField::Nom, "Le \"Doc\"");
    session.setField(SettingsField::Ville, "Paris");
    const OptionsWriteResult result = session.Enregistre_Click();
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
    const OptionsWriteResult result = session.Enregistre_Click();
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
    ASSERT_TRUE(session.Enregistre_Click().ok());

    EXPECT_EQ(readBytes(program.options()), kMartinLine);
    EXPECT_EQ(readBytes(user / "options.txt"),
              "\"Dr\",\"DUPONT\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\r\n");
    EXPECT_EQ(session.current().Nom, "DUPONT");
}

}  // namespace
}  // namespace orvane::testing
