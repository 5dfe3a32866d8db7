// The appointment lines, their order, the view filter and the checks of adding, on plain values.
#include "appointments/Druckseite.h"
#include "appointments/Terminkalender.h"

#include <QtTest>

#include <ctime>

using namespace Terminkalender;
using namespace Qt::StringLiterals;

namespace {
// Reads "dd.MM.yyyy"; text that does not match gives an invalid QDate.
QDate d(const char* text) {
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy"));
}
// The text carries no offset, so the result is local time. That is why the skipped-hour test below
// sets TZ before calling it.
QDateTime dt(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}
} // namespace

// Needed so QTest::addColumn<Ansicht> and QFETCH can store the enum in a data row.
Q_DECLARE_METATYPE(Terminkalender::Ansicht)

class TestTerminkalender : public QObject {
    Q_OBJECT
private slots:
    // Feld numbers fields from 1, and the third field keeps everything after the second "=".
    // Zeilentext puts three blanks between date, time and text, so an empty time leaves six blanks
    // in a row. For example "10.12.2025==Zahnarzt" becomes "10.12.2025" plus six blanks plus
    // "Zahnarzt".
    void fields_data() {
        // clang-format off
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");
        QTest::newRow("plain") << "10.12.2025=09:30=Zahnarzt" << "10.12.2025" << "09:30" << "Zahnarzt" << "10.12.2025   09:30   Zahnarzt";
        QTest::newRow("empty time") << "10.12.2025==Zahnarzt" << "10.12.2025" << QString() << "Zahnarzt" << "10.12.2025      Zahnarzt";
        QTest::newRow("text holding =") << "10.12.2025=09:30=a=b==c" << "10.12.2025" << "09:30" << "a=b==c" << "10.12.2025   09:30   a=b==c";
        // A line with no "=" is taken whole as the date field. Its row is "kaputt" followed by the
        // two empty gaps of three blanks each.
        QTest::newRow("no separator") << "kaputt" << "kaputt" << QString() << QString() << "kaputt      ";
        QTest::newRow("one separator") << "10.12.2025=09:30" << "10.12.2025" << "09:30" << QString() << "10.12.2025   09:30   ";
        QTest::newRow("empty line") << QString() << QString() << QString() << QString() << "      ";
        // U+2028 and U+2029 stay in the text field but become a plain blank in the shown row, so
        // one entry keeps to one row.
        QTest::newRow("line separator shown as a blank") << u"10.12.2025=09:30=a\u2028b"_s << "10.12.2025" << "09:30" << u"a\u2028b"_s << "10.12.2025   09:30   a b";
        QTest::newRow("paragraph separator shown as a blank") << u"10.12.2025=09:30=a\u2029b"_s << "10.12.2025" << "09:30" << u"a\u2029b"_s << "10.12.2025   09:30   a b";
        // clang-format on
    }
    void fields() {
        QFETCH(QString, line);
        QFETCH(QString, date);
        QCOMPARE(Feld(line, 1), date);
        QFETCH(QString, time);
        QCOMPARE(Feld(line, 2), time);
        QFETCH(QString, text);
        QCOMPARE(Feld(line, 3), text);
        QFETCH(QString, row);
        QCOMPARE(Zeilentext(line), row);
    }

    void newLineKeepsTextWhole() {
        // The text goes in untouched, leading and trailing blanks and "=" included, and Feld(…, 3)
        // reads it back whole.
        const QString line = NeueZeile("24.12.2026", "18:00", " x = y ");
        QCOMPARE(line, QStringLiteral("24.12.2026=18:00= x = y "));
        QCOMPARE(Feld(line, 3), QStringLiteral(" x = y "));
    }

