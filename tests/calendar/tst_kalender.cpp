/*
 * Tests the month-sheet calendar against Qt's own date arithmetic. Each test first installs a
 * FixedClock and only then builds the Kalender and calls Event_Opening, because the opening reads
 * "today" from that clock. pruefeMonat rebuilds the expected sheet for a year and month from QDate
 * and compares it with the year and month choosers, each of the 37 buttons' visibility and
 * caption, and the blue colour for today. The tests then press arrows, choosers and day buttons
 * and check tmj, the week text in Label8 and how often Click is emitted.
 */
#include "app/App.h"
#include "calendar/Kalender.h"
#include "calendar/Monatsblatt.h"
#include "tests/support/Fakes.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// Formats the ISO week number the way Label8 shows it; for 5 March 2026 this gives "KW 10".
QString kw(QDate d) {
    return QStringLiteral("KW %1").arg(d.weekNumber());
}

// The button showing day `tag` of the shown month.
Kalender::Datumsknopf* knopfFuerTag(const Kalender& k, int tag) {
    // Only buttons visible inside GroupBox1 count, so a day the shown month lacks, such as the
    // 29th in February 2025, gives nullptr.
    for (int i = 0; i < Monatsblatt::Knopfzahl; ++i)
        if (k.datumsknopf(i)->isVisibleTo(k.GroupBox1) && k.datumsknopf(i)->caption() == QString::number(tag))
            return k.datumsknopf(i);
    return nullptr;
}

} // namespace

class TestKalender : public QObject {
    Q_OBJECT

    std::unique_ptr<FixedClock> m_clock;
    // cleanup() resets m_k before m_clock, so the calendar is gone before the clock it reads.
    std::unique_ptr<Kalender> m_k;

    // The clock is replaced before the new Kalender is built because Event_Opening takes today
    // from it. Every test that calls this gets a calendar opened on that day at 10:00.
    Kalender& oeffne(QDate heute) {
        m_clock = std::make_unique<FixedClock>(QDateTime(heute, QTime(10, 0)));
        m_k = std::make_unique<Kalender>();
        m_k->Event_Opening();
        return *m_k;
    }

    // Shown month and year, choosers and grid all agree with Qt's own calendar: day d on button
    // (column of the 1st, Monday 0) + d - 1; `heute` decides the blue.
    static void pruefeMonat(const Kalender& k, int jahr, int monat, QDate heute) {
        QCOMPARE(k.Jahreswahl->selectedText(), QString::number(jahr));
        QCOMPARE(k.Monatswahl->selectedRow(), monat - 1);
        const QDate erster(jahr, monat, 1);
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, so Monday's column is 0. 1 March 2026
        // is a Sunday, which gives column 6: button 6 shows "1" and button 10 shows "5".
        const int spalte = erster.dayOfWeek() - 1;
        for (int i = 0; i < Monatsblatt::Knopfzahl; ++i) {
            const int tag = i - spalte + 1;
            // Buttons before the 1st and after the last day must be hidden. In March 2026, buttons
            // 0 to 5 are hidden and 36 is the last visible one, showing 31.
            const bool sichtbar = tag >= 1 && tag <= erster.daysInMonth();
            const Kalender::Datumsknopf* ist = k.datumsknopf(i);
            QCOMPARE(ist->isVisibleTo(k.GroupBox1), sichtbar);
            if (sichtbar) QCOMPARE(ist->caption(), QString::number(tag));
            // Blue only when the shown month contains today. Any other month is all black, even
            // one with the same day number.
            const bool blau = sichtbar && QDate(jahr, monat, tag) == heute;
            QCOMPARE(ist->textColor(), blau ? Monatsblatt::Blau : Monatsblatt::Schwarz);
        }
    }

private slots:
    void cleanup() {
        m_k.reset();
        m_clock.reset();
    }

    // The year chooser lists 2015 to 2099, which is 85 rows, so row 84 is 2099. tmj stays empty
    // until a day is pressed.
    void opensOnTodaysMonth() {
        const QDate heute(2026, 3, 5);
        Kalender& k = oeffne(heute);
        QCOMPARE(k.Jahreswahl->count(), 85);
        QCOMPARE(k.Jahreswahl->itemText(0), QStringLiteral("2015"));
        QCOMPARE(k.Jahreswahl->itemText(84), QStringLiteral("2099"));
        QCOMPARE(k.Monatswahl->count(), 12);
        QCOMPARE(k.Monatswahl->itemText(2), QStringLiteral("März"));
        pruefeMonat(k, 2026, 3, heute);
        QCOMPARE(k.datumsknopf(10)->textColor(), Monatsblatt::Blau);
        QCOMPARE(k.Label8->text(), kw(heute));
        QCOMPARE(k.tmj, QString());
    }

