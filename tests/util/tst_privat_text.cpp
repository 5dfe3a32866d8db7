// Name rule, text helpers, dates, times and calendar weeks.
#include "tests/support/Fakes.h"
#include "util/Globale_Werte.h"
#include "util/privat.h"

#include <QtTest>

using namespace testsupport;

// Each slot with a _data partner runs once per row added there, and QFETCH reads that row's
// columns by the names given to addColumn, so a column's name and type must match its QFETCH
// exactly.
class TestPrivatText : public QObject {
    Q_OBJECT
private slots:
    void nameRule_data() {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        // DateiValid rejects empty text and the listed signs, and a trailing ampersand; a lone
        // blank, backslash, dollar, backquote and 500 characters all pass.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("full stop") << QStringLiteral("a.b") << false;
        QTest::newRow("slash") << QStringLiteral("a/b") << false;
        QTest::newRow("double quote") << QStringLiteral("\"a") << false;
        QTest::newRow("question mark") << QStringLiteral("a?") << false;
        QTest::newRow("star") << QStringLiteral("*") << false;
        QTest::newRow("less") << QStringLiteral("a<b") << false;
        QTest::newRow("greater") << QStringLiteral("a>b") << false;
        QTest::newRow("pipe") << QStringLiteral("a|b") << false;
        QTest::newRow("ampersand at end") << QStringLiteral("Tom&") << false;
        QTest::newRow("single blank") << QStringLiteral(" ") << true;
        QTest::newRow("umlauts blanks digits") << QStringLiteral("Müller Straße 12") << true;
        QTest::newRow("backslash dollar backquote") << QStringLiteral("a\\b$c`d") << true;
        QTest::newRow("500 characters") << QString(500, u'x') << true;
        // clang-format on
    }
    void nameRule() {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(privat::DateiValid(name), valid);
    }