    // Order is by real date, then time, then text ignoring letter case, and equal keys keep their
    // file order. Lines without both separators, even "10.12.2025" alone, stay ahead of the full
    // lines in their original order.
    void sortsChronologically_data() {
        // clang-format off
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("across a year end") << QStringList{"01.01.2026=04:00=Neujahr", "31.12.2025=23:45=Silvester"} << QStringList{"31.12.2025=23:45=Silvester", "01.01.2026=04:00=Neujahr"};
        QTest::newRow("within a day") << QStringList{"10.12.2025=18:00=b", "10.12.2025=09:30=a"} << QStringList{"10.12.2025=09:30=a", "10.12.2025=18:00=b"};
        // As plain text "02.03" would come before "15.02", so this row catches a sort by string
        // instead of by date.
        QTest::newRow("month before day") << QStringList{"02.03.2026=10:00=x", "15.02.2026=10:00=y"} << QStringList{"15.02.2026=10:00=y", "02.03.2026=10:00=x"};
        QTest::newRow("text with = stays whole") << QStringList{"11.12.2025=10:00=a=b", "10.12.2025=10:00=c=d=e"} << QStringList{"10.12.2025=10:00=c=d=e", "11.12.2025=10:00=a=b"};
        QTest::newRow("empty and hand-edited lines unchanged") << QStringList{"11.12.2025=10:00=a", "", "kaputt", "10.12.2025"} << QStringList{"", "kaputt", "10.12.2025", "11.12.2025=10:00=a"};
        QTest::newRow("letter case ignored, ties keep file order") << QStringList{"10.12.2025=10:00=beta", "10.12.2025=10:00=Alpha", "10.12.2025=10:00=alpha"} << QStringList{"10.12.2025=10:00=Alpha", "10.12.2025=10:00=alpha", "10.12.2025=10:00=beta"};
        QTest::newRow("one line") << QStringList{"x"} << QStringList{"x"};
        QTest::newRow("none") << QStringList{} << QStringList{};
        // clang-format on
    }
    // sortieren reorders the list it is given in place, so the list itself is compared.
    void sortsChronologically() {
        QFETCH(QStringList, lines);
        sortieren(lines);
        QFETCH(QStringList, expected);
        QCOMPARE(lines, expected);
    }

    void sortsModuleGlobal() {
        // Termine is module-global: reset() before keeps earlier tests from leaking lines in, and
        // reset() after leaves it empty, as the QVERIFY shows.
        reset();
        Termine = {"02.01.2026=10:00=b", "01.01.2026=10:00=a"};
        Termine_sortieren();
        QCOMPARE(Termine, (QStringList{"01.01.2026=10:00=a", "02.01.2026=10:00=b"}));
        reset();
        QVERIFY(Termine.isEmpty());
    }

    // Lage compares dates, not text: "01.01.2026" is smaller text than "10.12.2025" but lies in
    // the future. An empty or unreadable date counts as past.
    void classifiesDates_data() {
        // clang-format off
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("expected");
        QTest::newRow("yesterday") << "09.12.2025" << int(Zeitlage::Vergangen);
        QTest::newRow("today") << "10.12.2025" << int(Zeitlage::Heute);
        QTest::newRow("tomorrow") << "11.12.2025" << int(Zeitlage::Zukunft);
        QTest::newRow("next year, smaller text") << "01.01.2026" << int(Zeitlage::Zukunft);
        QTest::newRow("last year, greater text") << "31.12.2024" << int(Zeitlage::Vergangen);
        QTest::newRow("empty") << QString() << int(Zeitlage::Vergangen);
        // clang-format on
    }
    void classifiesDates() {
        QFETCH(QString, date);
        QFETCH(int, expected);
        // Today is passed in as 10.12.2025, so the outcome does not depend on the real clock.
        QCOMPARE(int(Lage(date, d("10.12.2025"))), expected);
    }

