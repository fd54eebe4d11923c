#include "ui/audit_charts.h"

#include <QAreaSeries>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "report/qt_letter_printer.h"
#include "texts/audit_texts.h"
#include "texts/audit_window_texts.h"
#include "ui/widget_style.h"

namespace orvane::ui {

namespace {

// The colours of a chart printed in black and white stay apart by their
// darkness, and every pairing also differs in form (see the header).
const QColor kDataColour(0x1f, 0x4e, 0x9a);
const QColor kReferenceColour(0x20, 0x20, 0x20);
const QColor kSignalColour(0xc0, 0x10, 0x10);
const QColor kFillColour(0xa8, 0xc4, 0xe8);

QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen line(colour, width, style);
    line.setCosmetic(false);
    return line;
}

// The points where a control chart goes past a limit, on either side: one
// triangle where each excursion starts, the first being the signal the
// sentence names, rather than a solid band over a practitioner who stays out.
struct Crossings {
    std::vector<QPointF> points;
    bool wasHigh = false;
    bool wasLow = false;

    void see(double measure, double highValue, bool high, double lowValue, bool low) {
        if (high && !wasHigh) points.emplace_back(measure, highValue);
        if (low && !wasLow) points.emplace_back(measure, lowValue);
        wasHigh = high;
        wasLow = low;
    }
};

struct Axes {
    QAbstractAxis* x = nullptr;
    QAbstractAxis* y = nullptr;
};

class ChartBuilder {
public:
    ChartBuilder(const audit::NtAudit& audit, const Locale& locale, double pointSize)
        : audit_(audit),
          locale_(locale),
          pointSize_(pointSize),
          chart_(std::make_unique<QChart>()) {
        chart_->setAnimationOptions(QChart::NoAnimation);
        chart_->setBackgroundRoundness(0);
        chart_->setLocalizeNumbers(true);
        chart_->setLocale(locale.decimalSeparator == ',' ? QLocale(QLocale::French, QLocale::France)
                                                         : QLocale::c());
        chart_->setTitleFont(letterFont(pointSize + 1, true));
        chart_->legend()->setAlignment(Qt::AlignBottom);
        // A line's sample in the legend is drawn with its own pen, dashes
        // included, and a scatter's with its own shape: a legend of
        // coloured squares would tell its entries apart by colour alone.
        chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
        chart_->legend()->setFont(letterFont(pointSize - 0.5, false));
        chart_->setMargins(QMargins(4, 4, 4, 4));
    }

    std::unique_ptr<QChart> build(audit::Chart which) {
        chart_->setTitle(toQString(audit::chartTitle(which, audit_, locale_)));
        switch (which) {
            case audit::Chart::MomAgainstLcc:
                momAgainstLcc();
                break;
            case audit::Chart::Distribution:
                distribution();
                break;
            case audit::Chart::Cusum:
                cusum();
                break;
            case audit::Chart::Ewma:
                ewma();
                break;
        }
        return std::move(chart_);
    }

private:
    QValueAxis* valueAxis(std::string_view title, double low, double high, Qt::Alignment side) {
        auto* axis = new QValueAxis;
        styleAxis(*axis, title);
        axis->setRange(low, high);
        axis->applyNiceNumbers();
        chart_->addAxis(axis, side);
        return axis;
    }

    void styleAxis(QAbstractAxis& axis, std::string_view title) {
        axis.setTitleText(toQString(title));
        axis.setTitleFont(letterFont(pointSize_, false));
        axis.setLabelsFont(letterFont(pointSize_ - 0.5, false));
    }

    template <typename Series>
    Series* add(Series* series, std::string_view name, const Axes& axes) {
        series->setName(toQString(name));
        chart_->addSeries(series);
        series->attachAxis(axes.x);
        series->attachAxis(axes.y);
        return series;
    }

    // A line across the chart at height `y`, from x `from` to `to`.
    QLineSeries* level(double y, double from, double to, const QPen& line, std::string_view name,
                       const Axes& axes, bool inLegend = true) {
        auto* series = new QLineSeries;
        series->append(from, y);
        series->append(to, y);
        series->setPen(line);
        add(series, name, axes);
        if (!inLegend) hideFromLegend(series);
        return series;
    }

    void hideFromLegend(QAbstractSeries* series) {
        for (QLegendMarker* marker : chart_->legend()->markers(series)) marker->setVisible(false);
    }

    QScatterSeries* signalSeries(const Axes& axes) {
        auto* series = new QScatterSeries;
        series->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
        series->setMarkerSize(10);
        series->setColor(kSignalColour);
        series->setBorderColor(kSignalColour);
        return add(series, texts::kSignalSeries, axes);
    }