    void clearSpaces_data() {
        // clang-format off
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blanks only") << QStringLiteral("    ") << QString();
        QTest::newRow("ends trimmed") << QStringLiteral("  a b  ") << QStringLiteral("a b");
        // Leading and trailing blanks go and every run of blanks becomes one, so "ii  libc6
        // 2.36   amd64" keeps its four words with single blanks between them.
        QTest::newRow("runs collapsed") << QStringLiteral("ii  libc6    2.36   amd64") << QStringLiteral("ii libc6 2.36 amd64");
        QTest::newRow("odd run") << QStringLiteral("a     b") << QStringLiteral("a b");
        // Tabs are not blanks for ClearSpaces, so the two tabs survive unchanged.
        QTest::newRow("tab inside kept") << QStringLiteral("a\t\tb") << QStringLiteral("a\t\tb");
        QTest::newRow("already clean") << QStringLiteral("a b c") << QStringLiteral("a b c");
        // clang-format on
    }
    void clearSpaces() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(privat::ClearSpaces(in), out);
    }

    void restStr_data() {
        // clang-format off
        QTest::addColumn<QString>("s");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("out");
        const QString s = QStringLiteral("abcdef");
        // n is a 1-based start position: n 3 on "abcdef" drops "ab" and keeps "cdef"; any n of 1
        // or less returns the whole text, and any n past the length returns empty text.
        QTest::newRow("n 3") << s << qint64(3) << QStringLiteral("cdef");
        QTest::newRow("n 1") << s << qint64(1) << s;
        QTest::newRow("n 0") << s << qint64(0) << s;
        QTest::newRow("n -5") << s << qint64(-5) << s;
        QTest::newRow("n last") << s << qint64(6) << QStringLiteral("f");
        QTest::newRow("n one past") << s << qint64(7) << QString();
        QTest::newRow("n 100") << s << qint64(100) << QString();
        // The qint64 extremes must give the same results as small out-of-range values.
        QTest::newRow("n huge") << s << std::numeric_limits<qint64>::max() << QString();
        QTest::newRow("n most negative") << s << std::numeric_limits<qint64>::min() << s;
        QTest::newRow("characters not bytes") << QStringLiteral("äbc") << qint64(2) << QStringLiteral("bc");
        // Counting is by characters, not UTF-16 units: the emoji fills two units in a QString but
        // is one character, so n 2 on "😀bc" gives "bc".
        QTest::newRow("an emoji is one character") << QStringLiteral("😀bc") << qint64(2) << QStringLiteral("bc");
        QTest::newRow("an emoji last") << QStringLiteral("a😀") << qint64(2) << QStringLiteral("😀");
        QTest::newRow("one past an emoji") << QStringLiteral("a😀") << qint64(3) << QString();
        QTest::newRow("empty text") << QString() << qint64(1) << QString();
        // clang-format on
    }
    void restStr() {
        QFETCH(QString, s);
        QFETCH(qint64, n);
        QFETCH(QString, out);
        QCOMPARE(privat::RestStr(s, n), out);
    }

    void einzeilig_data() {
        // clang-format off
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no break") << QStringLiteral("a b") << QStringLiteral("a b");
        QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a b");
        // A CR directly before an LF is one break and gives one blank, but LF followed by CR is
        // two breaks and gives two blanks.
        QTest::newRow("CR LF is one break") << QStringLiteral("a\r\nb") << QStringLiteral("a b");
        QTest::newRow("CR") << QStringLiteral("a\rb") << QStringLiteral("a b");
        QTest::newRow("LF CR are two") << QStringLiteral("a\n\rb") << QStringLiteral("a  b");
        QTest::newRow("ends") << QStringLiteral("\na\r\n") << QStringLiteral(" a ");
        QTest::newRow("tab kept") << QStringLiteral("a\tb") << QStringLiteral("a\tb");
        // Pasted from another program: a NUL is no text, and no reading would give it back.
        QTest::newRow("NULs dropped") << (QChar(0) + QStringLiteral("a") + QChar(0) + QChar(0) + QStringLiteral("b") + QChar(0)) << QStringLiteral("ab");
        // clang-format on
    }
    void einzeilig() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(privat::Einzeilig(in), out);
    }

    void swapDatum_data() {
        // clang-format off
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("date") << QStringLiteral("24.12.2026") << QStringLiteral("2026.12.24");
        QTest::newRow("back") << QStringLiteral("2026.12.24") << QStringLiteral("24.12.2026");
        // The text is split on dots and fields three, two and one are joined, so a fourth field is
        // lost, and missing fields become empty: "abc" gives "..abc" and empty text gives "..".
        QTest::newRow("fourth field dropped") << QStringLiteral("1.2.3.4") << QStringLiteral("3.2.1");
        QTest::newRow("no dot") << QStringLiteral("abc") << QStringLiteral("..abc");
        QTest::newRow("empty") << QString() << QStringLiteral("..");
        // clang-format on
    }
    void swapDatum() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        privat::SwapDatum(in);
        QCOMPARE(in, out);
    }

    void todayAndTomorrow_data() {
        // clang-format off
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("heute");
        QTest::addColumn<QString>("morgen");
        QTest::newRow("single digits padded") << QDate(2026, 3, 1) << "01.03.2026" << "02.03.2026";
        QTest::newRow("year end") << QDate(2026, 12, 31) << "31.12.2026" << "01.01.2027";
        QTest::newRow("leap February") << QDate(2028, 2, 28) << "28.02.2028" << "29.02.2028";
        QTest::newRow("plain February") << QDate(2027, 2, 28) << "28.02.2027" << "01.03.2027";
        QTest::newRow("30-day month") << QDate(2026, 4, 30) << "30.04.2026" << "01.05.2026";
        // clang-format on
    }
    void todayAndTomorrow() {
        QFETCH(QDate, today);
        QFETCH(QString, heute);
        QFETCH(QString, morgen);
        // A locale with another short format must not change the texts.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The clock is pinned at 23:59 of each row's day, so tomorrow must cross the month, the
        // year and both kinds of February correctly.
        FixedClock clock(QDateTime(today, QTime(23, 59)));
        QCOMPARE(privat::aDatum2(), heute);
        QCOMPARE(privat::Morgen2(), morgen);
        QLocale::setDefault(QLocale::c());
    }

    void dateDiff_data() {
        // clang-format off
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("code");
        // The clock stands at 31.12.2026: "h" means today, "v" past and "z" future.
        QTest::newRow("today") << "31.12.2026" << "h";
        QTest::newRow("yesterday") << "30.12.2026" << "v";
        QTest::newRow("tomorrow across year") << "01.01.2027" << "z";
        QTest::newRow("last year's end") << "31.12.2025" << "v";
        // 31.01.2027 has an earlier month than the clock's day but a later year, so the result
        // must come from comparing whole dates, not day and month alone.
        QTest::newRow("later day earlier month") << "31.01.2027" << "z";
        QTest::newRow("empty") << "" << "v";
        // clang-format on
    }
    void dateDiff() {
        QFETCH(QString, date);
        QFETCH(QString, code);
        FixedClock clock(QDateTime(QDate(2026, 12, 31), QTime(12, 0)));
        const QString before = date;
        QCOMPARE(privat::DateDiff(date), code);
        // DateDiff must leave the text passed to it unchanged.
        QCOMPARE(date, before);
    }

    void timeDiff_data() {
        // clang-format off
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("code");
        // Seconds are ignored: from 14:30:00 to 14:30:59 the time "14:30" is the present minute,
        // "j".
        QTest::newRow("present minute start") << QTime(14, 30, 0) << "14:30" << "j";
        QTest::newRow("present minute end") << QTime(14, 30, 59) << "14:30" << "j";
        QTest::newRow("minute before") << QTime(14, 30) << "14:29" << "v";
        QTest::newRow("later") << QTime(14, 30) << "14:31" << "z";
        QTest::newRow("midnight past") << QTime(14, 30) << "00:00" << "v";
        QTest::newRow("midnight now") << QTime(0, 0, 30) << "00:00" << "j";
        QTest::newRow("23:59 future") << QTime(14, 30) << "23:59" << "z";
        QTest::newRow("23:59 now") << QTime(23, 59, 10) << "23:59" << "j";
        // Empty time text counts as past, even at midnight.
        QTest::newRow("empty") << QTime(0, 0) << "" << "v";
        // clang-format on
    }
    void timeDiff() {
        QFETCH(QTime, now);
        QFETCH(QString, time);
        QFETCH(QString, code);
        FixedClock clock(QDateTime(QDate(2026, 6, 1), now));
        QCOMPARE(privat::TimeDiff(time), code);
    }

    void calendarWeek_data() {
        // clang-format off
        QTest::addColumn<QDate>("date");
        QTest::addColumn<qint64>("week");
        // Weeks follow ISO 8601: 1 January 2026 is a Thursday, so the week starting Monday
        // 29.12.2025 is week 1 of 2026.
        QTest::newRow("29.12.2025 Monday") << QDate(2025, 12, 29) << qint64(1);
        QTest::newRow("31.12.2026 Thursday") << QDate(2026, 12, 31) << qint64(53);
        QTest::newRow("04.01.2027 Monday") << QDate(2027, 1, 4) << qint64(1);
        // 1 January 2021 is a Friday and still belongs to the last week of 2020, which is week 53.
        QTest::newRow("01.01.2021 Friday") << QDate(2021, 1, 1) << qint64(53);
        QTest::newRow("01.01.2022 Saturday") << QDate(2022, 1, 1) << qint64(52);
        QTest::newRow("01.01.2033 Saturday") << QDate(2033, 1, 1) << qint64(53);
        QTest::newRow("02.01.2033 Sunday") << QDate(2033, 1, 2) << qint64(53);
        QTest::newRow("03.01.2033 Monday") << QDate(2033, 1, 3) << qint64(1);
        QTest::newRow("mid-year Sunday") << QDate(2026, 6, 7) << qint64(23);
        // clang-format on
    }
    void calendarWeek() {
        QFETCH(QDate, date);
        QFETCH(qint64, week);
        QCOMPARE(privat::Kalenderwoche(date.day(), date.month(), date.year()), week);
    }

    void calendarWeekMatchesSundayWeekRuleEveryDay() {
        // The older rule: Sunday-based week of year with corrections at both year ends.
        auto sundayWeek = [](QDate d) {
            // dayOfWeek runs from Monday 1 to Sunday 7, so modulo 7 makes Sunday 0; if 1 January
            // is a Sunday, 8 January gives (7 + 0) / 7 + 1 = 2.
            const int jan1 = QDate(d.year(), 1, 1).dayOfWeek() % 7; // Sunday 0
            return (d.dayOfYear() - 1 + jan1) / 7 + 1;
        };
        auto rule = [&](QDate d) -> qint64 {
            const auto thu = [](QDate x) { return x.dayOfWeek() == Qt::Thursday; };
            // The year before has 53 weeks when it began or ended on a Thursday, otherwise 52.
            const qint64 last = thu(QDate(d.year() - 1, 1, 1)) || thu(QDate(d.year() - 1, 12, 31)) ? 53 : 52;
            // Renumbers the weekdays from Sunday 1 to Saturday 7, so 2 is Monday, 3 Tuesday and 4
            // Wednesday.
            const int wd = d.dayOfWeek() % 7 + 1; // 1 = Sunday
            const int day = d.day();
            // A Monday from 29, a Tuesday from 30 or a Wednesday on 31 December lies in a week
            // whose Thursday falls in the next year, so that day is week 1.
            if (d.month() == 12 &&
                ((wd == 2 && day >= 29) || (wd == 3 && day >= 30) || (wd == 4 && day == 31)))
                return 1;
            // A 1 January on Friday, 1 or 2 January on Saturday, or 1 to 3 January on Sunday lies
            // in the last week of the year before.
            if (d.month() == 1 && ((wd == 6 && day == 1) || (wd == 7 && day <= 2) || (wd == 1 && day <= 3)))
                return last;
            qint64 w = sundayWeek(d);
            // The Sunday-based count starts a new week on Sunday, but an ISO week ends on Sunday,
            // so a Sunday belongs to the week before.
            if (wd == 1) --w;
            const int jan4 = QDate(d.year(), 1, 4).dayOfWeek();
            // If 4 January is a Monday or Tuesday, 1 January fell on a Friday or Saturday, so the
            // Sunday-based count is one week ahead of the ISO week.
            if (jan4 == Qt::Monday || jan4 == Qt::Tuesday) --w;
            return w;
        };
        // Checks every day from 2015 through 2099 against the rule, so all seven weekdays for 1
        // January and leap years are covered.
        for (QDate d(2015, 1, 1); d.year() <= 2099; d = d.addDays(1))
            QCOMPARE(privat::Kalenderwoche(d.day(), d.month(), d.year()), rule(d));
    }

    void dialogResultStartsEmptyAndResets() {
        // Slots run in the order they are declared, and no slot before this one sets eingabe, so
        // it must still have its starting value here.
        QCOMPARE(Globale_Werte::eingabe, QString());
        Globale_Werte::eingabe = QStringLiteral("Rezepte");
        Globale_Werte::reset();
        QCOMPARE(Globale_Werte::eingabe, QString());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication without a GUI; the .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestPrivatText)
#include "tst_privat_text.moc"
