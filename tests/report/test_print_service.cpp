// orvane-calc --imprimante against a print service that is not there to
// answer: one that takes the connection and never says a word, and one that
// is not running. Either way the letter is not printed, the practitioner is
// told why in a few seconds, and no queue is said to be missing. The
// program runs with CUPS_SERVER naming a service made by the test, so no
// real print service is needed.

#include <QProcess>
#include <QTest>
#include <optional>

#include "print_service_proxy.h"

namespace orvane::testing {

class PrintServiceTest : public QObject {
    Q_OBJECT

private:
    struct CliRun {
        int status;
        QString err;
    };

    static CliRun printThrough(const QString& server) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("CUPS_SERVER", server);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ORVANE_CALC_PATH),
                      {"--age", "38", "--imprimante", "bureau", "--patiente", "DUPONT Marie"});
        // A guard against a hang, far above the few seconds it takes: the
        // service's silence used to hold the program for three minutes.
        if (!process.waitForFinished(90000)) {
            process.kill();
            process.waitForFinished();
            return {-1, "did not finish"};
        }
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    void serviceNotAnswering_data() {
        QTest::addColumn<bool>("running");
        QTest::newRow("silent") << true;
        QTest::newRow("not running") << false;
    }

    void serviceNotAnswering() {
        QFETCH(bool, running);
        QString server;
        std::optional<SilentPrintService> silent;
        if (running) {
            silent.emplace();
            QVERIFY(silent->listening());
            server = QString::fromStdString(silent->server());
        } else {
            // A port just freed: nothing listens there.
            const SilentPrintService gone;
            QVERIFY(gone.listening());
            server = QString::fromStdString(gone.server());
        }
        const CliRun run = printThrough(server);
        QCOMPARE(run.err,
                 "orvane-calc : lettre non imprimée : le service d'impression ne répond pas\n");
        QCOMPARE(run.status, 1);
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::PrintServiceTest)
#include "test_print_service.moc"
