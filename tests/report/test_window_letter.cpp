// The letter of the worked example as the window computes it: typed into
// the real calculator model, calculated, a marker checked, written as a PDF
// by the real printer and read back line by line. Every figure must come
// from its own label and land under its own words: a term figure swapped
// with the one at the gestational age, or the nuchal translucency with the
// crown-rump length, changes a line of the table below.

#include <QTemporaryDir>
#include <QTest>
#include <string_view>
#include <vector>

#include "letter_fixture.h"
#include "model/calculator_form.h"
#include "pdf_reading.h"
#include "printed_case.h"
#include "report/letter_inputs.h"
#include "report/pdf_letter.h"
#include "texts/marker_texts.h"

namespace orvane::testing {

namespace {

class RecordedMessages : public MessageSink {
public:
    void showMessage(Message message) override { messages.push_back(message); }
    std::vector<Message> messages;
};

int markerPosition(std::string_view listText) {
    for (std::size_t i = 0; i < texts::kMarkerTexts.size(); ++i) {
        if (texts::kMarkerTexts[i].listText == listText) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

class WindowLetterTest : public QObject {
    Q_OBJECT

private slots:
    void workedExampleLineByLine() {
        RecordedMessages messages;
        CalculatorForm form(Locale::french(), messages, testToday);
        form.setText(TextBoxId::MaternalAge, "38");
        form.setText(TextBoxId::CrownRumpLength, "60");
        form.setText(TextBoxId::NuchalTranslucency, "1,5");
        form.setText(TextBoxId::SerumRisk, "250");
        form.calculate();
        const int shortFemur = markerPosition("Fémur court");
        QVERIFY(shortFemur >= 0);
        form.checkMarker(shortFemur, true);
        QVERIFY(messages.messages.empty());
        QCOMPARE(form.label(LabelId::RiskAfterMorphologyScan).caption.str(), std::string("1/1049"));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pdf = folder.filePath("lettre.pdf");
        QCOMPARE(
            writeLetterPdf(letterInputsFrom(form), fullHead(), "DUPONT Marie", pdf.toStdString())
                .status,
            PrintResult::Status::Printed);
        QCOMPARE(pdfPageCount(pdf), 1);

        // A4. The last advice line but one ends too close to the right edge
        // of A4 for its last word, which goes to the next row.
        const QStringList expected{
            "Cabinet du Parc",
            "Docteur Élise MARTIN",
            "Gynécologue",
            "12, rue des Lilas",
            "Bâtiment B",
            "Lyon 69",
            "Tel : 04 78 00 00 00",
            "Madame DUPONT Marie, 38 ans",
            "EVALUATION DU RISQUE DE TRISOMIE 21",
            "- RISQUE LIE A L'AGE:",
            "A Terme : 1/165",
            "A 12,2 SA : 1/117",
            "- RISQUE LIE A LA CLARTE NUCALE COMBINE à L'AGE",
            "La mesure de la clarté nucale est de 1,5 mm pour une longueur cranio caudale",
            "de 60 mm. Le risque lié à la clarté nucale est alors :",
            "A Terme : 1/818",
            "A 12,2 SA : 1/580",
            "- RISQUE SEROLOGIQUE",
            "Les résultats isolés de la prise de sang (triple test) donnent un risque de :",
            "A Terme : 1/318",
            "A 15 - 18 SA : 1/250",
            "- RISQUE INTEGRE",
            "C'est le risque résultant de l'âge maternel, de la mesure de la clarté nucale et",
            "du résultat de la prise de sang. Il est de :",
            "A Terme : 1/1573",
            "A 15 - 18 SA : 1/1239",
            "- APRES EXAMEN ECHOGRAPHIQUE MORPHOLOGIQUE",
            "Le risque intégré global est de :",
            "A Terme : 1/1049",
            "Le risque global de donner naissance à un enfant trisomique après les",
            "examens qui vous ont été pratiqués est estimé à 1/1049.",
            "Ce risque est considéré comme faible car inferieur à 1/200. Bien que faible ce",
            "risque existe et seul un examen prénatal spécialisé comme l'amniocentèse pourrait",
            "renseigner avec certitude si l'enfant à venir est trisomique ou pas. Cependant",
            "l'amniocentèse comporte ses propres risques et en particulier celui de fausse",
            "couche spontanée qui est aux environs de 1/200.",
            "Il appartient à vous seule de prendre les risques ou non d'une amniocentèse en "
            "toute",
            "connaissance de cause, laquelle dans ce cas considéré comme faible ne serait pas "
            "prise",
            "en",
            "charge par la sécurité sociale.",
        };
        QCOMPARE(layoutLines(pdf), expected);
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::WindowLetterTest)
#include "test_window_letter.moc"
