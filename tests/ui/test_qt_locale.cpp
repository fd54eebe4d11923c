// The number and date conventions the window takes from the system's
// locale: its decimal separator, and the order and separator of the short
// date. A locale that names no language, or whose marks a typed text cannot
// hold in one byte, falls back to the French ones.

#include <QLocale>
#include <QTest>

#include "ui/qt_locale.h"

namespace orvane::testing {

class QtLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void conventionsOfTheLocale_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<char>("decimal");
        QTest::addColumn<int>("order");
        QTest::addColumn<char>("dateSeparator");
        const int dmy = int(DateOrder::DayMonthYear);
        const int mdy = int(DateOrder::MonthDayYear);
        const int ymd = int(DateOrder::YearMonthDay);
        QTest::newRow("fr_FR") << QStringLiteral("fr_FR") << ',' << dmy << '/';
        QTest::newRow("en_US") << QStringLiteral("en_US") << '.' << mdy << '/';
        QTest::newRow("en_GB") << QStringLiteral("en_GB") << '.' << dmy << '/';
        QTest::newRow("de_DE") << QStringLiteral("de_DE") << ',' << dmy << '.';
        QTest::newRow("de_CH") << QStringLiteral("de_CH") << '.' << dmy << '.';
        QTest::newRow("nl_NL") << QStringLiteral("nl_NL") << ',' << dmy << '-';
        QTest::newRow("sv_SE") << QStringLiteral("sv_SE") << ',' << ymd << '-';
        QTest::newRow("ja_JP") << QStringLiteral("ja_JP") << '.' << ymd << '/';
        QTest::newRow("hu_HU") << QStringLiteral("hu_HU") << ',' << ymd << '.';
        // An Arabic decimal mark is no byte a box holds: the comma instead.
        // The right-to-left marks around the date's slashes are skipped.
        QTest::newRow("ar_EG") << QStringLiteral("ar_EG") << ',' << dmy << '/';
        // No language named: French, as the program is made for.
        QTest::newRow("C") << QStringLiteral("C") << ',' << dmy << '/';
        QTest::newRow("POSIX") << QStringLiteral("POSIX") << ',' << dmy << '/';
    }
    void conventionsOfTheLocale() {
        QFETCH(QString, name);
        QFETCH(char, decimal);
        QFETCH(int, order);
        QFETCH(char, dateSeparator);
        const QLocale locale(name);
        const Locale result = ui::localeFrom(locale);
        const QByteArray seen =
            QStringLiteral("%1: decimal %2, short date %3")
                .arg(locale.name(), locale.decimalPoint(), locale.dateFormat(QLocale::ShortFormat))
                .toUtf8();
        QVERIFY2(result.decimalSeparator == decimal, seen.constData());
        QVERIFY2(int(result.dateOrder) == order, seen.constData());
        QVERIFY2(result.dateSeparator == dateSeparator, seen.constData());
    }

    void theCLocaleIsExactlyFrench() {
        const Locale result = ui::localeFrom(QLocale::c());
        const Locale french = Locale::french();
        QCOMPARE(result.decimalSeparator, french.decimalSeparator);
        QCOMPARE(result.dateOrder, french.dateOrder);
        QCOMPARE(result.dateSeparator, french.dateSeparator);
    }

    void todayIsTheSystemDate() {
        const Date today = ui::systemToday()();
        const QDate system = QDate::currentDate();
        // Read on both sides of midnight, the two may differ by a day.
        const Date after = ui::toDate(system);
        QVERIFY(today == after || today == ui::toDate(system.addDays(-1)));
    }

    void dateConversionKeepsEveryField() {
        QCOMPARE(ui::toDate(QDate(2024, 2, 29)),
                 (Date{std::chrono::year{2024}, std::chrono::month{2}, std::chrono::day{29}}));
    }
};

}  // namespace orvane::testing

QTEST_GUILESS_MAIN(orvane::testing::QtLocaleTest)
#include "test_qt_locale.moc"