    void momAgainstLcc() {
        const auto& points = audit_.charts.momAgainstLcc;
        // The LCCs the calculation dates, widened to any point beyond.
        double lowLcc = 40;
        double highLcc = 90;
        // MoM on a logarithmic scale, as the audit works: 0,5 and 2 lie as
        // far from 1,0; at least 1/4 to 4, powers of 2 at the ends.
        double lowMom = 0.25;
        double highMom = 4;
        for (const audit::Point& point : points) {
            lowLcc = std::min(lowLcc, std::floor(point.x / 10) * 10);
            highLcc = std::max(highLcc, std::ceil(point.x / 10) * 10);
            lowMom = std::min(lowMom, point.y);
            highMom = std::max(highMom, point.y);
        }
        constexpr double kWidestPower = 10;  // 1/1024 to 1024
        lowMom = std::exp2(std::max(std::floor(std::log2(lowMom)), -kWidestPower));
        highMom = std::exp2(std::min(std::ceil(std::log2(highMom)), kWidestPower));

        auto* x = valueAxis(texts::kLccAxis, lowLcc, highLcc, Qt::AlignBottom);
        auto* y = new QLogValueAxis;
        styleAxis(*y, texts::kMomAxis);
        y->setBase(2);
        y->setLabelFormat(QStringLiteral("%.2f"));
        y->setMinorTickCount(1);
        y->setRange(lowMom, highMom);
        chart_->addAxis(y, Qt::AlignLeft);
        const Axes axes{x, y};

        auto* measured = new QScatterSeries;
        measured->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        measured->setMarkerSize(5);
        measured->setColor(kDataColour);
        measured->setBorderColor(kDataColour);
        for (const audit::Point& point : points) measured->append(point.x, point.y);
        add(measured, texts::kObservedSeries, axes);

        const double left = x->min();
        const double right = x->max();
        level(1.0, left, right, pen(kReferenceColour, 2), texts::kMomOneSeries, axes);
        const QPen dashed = pen(kReferenceColour, 1.2, Qt::DashLine);
        level(audit_.limits.fifthCentileMoM, left, right, dashed, texts::kCentileSeries, axes);
        level(audit_.limits.ninetyFifthCentileMoM, left, right, dashed, texts::kCentileSeries, axes,
              false);
    }

    void distribution() {
        const auto& bins = audit_.charts.histogram;
        const auto& curve = audit_.charts.expectedDensity;
        double highest = 1;
        for (const audit::HistogramBin& bin : bins)
            highest = std::max(highest, static_cast<double>(bin.count));
        for (const audit::Point& point : curve) highest = std::max(highest, point.y);
        const double left = bins.empty() ? -1 : bins.front().lowerLog10;
        const double right = bins.empty() ? 1 : bins.back().upperLog10;

        auto* x = valueAxis(texts::kLog10MomAxis, left, right, Qt::AlignBottom);
        auto* y = valueAxis(texts::kCountAxis, 0, highest * 1.1, Qt::AlignLeft);
        y->setLabelFormat(QStringLiteral("%.0f"));
        const Axes axes{x, y};

        // The histogram as the outline of its bars, filled down to 0.
        auto* outline = new QLineSeries;
        auto* floor = new QLineSeries;
        for (const audit::HistogramBin& bin : bins) {
            const auto count = static_cast<double>(bin.count);
            outline->append(bin.lowerLog10, count);
            outline->append(bin.upperLog10, count);
            floor->append(bin.lowerLog10, 0);
            floor->append(bin.upperLog10, 0);
        }
        auto* bars = new QAreaSeries(outline, floor);
        // An area series leaves its two lines to the caller: they go with
        // the bars, which go with the chart.
        outline->setParent(bars);
        floor->setParent(bars);
        bars->setBrush(kFillColour);
        bars->setPen(pen(kDataColour, 1));
        add(bars, texts::kObservedSeries, axes);

        auto* expected = new QLineSeries;
        for (const audit::Point& point : curve) expected->append(point.x, point.y);
        expected->setPen(pen(kReferenceColour, 2, Qt::DashLine));
        add(expected, texts::kExpectedSeries, axes);
    }

    // The x axis of the control charts: measurement numbers from 1.
    QValueAxis* measureAxis(std::size_t count) {
        auto* x = valueAxis(texts::kMeasureAxis, 0, std::max(10.0, static_cast<double>(count)),
                            Qt::AlignBottom);
        x->setLabelFormat(QStringLiteral("%.0f"));
        return x;
    }