    // Weeks run Monday to Sunday. A Sunday still belongs to the week that began six days earlier,
    // and next is the following Monday to Sunday.
    void weekDates_data() {
        // clang-format off
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("Sunday, this week") << d("14.12.2025") << false << "08.12.2025" << "14.12.2025";
        QTest::newRow("Sunday, next week") << d("14.12.2025") << true << "15.12.2025" << "21.12.2025";
        QTest::newRow("Monday, this week") << d("08.12.2025") << false << "08.12.2025" << "14.12.2025";
        QTest::newRow("Wednesday, this week") << d("10.12.2025") << false << "08.12.2025" << "14.12.2025";
        QTest::newRow("Wednesday, next week") << d("10.12.2025") << true << "15.12.2025" << "21.12.2025";
        QTest::newRow("across New Year") << d("01.01.2025") << false << "30.12.2024" << "05.01.2025";
        // 27.12.2025 is a Saturday. Next week therefore starts Monday 29.12 and ends 04.01.2026 in
        // the new year.
        QTest::newRow("next week across New Year") << d("27.12.2025") << true << "29.12.2025" << "04.01.2026";
        // clang-format on
    }
    void weekDates() {
        QFETCH(QDate, today);
        QFETCH(bool, next);
        const QStringList week = Wochendaten(today, next);
        QCOMPARE(week.size(), 7);
        QFETCH(QString, first);
        QCOMPARE(week.first(), first);
        QFETCH(QString, last);
        QCOMPARE(week.last(), last);
        // Checking each neighbour pair shows that the seven dates are consecutive, without a gap
        // or repeat at a month or year end.
        for (int i = 1; i < 7; ++i)
            QCOMPARE(QDate::fromString(week.at(i), "dd.MM.yyyy"),
                     QDate::fromString(week.at(i - 1), "dd.MM.yyyy").addDays(1));
    }

    void filtersViews_data() {
        // clang-format off
        QTest::addColumn<Ansicht>("view");
        QTest::addColumn<QList<qsizetype>>("expected");
        // today: Wednesday 10.12.2025
        QTest::newRow("Alle") << Ansicht::Alle << QList<qsizetype>{0, 1, 2, 3, 4, 5};
        QTest::newRow("Heute: only the date field") << Ansicht::Heute << QList<qsizetype>{1};
        QTest::newRow("Morgen") << Ansicht::Morgen << QList<qsizetype>{2};
        QTest::newRow("Diese Woche: once each, file order") << Ansicht::DieseWoche << QList<qsizetype>{0, 1, 2, 3};
        QTest::newRow("Nächste Woche") << Ansicht::NaechsteWoche << QList<qsizetype>{3, 4};
        QTest::newRow("unknown row") << Ansicht::Unbekannt << QList<qsizetype>{};
        // clang-format on
    }
    void filtersViews() {
        const QStringList lines{
            "09.12.2025=10:00=names 11.12.2025 and 12.12.2025", // this week, names two more of its dates
            "10.12.2025=10:00=heute",
            "11.12.2025==morgen",
            "20.12.2025=10:00=about 09.12.2025", // next week's date, names this week's
            "15.12.2025=10:00=next week",
            "01.01.2026=10:00=later",
        };
        QFETCH(Ansicht, view);
        QFETCH(QList<qsizetype>, expected);
        QCOMPARE(Auswahl(lines, view, d("10.12.2025")), expected);
    }

    void viewFromText() {
        // Each name matches the text shown in the view chooser, umlaut included; an empty text
        // gives Unbekannt.
        QCOMPARE(AnsichtAusText("Alle"), Ansicht::Alle);
        QCOMPARE(AnsichtAusText("Heute"), Ansicht::Heute);
        QCOMPARE(AnsichtAusText("Morgen"), Ansicht::Morgen);
        QCOMPARE(AnsichtAusText("Diese Woche"), Ansicht::DieseWoche);
        QCOMPARE(AnsichtAusText(QStringLiteral("Nächste Woche")), Ansicht::NaechsteWoche);
        QCOMPARE(AnsichtAusText(""), Ansicht::Unbekannt);
    }

