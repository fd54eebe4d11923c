// The settings window's model for the page, natively: an import too large
// to be an options file is refused before it touches the boxes, a reading
// that lost part of the stored bytes is said once, and a refused save names
// its field by its place in the file. The page's own test drives the rest
// in a browser (web/page/tests/settings.test.ts).

#include <gtest/gtest.h>

#include <string>

#include "web/engine/settings_engine.h"

namespace orvane::testing {
namespace {

using web::SettingsEngine;

const std::string kMartin =
    "\"Dr\",\"MARTIN\",\"\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\r\n";

TEST(SettingsEngine, ImportFarLargerThanAnOptionsFileIsRefusedAndChangesNothing) {
    EXPECT_EQ(SettingsEngine::importRefusal(1 << 20, "options.txt"), "");
    const std::string refusal =
        "Impossible d'importer le fichier « photo.jpg » : le fichier dépasse 1 Mo, bien plus "
        "qu'un fichier d'options.\nLes champs affichés sont inchangés.";
    EXPECT_EQ(SettingsEngine::importRefusal((1 << 20) + 1, "photo.jpg"), refusal);
    // A 4 GiB file, as the browser gives its size.
    EXPECT_EQ(SettingsEngine::importRefusal(4294967296.0, "photo.jpg"), refusal);

    SettingsEngine engine(kMartin);
    std::string big = kMartin;
    big.resize((1 << 20) + 1, ' ');
    EXPECT_EQ(engine.importFile(big, "photo.jpg"), refusal);
    EXPECT_EQ(engine.field(1), "MARTIN");
    EXPECT_EQ(engine.field(10), "250");
}

TEST(SettingsEngine, StoredBytesReadInPartAreSaidOnceAsTheWindowOpens) {
    SettingsEngine whole(kMartin);
    EXPECT_EQ(whole.takeOpeningMessage(), "");

    SettingsEngine part("\"Dr\",\"MARTIN\"\r\n");
    EXPECT_EQ(part.takeOpeningMessage(),
              "Le fichier d'options « options.txt (gardé par ce navigateur) » n'a pu être lu "
              "qu'en partie : une ligne a moins de onze champs.\n"
              "Champs non lus, remis à leur valeur par défaut : « Prénom », « Spécialité », "
              "« Etablissement », « Adresse 1 », « Adresse 2 », « Ville », « Département », "
              "« Télephone », « Seuil pour l'amniocentèse ». Les autres champs viennent du "
              "fichier.\n"
              "Vérifiez-les avant d'enregistrer. « Enregistrer Quitter » remplacera les réglages "
              "gardés par les champs affichés.");
    EXPECT_EQ(part.takeOpeningMessage(), "");
    EXPECT_EQ(part.field(1), "MARTIN");
    EXPECT_EQ(part.field(10), "200");
}

TEST(SettingsEngine, RefusedBytesNameTheFieldAtFaultAndEffacerKeepsTheThreshold) {
    SettingsEngine engine(kMartin);
    engine.setField(9, "04 ✓");
    const SettingsEngine::FileBytes refused = engine.fileBytes();
    EXPECT_EQ(refused.bytes, "");
    EXPECT_EQ(refused.refusalField, 9);
    EXPECT_NE(refused.refusal.find("« Télephone »"), std::string::npos) << refused.refusal;

    engine.clearLetterHead();
    const SettingsEngine::FileBytes written = engine.fileBytes();
    EXPECT_EQ(written.refusal, "");
    EXPECT_EQ(written.bytes, "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"250\"\r\n");
    // A field out of range is no field: nothing changes.
    engine.setField(11, "x");
    engine.setField(-1, "x");
    EXPECT_EQ(engine.fileBytes().bytes, written.bytes);
}

}  // namespace
}  // namespace orvane::testing