    // Whole month sheets written out: the 37 buttons in six rows of the grid ("." a hidden button),
    // the blue button of today, and a press on one day with the date and week it must give.
    void showsTheMonthSheet_data() {
        // blatt lists the 37 buttons as five rows of seven plus two, with "|" between rows. blau
        // is the index of today's button, knopf the button pressed, and tmj and kw the date and
        // week text that press must give.
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("blatt");
        QTest::addColumn<int>("blau");
        QTest::addColumn<QString>("kwHeute");
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("tmj");
        QTest::addColumn<QString>("kw");
        // clang-format off
        QTest::newRow("June 2026 begins on Monday") << QDate(2026, 6, 10) << "1 2 3 4 5 6 7 | 8 9 10 11 12 13 14 | 15 16 17 18 19 20 21 | 22 23 24 25 26 27 28 | 29 30 . . . . . | . ." << 9 << "KW 24" << 29 << "30.06.2026" << "KW 27";
        QTest::newRow("March 2026 begins on Sunday") << QDate(2026, 3, 5) << ". . . . . . 1 | 2 3 4 5 6 7 8 | 9 10 11 12 13 14 15 | 16 17 18 19 20 21 22 | 23 24 25 26 27 28 29 | 30 31" << 10 << "KW 10" << 36 << "31.03.2026" << "KW 14";
        QTest::newRow("February 2024 has 29 days") << QDate(2024, 2, 29) << ". . . 1 2 3 4 | 5 6 7 8 9 10 11 | 12 13 14 15 16 17 18 | 19 20 21 22 23 24 25 | 26 27 28 29 . . . | . ." << 31 << "KW 9" << 31 << "29.02.2024" << "KW 9";
        // 1 December 2026 is a Tuesday, so the grid starts on button 1. The 31st, a Thursday, lies
        // in ISO week 53.
        QTest::newRow("December 2026 ends in week 53") << QDate(2026, 12, 1) << ". 1 2 3 4 5 6 | 7 8 9 10 11 12 13 | 14 15 16 17 18 19 20 | 21 22 23 24 25 26 27 | 28 29 30 31 . . . | . ." << 1 << "KW 49" << 31 << "31.12.2026" << "KW 53";
        // 1 January 2026 is a Thursday, so it sits on button 3. The week holding a year's first
        // Thursday is week 1.
        QTest::newRow("January 2026 begins in week 1") << QDate(2026, 1, 20) << ". . . 1 2 3 4 | 5 6 7 8 9 10 11 | 12 13 14 15 16 17 18 | 19 20 21 22 23 24 25 | 26 27 28 29 30 31 . | . ." << 22 << "KW 4" << 3 << "01.01.2026" << "KW 1";
        // clang-format on
    }
    void showsTheMonthSheet() {
        QFETCH(QDate, heute);
        QFETCH(QString, blatt);
        QFETCH(int, blau);
        QFETCH(QString, kwHeute);
        QFETCH(int, knopf);
        QFETCH(QString, tmj);
        QFETCH(QString, kw);
        // The "|" marks are dropped first, then splitting on blanks with empty parts skipped
        // leaves exactly one entry per button.
        const QStringList soll = blatt.remove(u'|').split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(soll.size(), 37);
        Kalender& k = oeffne(heute);
        for (int i = 0; i < 37; ++i) {
            const Kalender::Datumsknopf* ist = k.datumsknopf(i);
            const bool sichtbar = soll.at(i) != QLatin1String(".");
            // QVERIFY2 names the failing button's index, which a plain QCOMPARE of two bools would
            // not show.
            QVERIFY2(ist->isVisibleTo(k.GroupBox1) == sichtbar,
                     qPrintable(QStringLiteral("button %1").arg(i)));
            if (sichtbar) QCOMPARE(ist->caption(), soll.at(i));
            QCOMPARE(ist->textColor(), i == blau ? Monatsblatt::Blau : Monatsblatt::Schwarz);
        }
        QCOMPARE(k.Label8->text(), kwHeute);

        QSignalSpy click(&k, &Kalender::Click);
        // The calendar is shown before mouseClick so the press reaches a visible button.
        k.show();
        QTest::mouseClick(k.datumsknopf(knopf), Qt::LeftButton);
        QCOMPARE(click.count(), 1);
        QCOMPARE(k.tmj, tmj);
        QCOMPARE(k.Label8->text(), kw);
    }

