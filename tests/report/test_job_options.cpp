// The job options sent with a letter printed on a queue: what the printer
// dialog chose, as Qt's own print engine would send it, and an instance's
// saved options wherever the dialog chose nothing.

#include <QPrinter>
#include <QTest>

#include "report/printer_job_options.h"

namespace orvane::testing {

class JobOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogChoicesThenTheInstanceOptions() {
        QPrinter printer(QPrinter::HighResolution);
        // Not a queue of this machine's print service, whose paper names
        // vary with its driver ("AnsiA" for Letter), but Qt's own names.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setCopyCount(2);
        printer.setCollateCopies(true);
        const std::vector<JobOption> options =
            printerJobOptions(printer, {{"sides", "two-sided-long-edge"}, {"PageSize", "A4"}});
        const std::vector<JobOption> expected{{"media", "Letter"}, {"copies", "2"},
                                              {"Collate", "True"}, {"sides", "one-sided"},
                                              {"landscape", ""},   {"PageSize", "A4"}};
        QCOMPARE(options, expected);
    }

    void oneCopyOneSidedPortrait() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        const std::vector<JobOption> expected{{"media", "A4"}, {"sides", "one-sided"}};
        QCOMPARE(printerJobOptions(printer, {}), expected);
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::JobOptionsTest)
#include "test_job_options.moc"
