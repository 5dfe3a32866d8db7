/*
 * These tests check the calendar's pure functions without a window. blatt lays one month onto a
 * fixed row of Knopfzahl buttons, starting at the column of the month's first weekday, and colours
 * today's button blue. vorherigerMonat and naechsterMonat step one month but stay within January
 * 2015 to December 2099, the same years jahrImBereich clamps to. tmjText writes a pressed date as
 * day.month.year. Each check is data-driven: a _data slot lists rows, and the matching slot
 * fetches them by column name.
 */
#include "calendar/Monatsblatt.h"

#include <QtTest>

using namespace Monatsblatt;

class TestMonatsblatt : public QObject {
    Q_OBJECT
private slots:
    // Columns count from Monday as 0: June 2026 starts on a Monday and so begins at button 0,
    // while March 2026 starts on a Sunday and begins at 6.
    void placesDaysOnTheGrid_data() {
        // clang-format off
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("monat");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("ersterKnopf");  // button showing "1"
        QTest::addColumn<int>("letzterKnopf"); // button showing the last day
        QTest::addColumn<int>("blauerKnopf");  // -1: none

        const QDate d5m3(2026, 3, 5);
        // 31 days from a Sunday: the one month that needs button 36.
        QTest::newRow("March 2026, today shown") << 2026 << 3 << d5m3 << 6 << 36 << 10;
        QTest::newRow("June 2026 starts Monday") << 2026 << 6 << d5m3 << 0 << 29 << -1;
        // 1 February 2024 is a Thursday, so day 1 is on button 3 and the 29th is on 3 + 28 = 31,
        // which also turns blue as today.
        QTest::newRow("February 2024 leap") << 2024 << 2 << QDate(2024, 2, 29) << 3 << 31 << 31;
        QTest::newRow("February 2026") << 2026 << 2 << QDate(2026, 2, 1) << 6 << 33 << 6;
        // Starting on a Monday with 28 days, the month fills buttons 0 to 27 exactly; today lies
        // in another year, so nothing is blue.
        QTest::newRow("February 2027 four rows") << 2027 << 2 << QDate(2026, 2, 10) << 0 << 27 << -1;
        QTest::newRow("November 2026 from Sunday") << 2026 << 11 << QDate(2026, 11, 30) << 6 << 35 << 35;
        // Today is matched by its full date, so 5 March in 2027 stays black.
        QTest::newRow("same day, other year") << 2027 << 3 << d5m3 << 0 << 30 << -1;
        // With an invalid QDate as today, no button is blue.
        QTest::newRow("no today") << 2026 << 3 << QDate() << 6 << 36 << -1;
        QTest::newRow("January 2015") << 2015 << 1 << QDate(2015, 1, 1) << 3 << 33 << 3;
        QTest::newRow("December 2099") << 2099 << 12 << QDate(2099, 12, 31) << 1 << 31 << 31;
        // clang-format on
    }
    void placesDaysOnTheGrid() {
        QFETCH(int, jahr);
        QFETCH(int, monat);
        QFETCH(QDate, heute);
        QFETCH(int, ersterKnopf);
        QFETCH(int, letzterKnopf);
        QFETCH(int, blauerKnopf);

        // laenge must equal the number of visible buttons, from ersterKnopf through letzterKnopf.
        const Blatt b = blatt(jahr, monat, heute);
        QCOMPARE(b.ersteSpalte, ersterKnopf);
        QCOMPARE(b.laenge, letzterKnopf - ersterKnopf + 1);
        // Every button is checked, hidden ones included: they must have an empty caption and be
        // black.
        for (int i = 0; i < Knopfzahl; ++i) {
            const Knopf& k = b.knoepfe[static_cast<std::size_t>(i)];
            const bool sichtbar = i >= ersterKnopf && i <= letzterKnopf;
            // The failure message is the button index, so a failing row names the button that
            // differs.
            QVERIFY2(k.sichtbar == sichtbar, qPrintable(QString::number(i)));
            QCOMPARE(k.beschriftung, sichtbar ? QString::number(i - ersterKnopf + 1) : QString());
            QCOMPARE(k.farbe, i == blauerKnopf ? Blau : Schwarz);
        }
    }

    // A month outside 1 to 12 yields an empty sheet, with length 0 and no visible button.
    void refusesAMonthOutside1To12() {
        for (int monat : {0, 13, -1}) {
            const Blatt b = blatt(2026, monat, QDate(2026, 3, 5));
            QCOMPARE(b.laenge, 0);
            for (const Knopf& k : b.knoepfe)
                QVERIFY(!k.sichtbar);
        }
    }

    // The rows cover a change of year in both directions and both ends of the range, where
    // stepping past the end returns the same month.
    void stepsMonths_data() {
        // clang-format off
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("vorJahr");
        QTest::addColumn<int>("vorMonat");
        QTest::addColumn<int>("nachJahr");
        QTest::addColumn<int>("nachMonat");
        QTest::newRow("mid year") << 2026 << 6 << 2026 << 5 << 2026 << 7;
        QTest::newRow("January 2016") << 2016 << 1 << 2015 << 12 << 2016 << 2;
        QTest::newRow("December 2098") << 2098 << 12 << 2098 << 11 << 2099 << 1;
        QTest::newRow("January 2015 stays") << 2015 << 1 << 2015 << 1 << 2015 << 2;
        QTest::newRow("December 2099 stays") << 2099 << 12 << 2099 << 11 << 2099 << 12;
        // clang-format on
    }
    void stepsMonths() {
        QFETCH(int, jahr);
        QFETCH(int, monat);
        QFETCH(int, vorJahr);
        QFETCH(int, vorMonat);
        QFETCH(int, nachJahr);
        QFETCH(int, nachMonat);
        // The parentheses keep the comma inside the Monat braces from splitting the macro's
        // arguments.
        QCOMPARE(vorherigerMonat({jahr, monat}), (Monat{vorJahr, vorMonat}));
        QCOMPARE(naechsterMonat({jahr, monat}), (Monat{nachJahr, nachMonat}));
    }

    void clampsYearIntoRange_data() {
        // clang-format off
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("before") << 2014 << 2015;
        QTest::newRow("first") << 2015 << 2015;
        QTest::newRow("inside") << 2026 << 2026;
        QTest::newRow("last") << 2099 << 2099;
        QTest::newRow("after") << 2100 << 2099;
        // clang-format on
    }
    void clampsYearIntoRange() {
        QFETCH(int, jahr);
        QFETCH(int, erwartet);
        QCOMPARE(jahrImBereich(jahr), erwartet);
    }

    // Day and month are padded to two digits, and the year string is written unchanged.
    void writesPressedDate_data() {
        // clang-format off
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("monat");
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("both padded") << 5 << 3 << "2026" << "05.03.2026";
        QTest::newRow("none padded") << 12 << 11 << "2026" << "12.11.2026";
        QTest::newRow("last day") << 31 << 12 << "2099" << "31.12.2099";
        // clang-format on
    }
    void writesPressedDate() {
        QFETCH(int, tag);
        QFETCH(int, monat);
        QFETCH(QString, jahr);
        QFETCH(QString, erwartet);
        QCOMPARE(tmjText(tag, monat, jahr), erwartet);
    }
};

// The functions under test need no widgets, so the test runs with a core application only.
QTEST_GUILESS_MAIN(TestMonatsblatt)
#include "tst_monatsblatt.moc"