    void cusum() {
        const audit::Cusum& sums = audit_.cusum;
        const double h = sums.parameters.decisionLimit;
        // Each side as far as its sum goes, and at least past its limit.
        double highest = h * 1.25;
        double lowest = -h * 1.25;
        for (const double value : sums.upper) highest = std::max(highest, value);
        for (const double value : sums.lower) lowest = std::min(lowest, -value);
        auto* x = measureAxis(sums.upper.size());
        auto* y = valueAxis(texts::kCusumAxis, lowest, highest, Qt::AlignLeft);
        y->setLabelFormat(QStringLiteral("%.0f"));
        const Axes axes{x, y};

        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        Crossings beyond;
        for (std::size_t i = 0; i < sums.upper.size(); ++i) {
            const auto measure = static_cast<double>(i + 1);
            upper->append(measure, sums.upper[i]);
            lower->append(measure, -sums.lower[i]);
            beyond.see(measure, sums.upper[i], sums.upper[i] > h, -sums.lower[i],
                       sums.lower[i] > h);
        }
        const QPen dashed = pen(kReferenceColour, 1.2, Qt::DashLine);
        level(h, x->min(), x->max(), dashed, texts::kLimitSeries, axes);
        level(-h, x->min(), x->max(), dashed, texts::kLimitSeries, axes, false);
        upper->setPen(pen(kDataColour, 1.5));
        lower->setPen(pen(kDataColour, 1.5, Qt::DotLine));
        add(upper, texts::kCusumUpperSeries, axes);
        add(lower, texts::kCusumLowerSeries, axes);
        addSignals(beyond.points, axes);
    }

    void ewma() {
        const audit::Ewma& smoothed = audit_.ewma;
        double lowest = -0.1;
        double highest = 0.1;
        for (const auto* values : {&smoothed.values, &smoothed.lowerLimit, &smoothed.upperLimit}) {
            for (const double value : *values) {
                lowest = std::min(lowest, value);
                highest = std::max(highest, value);
            }
        }
        const double pad = (highest - lowest) * 0.1;
        auto* x = measureAxis(smoothed.values.size());
        auto* y = valueAxis(texts::kEwmaAxis, lowest - pad, highest + pad, Qt::AlignLeft);
        const Axes axes{x, y};

        auto* values = new QLineSeries;
        auto* lower = new QLineSeries;
        auto* upper = new QLineSeries;
        Crossings beyond;
        for (std::size_t i = 0; i < smoothed.values.size(); ++i) {
            const auto measure = static_cast<double>(i + 1);
            const double value = smoothed.values[i];
            values->append(measure, value);
            lower->append(measure, smoothed.lowerLimit[i]);
            upper->append(measure, smoothed.upperLimit[i]);
            beyond.see(measure, value, value > smoothed.upperLimit[i], value,
                       value < smoothed.lowerLimit[i]);
        }
        const double target = smoothed.parameters.targetLog10;
        level(target, x->min(), x->max(), pen(Qt::gray, 1), texts::kEwmaTargetSeries, axes);
        values->setPen(pen(kDataColour, 1.5));
        add(values, texts::kEwmaSeries, axes);
        const QPen dashed = pen(kReferenceColour, 1.2, Qt::DashLine);
        lower->setPen(dashed);
        upper->setPen(dashed);
        add(lower, texts::kLimitSeries, axes);
        add(upper, texts::kLimitSeries, axes);
        hideFromLegend(upper);
        addSignals(beyond.points, axes);
    }

    // The points past the limits; none below kFewestMeasurements, where the
    // audit draws no verdict.
    void addSignals(const std::vector<QPointF>& points, const Axes& axes) {
        if (audit_.insufficient || points.empty()) return;
        QScatterSeries* series = signalSeries(axes);
        for (const QPointF& point : points) series->append(point);
    }

    const audit::NtAudit& audit_;
    Locale locale_;
    double pointSize_;
    std::unique_ptr<QChart> chart_;
};

}  // namespace

std::unique_ptr<QChart> makeAuditChart(audit::Chart chart, const audit::NtAudit& audit,
                                       const Locale& locale, double pointSize, bool legend) {
    std::unique_ptr<QChart> made = ChartBuilder(audit, locale, pointSize).build(chart);
    made->legend()->setVisible(legend);
    return made;
}

std::string_view chartKey(audit::Chart chart) {
    switch (chart) {
        case audit::Chart::MomAgainstLcc:
            return texts::kMomChartKey;
        case audit::Chart::Distribution:
            return texts::kDistributionChartKey;
        case audit::Chart::Cusum:
            return texts::kCusumChartKey;
        case audit::Chart::Ewma:
            return texts::kEwmaChartKey;
    }
    return {};
}

void paintAuditChart(QChart& chart, const QSizeF& layoutSize, QPainter& painter,
                     const QRectF& target) {
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(QRectF(QPointF(0, 0), layoutSize));
    const QRectF source(QPointF(0, 0), layoutSize);
    scene.setSceneRect(source);
    scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
    scene.removeItem(&chart);
}

}  // namespace orvane::ui
