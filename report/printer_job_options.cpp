#include "report/printer_job_options.h"

#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <algorithm>

namespace orvane {

namespace {

// Where Qt's CUPS print engine keeps the options its dialog sets, as
// name, value, name, value...: a key of the engine's own, not in Qt's public
// headers, stable since Qt 5.
constexpr auto kCupsOptionsKey = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

std::string sidesOf(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation) {
    switch (duplex) {
        case QPrinter::DuplexNone:
            return "one-sided";
        case QPrinter::DuplexAuto:
            return orientation == QPageLayout::Portrait ? "two-sided-long-edge"
                                                        : "two-sided-short-edge";
        case QPrinter::DuplexLongSide:
            return "two-sided-long-edge";
        case QPrinter::DuplexShortSide:
            return "two-sided-short-edge";
    }
    return "one-sided";
}

}  // namespace

std::vector<JobOption> printerJobOptions(const QPrinter& printer,
                                         const std::vector<JobOption>& saved) {
    std::vector<JobOption> options;
    const QPageLayout layout = printer.pageLayout();
    options.emplace_back("media", layout.pageSize().key().toStdString());
    if (printer.copyCount() > 1) {
        options.emplace_back("copies", std::to_string(printer.copyCount()));
        if (printer.collateCopies()) options.emplace_back("Collate", "True");
    }
    options.emplace_back("sides", sidesOf(printer.duplex(), layout.orientation()));
    if (layout.orientation() == QPageLayout::Landscape) options.emplace_back("landscape", "");
    if (QPrintEngine* engine = printer.printEngine()) {
        const QStringList chosen = engine->property(kCupsOptionsKey).toStringList();
        for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
            options.emplace_back(chosen[i].toStdString(), chosen[i + 1].toStdString());
    }
    for (const JobOption& option : saved) {
        const bool set = std::any_of(options.begin(), options.end(), [&](const JobOption& given) {
            return given.first == option.first;
        });
        if (!set) options.push_back(option);
    }
    return options;
}

}  // namespace orvane