    // With now 14:30:45, the current minute still counts as not past, although 45 seconds have
    // gone. A time-less entry counts as past today but fine on a later day. An empty text wins
    // over a past date, while blanks count as text.
    void checksNewAppointment_data() {
        // clang-format off
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // now: 10.12.2025 14:30:45
        QTest::newRow("today, the current minute") << "10.12.2025" << "14:30" << "x" << int(Pruefung::Gut);
        QTest::newRow("today, one minute earlier") << "10.12.2025" << "14:29" << "x" << int(Pruefung::Vergangenheit);
        QTest::newRow("today, later") << "10.12.2025" << "23:45" << "x" << int(Pruefung::Gut);
        QTest::newRow("today, no time") << "10.12.2025" << QString() << "x" << int(Pruefung::Vergangenheit);
        QTest::newRow("future date, no time") << "11.12.2025" << QString() << "x" << int(Pruefung::Gut);
        QTest::newRow("future date, early time") << "11.12.2025" << "04:00" << "x" << int(Pruefung::Gut);
        QTest::newRow("past date") << "09.12.2025" << "23:45" << "x" << int(Pruefung::Vergangenheit);
        QTest::newRow("empty text") << "09.12.2025" << "23:45" << QString() << int(Pruefung::LeererText);
        QTest::newRow("blanks are a text") << "11.12.2025" << "10:00" << "   " << int(Pruefung::Gut);
        // clang-format on
    }
    void checksNewAppointment() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(int(PruefeNeuenTermin(date, time, text, dt("10.12.2025 14:30:45"))), expected);
    }

    void findsPastAppointments() {
        // A line is past when its date lies before today. 04:00 today is not past, 31.12.2024 is
        // past despite its greater text, and the empty line at index 4 counts as past.
        const QStringList lines{"09.12.2025=10:00=a", "10.12.2025=04:00=b", "31.12.2024=10:00=c",
                                "01.01.2026=10:00=d", ""};
        QCOMPARE(VergangeneTermine(lines, d("10.12.2025")), (QList<qsizetype>{0, 2, 4}));
    }

    // Checked rows become line indices only when the whole list is shown and the rows equal the
    // lines' row texts one for one, in order. A filtered view, missing rows or rows in another
    // order give no indices at all.
    void checkedRowsMapToLines_data() {
        // clang-format off
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<bool>("allShown");
        QTest::addColumn<QList<qsizetype>>("expected");
        const QStringList lines{"10.12.2025=10:00=a", "11.12.2025=10:00=b", "12.12.2025=10:00=c"};
        QStringList rows;
        // The rows are built with Zeilentext so they are exactly what the list would show for
        // these lines.
        for (const QString& l : lines)
            rows << Zeilentext(l);
        QTest::newRow("all shown") << rows << QList<bool>{true, false, true} << true << QList<qsizetype>{0, 2};
        QTest::newRow("nothing checked") << rows << QList<bool>{false, false, false} << true << QList<qsizetype>{};
        QTest::newRow("filtered view") << rows << QList<bool>{true, true, true} << false << QList<qsizetype>{};
        QTest::newRow("fewer rows") << rows.mid(0, 2) << QList<bool>{true, true} << true << QList<qsizetype>{};
        QStringList swapped = rows;
        swapped.swapItemsAt(0, 1);
        QTest::newRow("rows not in line order") << swapped << QList<bool>{true, false, false} << true << QList<qsizetype>{};
        // clang-format on
    }
    void checkedRowsMapToLines() {
        const QStringList lines{"10.12.2025=10:00=a", "11.12.2025=10:00=b", "12.12.2025=10:00=c"};
        QFETCH(QStringList, rows);
        QFETCH(QList<bool>, checked);
        QFETCH(bool, allShown);
        QFETCH(QList<qsizetype>, expected);
        QCOMPARE(MarkierteTermine(lines, rows, checked, allShown), expected);
    }

    void removesIndices() {
        QStringList lines{"a", "b", "c", "d"};
        // Indices may come in any order; the repeated 2 and the out-of-range 7 are ignored,
        // leaving "b" and "d".
        entfernen(lines, {2, 0, 2, 7});
        QCOMPARE(lines, (QStringList{"b", "d"}));
    }

    // What the time field holds: a full time of day, one that no clock shows, a time still being typed,
    // or nothing.
    void timeFieldContent_data() {
        // clang-format off
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<int>("inhalt");
        // The field's mask makes an empty field read ":", so ":" and an empty string are both
        // Leer. A blank where a digit belongs means still typing. Hours above 23 or minutes above
        // 59 are Unmoeglich.
        QTest::newRow("empty mask") << ":" << int(Zeitfeld::Leer);
        QTest::newRow("empty") << QString() << int(Zeitfeld::Leer);
        QTest::newRow("one digit") << "1:" << int(Zeitfeld::Unvollstaendig);
        QTest::newRow("last digit missing") << "14:3" << int(Zeitfeld::Unvollstaendig);
        QTest::newRow("first digit missing") << " 1:03" << int(Zeitfeld::Unvollstaendig);
        QTest::newRow("00:00") << "00:00" << int(Zeitfeld::Uhrzeit);
        QTest::newRow("23:59") << "23:59" << int(Zeitfeld::Uhrzeit);
        QTest::newRow("24:00") << "24:00" << int(Zeitfeld::Unmoeglich);
        QTest::newRow("12:60") << "12:60" << int(Zeitfeld::Unmoeglich);
        QTest::newRow("99:99") << "99:99" << int(Zeitfeld::Unmoeglich);
        // clang-format on
    }
    void timeFieldContent() {
        QFETCH(QString, ziel);
        QFETCH(int, inhalt);
        QCOMPARE(int(Zeitfeldinhalt(ziel)), inhalt);
    }

    // Due means the target minute has been reached today, with seconds ignored. Only a real time
    // can be due: "12:60" sorts below "14:30" as text but is not a time, and incomplete or empty
    // targets are never due.
    void reminderDue_data() {
        // clang-format off
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("due");
        // now: 14:30:45
        QTest::newRow("this minute") << "14:30" << true;
        QTest::newRow("earlier, any day") << "09:00" << true;
        QTest::newRow("later") << "14:31" << false;
        QTest::newRow("incomplete") << "14:3" << false;
        QTest::newRow("minutes beyond 59, though past by text order") << "12:60" << false;
        QTest::newRow("empty mask") << ":" << false;
        QTest::newRow("empty") << QString() << false;
        // clang-format on
    }
    void reminderDue() {
        QFETCH(QString, target);
        QFETCH(bool, due);
        QCOMPARE(ErinnerungFaellig(target, QTime(14, 30, 45)), due);
    }

    // The wall-clock moment the reminder waits for: now while due, else the first minute of today whose
    // short time text reaches the target; none while nothing but typing can make it due.
    void reminderWakeTime_data() {
        // clang-format off
        QTest::addColumn<QString>("target");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("wake");
        // Every row starts from 10.12.2025 14:30:45 except the one that moves now forward by 14.99
        // seconds.
        const QDateTime jetzt = dt("10.12.2025 14:30:45");
        QTest::newRow("due this minute") << "14:30" << jetzt << jetzt;
        QTest::newRow("due since yesterday") << "09:00" << jetzt << jetzt;
        QTest::newRow("next minute") << "14:31" << jetzt << dt("10.12.2025 14:31:00");
        // Now is 14:30:59.990, and the wake time is still the start of 14:31, not now plus a
        // minute.
        QTest::newRow("just before its minute") << "14:31" << jetzt.addMSecs(14990) << dt("10.12.2025 14:31:00");
        QTest::newRow("hours ahead") << "18:00" << jetzt << dt("10.12.2025 18:00:00");
        QTest::newRow("the day's last minute") << "23:59" << jetzt << dt("10.12.2025 23:59:00");
        // "14:75" has no time of day, so no wake time exists and an invalid QDateTime is expected.
        QTest::newRow("minutes beyond 59, no time of day") << "14:75" << jetzt << QDateTime();
        QTest::newRow("a minute that never comes") << "99:99" << jetzt << QDateTime();
        QTest::newRow("incomplete") << "14:3" << jetzt << QDateTime();
        QTest::newRow("empty mask") << ":" << jetzt << QDateTime();
        // clang-format on
    }
    void reminderWakeTime() {
        QFETCH(QString, target);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, wake);
        QCOMPARE(ErinnerungWeckzeit(target, now), wake);
    }

    // The hour a change to summer time skips: a target inside it is reached the moment the clock jumps.
    void reminderInTheSkippedHourWakesAtItsEnd_data() {
        // clang-format off
        QTest::addColumn<QString>("target");
        QTest::addColumn<QDateTime>("wake");
        // On 30.03.2025 Berlin's clocks jump from 02:00 CET, which is 01:00 UTC, to 03:00 CEST.
        // Targets 02:00 and 02:30 therefore wake at 01:00 UTC, and 03:15 CEST is 01:15 UTC.
        QTest::newRow("the hour's first minute") << "02:00" << QDateTime(QDate(2025, 3, 30), QTime(1, 0), Qt::UTC);
        QTest::newRow("within the hour") << "02:30" << QDateTime(QDate(2025, 3, 30), QTime(1, 0), Qt::UTC);
        QTest::newRow("after the hour") << "03:15" << QDateTime(QDate(2025, 3, 30), QTime(1, 15), Qt::UTC);
        // clang-format on
    }
    void reminderInTheSkippedHourWakesAtItsEnd() {
        QFETCH(QString, target);
        QFETCH(QDateTime, wake);
        // Without the zone file TZ=Europe/Berlin would not give the summer-time jump, so the test
        // is skipped.
        if (!QFile::exists("/usr/share/zoneinfo/Europe/Berlin")) QSKIP("no time zone data");
        const QByteArray zoneVorher = qgetenv("TZ");
        // Whether TZ was set is kept apart from its value, so an unset TZ is unset again rather
        // than left empty.
        const bool hatteZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Europe/Berlin");
        ::tzset();
        // 01:50 local is still CET, ten minutes before the jump.
        const QDateTime weckzeit = ErinnerungWeckzeit(target, dt("30.03.2025 01:50:00"));
        const bool gueltig = weckzeit.isValid();
        const qint64 ms = weckzeit.toMSecsSinceEpoch(); // a local time means the zone's at the time asked
        // TZ is restored before QVERIFY and QCOMPARE, which return early on failure and would
        // otherwise leave Berlin time for later tests.
        if (hatteZone)
            qputenv("TZ", zoneVorher);
        else
            qunsetenv("TZ");
        ::tzset();
        QVERIFY(gueltig);
        QCOMPARE(ms, wake.toMSecsSinceEpoch());
    }

    // Segments 0 to 5 map to 3, 5, 10, 15, 20 and 30 minutes. Any index outside them gives -1.
    void minutesPerSegment() {
        const QList<qint64> expected{3, 5, 10, 15, 20, 30};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(MinutenFuerSegment(i), expected.at(i));
        QCOMPARE(MinutenFuerSegment(-1), qint64(-1));
        QCOMPARE(MinutenFuerSegment(6), qint64(-1));
    }

    // Text is HTML-escaped. A tab becomes five &nbsp;, so two tabs give ten. CR LF and LF become
    // "<br>" followed by a newline, while a lone CR becomes "<br>" alone.
    void printPage_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("body");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("tab") << "a\tb" << "a&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;b";
        QTest::newRow("two tabs") << "\t\t" << QString("&nbsp;").repeated(10);
        QTest::newRow("CR LF") << "a\r\nb" << "a<br>\nb";
        QTest::newRow("CR") << "a\rb" << "a<br>b";
        QTest::newRow("LF") << "a\nb" << "a<br>\nb";
        QTest::newRow("markup in the text") << "<script>x</script> & \"q\"" << "&lt;script&gt;x&lt;/script&gt; &amp; &quot;q&quot;";
        // clang-format on
    }
    void printPage() {
        QFETCH(QString, text);
        // The page starts with a fixed head naming the font and its point size, and the body text
        // follows unwrapped.
        const QString head =
            "<HTML><HEAD><META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=utf-8\">"
            "</HEAD><BODY><FONT FACE=\"Monospace\"><FONT SIZE=4 STYLE=\"font-size: 12pt\">";
        QFETCH(QString, body);
        QCOMPARE(Druckseite(text, "Monospace", 12), head + body + "</FONT></FONT></BODY></HTML>");
    }

    void printPageEscapesFontName() {
        // The font name is placed inside a quoted attribute, so its quote and angle brackets must
        // be escaped for no markup to appear. The size still reaches the style as 9pt.
        const QString page = Druckseite("x", "A\"><script>alert(1)</script>", 9);
        QVERIFY(!page.contains("<script>"));
        QVERIFY(page.contains("FACE=\"A&quot;&gt;&lt;script&gt;"));
        QVERIFY(page.contains("font-size: 9pt\""));
    }
};

// A plain core application is enough, as every test works on values and no widgets.
QTEST_GUILESS_MAIN(TestTerminkalender)
#include "tst_terminkalender.moc"
