// The settings a user saves are theirs alone, and a save never goes where
// another user's link or a device would take it (POSIX: modes, owners and
// links).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../umask.h"
#include "settings/settings_session.h"
#include "settings_fixture.h"

namespace orvane::testing {
namespace {

constexpr std::string_view kMartinLine =
    "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\r\n";

mode_t modeOf(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// The first save makes ~/.config/orvane 0700 and options.txt 0600, whatever
// the umask; an existing file keeps its mode. A portable copy's file, shared
// by whoever runs that copy, keeps the usual mode.
TEST(PrivateSettings, FirstSaveMakesTheUsersFolderAndFilePrivate) {
    for (const mode_t mask : {022u, 0u}) {
        TempFolder home;
        TempFolder program;
        const Umask umask(mask);
        const std::filesystem::path user = home.path() / ".config" / "orvane";
        SettingsSession session{OptionsLocation(program.path(), false, user)};
        session.show();
        ASSERT_TRUE(session.saveAndClose().ok());
        EXPECT_EQ(modeOf(home.path() / ".config"), 0700u) << std::oct << mask;
        EXPECT_EQ(modeOf(user), 0700u) << std::oct << mask;
        EXPECT_EQ(modeOf(user / "options.txt"), 0600u) << std::oct << mask;

        ASSERT_EQ(::chmod((user / "options.txt").c_str(), 0640), 0);
        session.show();
        session.setField(SettingsField::Nom, "DUPONT");
        ASSERT_TRUE(session.saveAndClose().ok());
        EXPECT_EQ(modeOf(user / "options.txt"), 0640u) << std::oct << mask;

        SettingsSession portable{OptionsLocation(program.path(), true, {})};
        portable.show();
        ASSERT_TRUE(portable.saveAndClose().ok());
        EXPECT_EQ(modeOf(program.options()), 0666u & ~mask) << std::oct << mask;
    }
}

// Root with a user's HOME (sudo -E): the user's options.txt is a link to a
// file only root may read and write. Nothing of it is read (it would go into
// a letter the user may read), the window says why, and the save refuses
// and says why; the file stays.
TEST(PrivateSettings, AnotherUsersLinkIsNeitherReadNorWritten) {
    TempFolder home;
    TempFolder root;
    writeBytes(root.options(), kMartinLine);
    const std::filesystem::path user = home.path() / ".config" / "orvane";
    std::filesystem::create_directories(user);
    std::filesystem::create_symlink(root.options(), user / "options.txt");
    if (::lchown((user / "options.txt").c_str(), 12345, 12345) != 0) {
        GTEST_SKIP() << "only root may give a link to another user";
    }
    SettingsSession session{OptionsLocation(home.path(), false, user)};
    session.show();
    EXPECT_EQ(session.record(), PractitionerSettings{});
    EXPECT_EQ(session.takeOpeningMessage(),
              "Le fichier d'options « " + (user / "options.txt").string() +
                  " » n'a pas pu être lu : le chemin passe par un lien symbolique d'un autre "
                  "utilisateur, qui n'est pas suivi.\nAucun champ ne vient du fichier : tous ont "
                  "leur valeur par défaut.\nVérifiez-les avant d'enregistrer. L'enregistrement "
                  "sera refusé tant que ce fichier sera là : déplacez-le ou supprimez-le "
                  "d'abord.");
    session.setField(SettingsField::Nom, "DUPONT");
    const OptionsWriteResult result = session.saveAndClose();
    EXPECT_EQ(saveFailureMessage(result),
              "Impossible d'enregistrer le fichier « " + (user / "options.txt").string() +
                  " » : le chemin passe par un lien symbolique d'un autre utilisateur, qui n'est "
                  "pas suivi.\nLes réglages ne sont pas enregistrés ; le fichier précédent est "
                  "inchangé.");
    EXPECT_EQ(readBytes(root.options()), kMartinLine);
    EXPECT_EQ(folderEntries(user), std::vector<std::string>{"options.txt"});
    EXPECT_EQ(session.state(), SettingsSession::State::LoadedShown);
}

}  // namespace
}  // namespace orvane::testing