    void fillingTheYearsIsNoChoice() {
        // Only the opening's own step to today's year may reach the year handler, never the refill.
        m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        m_k = std::make_unique<Kalender>();
        QSignalSpy jahr(m_k->Jahreswahl, &platform::PopupMenu::selectionChanged);
        m_k->Event_Opening();
        QCOMPARE(jahr.count(), 1);
        QCOMPARE(jahr.at(0).at(0).toInt(), 2026 - 2015);
        QCOMPARE(m_k->Label8->text(), kw(QDate(2026, 3, 5)));
    }

    void arrowsShowTheirHoverTips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("<<") << "Button1"
                            << "vorheriger Monat";
        QTest::newRow("--") << "Button2"
                            << "aktueller Monat";
        QTest::newRow(">>") << "Button3"
                            << "nächster Monat";
    }
    void arrowsShowTheirHoverTips() {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        Kalender& k = oeffne(QDate(2026, 3, 5));
        auto* b = k.GroupBox1->findChild<platform::PushButton*>(name);
        QVERIFY(b);
        // Hand-made enter and leave events stand in for real mouse movement. App's tip must appear
        // on enter with the arrow's own text and disappear on leave.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(b, &enter);
        QVERIFY(App::instance()->isTipShown());
        QCOMPARE(App::instance()->tipText(), tip);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(b, &leave);
        QVERIFY(!App::instance()->isTipShown());
    }

    // A today outside 2015 to 2099 is clamped to the nearest listed year in June. Button2 (current
    // month) then keeps the clamped sheet rather than failing to find today's year.
    void clampsTodayOutsideTheYears_data() {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("jahr");
        QTest::newRow("before 2015") << QDate(2010, 6, 10) << 2015;
        QTest::newRow("after 2099") << QDate(2101, 6, 10) << 2099;
    }
    void clampsTodayOutsideTheYears() {
        QFETCH(QDate, heute);
        QFETCH(int, jahr);
        Kalender& k = oeffne(heute);
        pruefeMonat(k, jahr, 6, heute); // all black: today is not in the shown month
        k.Button2->click();
        pruefeMonat(k, jahr, 6, heute);
    }

    // The arrows step across a year boundary, for example "<<" from January 2016 goes to December
    // 2015. At January 2015 and December 2099 the sheet stays where it is.
    void arrowsStepAcrossYearsAndStopAtTheEnds_data() {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("pfeil");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("monat");
        QTest::newRow("<< January 2016") << QDate(2016, 1, 15) << "<<" << 2015 << 12;
        QTest::newRow(">> December 2098") << QDate(2098, 12, 15) << ">>" << 2099 << 1;
        QTest::newRow("<< mid year") << QDate(2026, 6, 15) << "<<" << 2026 << 5;
        QTest::newRow(">> mid year") << QDate(2026, 6, 15) << ">>" << 2026 << 7;
        QTest::newRow("<< January 2015 stays") << QDate(2015, 1, 15) << "<<" << 2015 << 1;
        QTest::newRow(">> December 2099 stays") << QDate(2099, 12, 15) << ">>" << 2099 << 12;
    }
    void arrowsStepAcrossYearsAndStopAtTheEnds() {
        QFETCH(QDate, heute);
        QFETCH(QString, pfeil);
        QFETCH(int, jahr);
        QFETCH(int, monat);
        Kalender& k = oeffne(heute);
        QSignalSpy click(&k, &Kalender::Click);
        QTest::mouseClick(pfeil == "<<" ? k.Button1 : k.Button3, Qt::LeftButton);
        pruefeMonat(k, jahr, monat, heute);
        // Label8 is emptied even when the arrow cannot move, and arrows never emit Click.
        QCOMPARE(k.Label8->text(), QString()); // emptied even when nothing moved
        QCOMPARE(click.count(), 0);
    }

    // Moving one month forward removes the blue from button 10 (5 March); moving back must show it
    // again while Label8 stays empty.
    void comingBackMarksTodayAgain() {
        const QDate heute(2026, 3, 5);
        Kalender& k = oeffne(heute);
        k.Button3->click();
        QCOMPARE(k.datumsknopf(10)->textColor(), Monatsblatt::Schwarz);
        k.Button1->click();
        pruefeMonat(k, 2026, 3, heute);
        QCOMPARE(k.Label8->text(), QString());
    }

    void currentMonthButtonShowsTodaysWeek() {
        const QDate heute(2026, 12, 31);
        Kalender& k = oeffne(heute);
        // Selecting rows directly moves the sheet to February 2024 without an arrow press, and
        // Label8 stays empty.
        k.Jahreswahl->setSelectedRow(2024 - 2015);
        k.Monatswahl->setSelectedRow(1);
        pruefeMonat(k, 2024, 2, heute);
        QCOMPARE(k.Label8->text(), QString());
        // Button2 returns to today's month and shows today's week: 31 December 2026 lies in week
        // 53.
        k.Button2->click();
        pruefeMonat(k, 2026, 12, heute);
        QCOMPARE(k.Label8->text(), QStringLiteral("KW 53"));
    }

    void noStaleBlueAfterMidnight() {
        Kalender& k = oeffne(QDate(2026, 3, 5));
        // The clock moves past midnight after opening, so Button2 must read today again instead of
        // keeping the 5th blue.
        m_clock->set(QDateTime(QDate(2026, 3, 6), QTime(0, 1)));
        k.Button2->click();
        pruefeMonat(k, 2026, 3, QDate(2026, 3, 6)); // only the 6th is blue
    }

    void yearChooserKeepsTheMonth() {
        const QDate heute(2026, 3, 5);
        Kalender& k = oeffne(heute);
        // February 2024 has a 29th. Switching only the year to 2025 keeps February, whose 28 days
        // leave no 29 button.
        k.Jahreswahl->setSelectedRow(2024 - 2015);
        k.Monatswahl->setSelectedRow(1);
        QVERIFY(knopfFuerTag(k, 29));
        k.Jahreswahl->setSelectedRow(2025 - 2015);
        pruefeMonat(k, 2025, 2, heute);
        QVERIFY(!knopfFuerTag(k, 29));
    }

    void dayPressWritesTmjThenClicksOnce_data() {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("tmj");
        QTest::newRow("5 March 2026") << QDate(2026, 3, 20) << 5 << "05.03.2026";
        QTest::newRow("12 November 2026") << QDate(2026, 11, 2) << 12 << "12.11.2026";
        // 1 January 2027 is a Friday and belongs to ISO week 53 of 2026, so Label8 shows "KW 53"
        // while tmj keeps 2027.
        QTest::newRow("1 January 2027, week 53 of 2026") << QDate(2027, 1, 20) << 1 << "01.01.2027";
    }
    void dayPressWritesTmjThenClicksOnce() {
        QFETCH(QDate, heute);
        QFETCH(int, tag);
        QFETCH(QString, tmj);
        Kalender& k = oeffne(heute);
        QStringList gesehen; // tmj as the host's handler sees it
        // The handler records tmj at the moment Click is emitted. One entry equal to the date
        // shows that tmj is written before the signal, and the signal comes once per press.
        connect(&k, &Kalender::Click, &k, [&] { gesehen << k.tmj; });
        Kalender::Datumsknopf* knopf = knopfFuerTag(k, tag);
        QVERIFY(knopf);
        k.show();
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(gesehen, QStringList{tmj});
        QCOMPARE(k.Label8->text(), kw(QDate::fromString(tmj, QStringLiteral("dd.MM.yyyy"))));
        pruefeMonat(k, heute.year(), heute.month(), heute); // nothing else changed
    }

    void refusesIndicesOutsideTheGrid() {
        Kalender& k = oeffne(QDate(2026, 3, 5));
        // Only indices 0 to 36 give a button. A button the grid does not own, such as index 40
        // here, and a null press both leave Click unemitted and tmj empty.
        QVERIFY(!k.datumsknopf(-1));
        QVERIFY(!k.datumsknopf(37));
        QCOMPARE(k.datumsknopf(36)->index(), 36);
        QSignalSpy click(&k, &Kalender::Click);
        Kalender::Datumsknopf fremd(40, k.GroupBox1);
        fremd.setCaption(QStringLiteral("5"));
        k.Datumsknopf_Pressed(&fremd);
        k.Datumsknopf_Pressed(nullptr);
        QCOMPARE(click.count(), 0);
        QCOMPARE(k.tmj, QString());
    }

    // Both calendars open under the same fixed clock, on 5 March 2026. Button 20 is day 20 - 6 + 1
    // = 15, but only b, which owns it, may react to the press.
    void twoCalendarsKeepTheirOwnPresses() {
        Kalender& a = oeffne(QDate(2026, 3, 5));
        Kalender b;
        b.Event_Opening();
        QSignalSpy clickA(&a, &Kalender::Click);
        QSignalSpy clickB(&b, &Kalender::Click);
        b.datumsknopf(20)->click();
        a.Datumsknopf_Pressed(b.datumsknopf(20));
        QCOMPARE(clickA.count(), 0);
        QCOMPARE(clickB.count(), 1);
        QCOMPARE(b.tmj, QStringLiteral("15.03.2026"));
    }

    // The day button's own constructor without parameters builds it as the layout builds button 0.
    void datumsknopfWithoutParametersIsBuiltAsButtonZero() {
        // A freshly built Kalender without Event_Opening serves as the reference for button 0, so
        // the default-built button is compared with it field by field.
        Kalender frisch;
        const Kalender::Datumsknopf* null = frisch.datumsknopf(0);
        Kalender::Datumsknopf extra;
        QCOMPARE(extra.index(), 0);
        QCOMPARE(extra.objectName(), QStringLiteral("Datumsknopf"));
        QCOMPARE(extra.geometry(), QRect(20, 93, 30, 22));
        QCOMPARE(extra.geometry(), null->geometry());
        QCOMPARE(extra.caption(), QStringLiteral("1"));
        QCOMPARE(extra.textColor(), Monatsblatt::Schwarz);
        QCOMPARE(extra.palette().color(QPalette::ButtonText), null->palette().color(QPalette::ButtonText));
        QCOMPARE(extra.font().pixelSize(), 14);
        QCOMPARE(extra.font().family(), null->font().family());
        QCOMPARE(extra.focusPolicy(), null->focusPolicy());

        // Placed in a calendar it is not one of the grid's days: a press there names no date.
        Kalender& k = oeffne(QDate(2026, 3, 5));
        QSignalSpy click(&k, &Kalender::Click);
        extra.setParent(k.GroupBox1);
        extra.click();
        QCOMPARE(click.count(), 0);
        QCOMPARE(k.tmj, QString());
    }

    // Sample positions across the 37 buttons. 0 and 6 are the first row's ends, 27 and 34 end rows
    // four and five at x 250, and 36 is the second button of the short last row. The row gaps are
    // not all equal, so each row is pinned on its own.
    void laysOutTheGridAndHeadings_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("ort");
        QTest::newRow("0") << 0 << QPoint(20, 93);
        QTest::newRow("6") << 6 << QPoint(250, 93);
        QTest::newRow("10") << 10 << QPoint(136, 120);
        QTest::newRow("27") << 27 << QPoint(250, 172);
        QTest::newRow("34") << 34 << QPoint(250, 199);
        QTest::newRow("36") << 36 << QPoint(59, 225);
    }
    void laysOutTheGridAndHeadings() {
        QFETCH(int, index);
        QFETCH(QPoint, ort);
        Kalender& k = oeffne(QDate(2026, 3, 5));
        // The window size, the heading colours and the arrow tool tips are fixed values, checked
        // together with each sampled button.
        QCOMPARE(k.size(), QSize(300, 310));
        QCOMPARE(k.datumsknopf(index)->geometry(), QRect(ort, QSize(30, 22)));
        QCOMPARE(k.Label7->palette().color(QPalette::WindowText), QColor(0xFF0000));
        QCOMPARE(k.Label1->palette().color(QPalette::WindowText), QColor(0x0000FF));
        QCOMPARE(k.Label8->palette().color(QPalette::WindowText), QColor(0xFF0080));
        QCOMPARE(k.Button1->toolTip(), QStringLiteral("vorheriger Monat"));
        QCOMPARE(k.Button3->toolTip(), QStringLiteral("nächster Monat"));
    }
};

QTEST_MAIN(TestKalender)
#include "tst_kalender.moc"
