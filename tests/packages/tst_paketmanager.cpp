/*
 * Checks Paketmanager apart from any window. parseListing turns dpkg --list text into three
 * parallel lists, pname, pdesc and pliste; Paketnamensuche returns the indices of matching names;
 * Pakete_einlesen and Auflistung_starten run dpkg through a FakeShell and fill the static lists.
 * Header and package lines come from the dpkg fixture helpers. cleanup calls Paketmanager::reset
 * after every test so static state cannot carry into the next.
 */
#include "packages/Paketmanager.h"
#include "tests/support/Fakes.h"
#include "tests/support/Fixtures.h"

#include <QtTest>

using namespace testsupport;

namespace {

const QString englishHeader = dpkg::englishHeader();
const QString germanHeader = dpkg::germanHeader();
const QString adduser = dpkg::adduser();
const QString bash = dpkg::bash();

} // namespace

class TestPaketmanager : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Paketmanager::reset(); }

    // Rows follow these rules: packages start after the header's end line; the name is the second
    // field; the description is everything after the architecture field, inner blanks kept, behind
    // two blanks; blank lines, CR and trailing line ends add nothing. Without a header end line
    // nothing is parsed, even when package lines follow. E.g. "ii  foo 1.0 amd64" gives name foo
    // and a description of just two blanks.
    void parsesListing_data() {
        // clang-format off
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("descriptions");

        const QStringList twoNames{QStringLiteral("adduser"), QStringLiteral("bash")};
        const QStringList twoDescs{QStringLiteral("  add and remove users and groups"),
                                   QStringLiteral("  GNU Bourne Again SHell")};

        QTest::newRow("english header keeps first package") << englishHeader + adduser + u'\n' + bash << twoNames << twoDescs;
        QTest::newRow("german six-line header keeps first package") << germanHeader + adduser + u'\n' + bash << twoNames << twoDescs;
        QTest::newRow("trailing line end adds no row") << englishHeader + adduser + u'\n' + bash + QStringLiteral("\n\n") << twoNames << twoDescs;
        QTest::newRow("CRLF line ends") << QString(englishHeader + adduser + u'\n' + bash + u'\n').replace(u"\n"_qs, u"\r\n"_qs) << twoNames << twoDescs;
        QTest::newRow("blank lines before header and inside body") << QStringLiteral("\n\n") + englishHeader + adduser + QStringLiteral("\n   \n") + bash << twoNames << twoDescs;
        QTest::newRow("two blanks inside description stay in it") << englishHeader + QStringLiteral("ii  foo  1.0  amd64  text with  two blanks") << QStringList{QStringLiteral("foo")} << QStringList{QStringLiteral("  text with  two blanks")};
        QTest::newRow("line ending in blanks has two-blank description") << englishHeader + QStringLiteral("ii  foo            1.0          all          \n") + bash << QStringList{QStringLiteral("foo"), QStringLiteral("bash")} << QStringList{QStringLiteral("  "), QStringLiteral("  GNU Bourne Again SHell")};
        QTest::newRow("line without description or trailing blank") << englishHeader + QStringLiteral("ii  foo 1.0 amd64") << QStringList{QStringLiteral("foo")} << QStringList{QStringLiteral("  ")};
        QTest::newRow("asterisk makes no extra row") << englishHeader + QStringLiteral("ii  foo  1.0  all  matches *.txt and * too\n") + bash << QStringList{QStringLiteral("foo"), QStringLiteral("bash")} << QStringList{QStringLiteral("  matches *.txt and * too"), QStringLiteral("  GNU Bourne Again SHell")};
        // The status column may hold three letters such as "iHR"; the name is still the second
        // field.
        QTest::newRow("error flag in status column") << englishHeader + QStringLiteral("iHR broken  2.0  amd64  half installed") << QStringList{QStringLiteral("broken")} << QStringList{QStringLiteral("  half installed")};
        // A name that fills its column is separated from the version by a single blank and still
        // comes out whole.
        QTest::newRow("long name touching version column") << englishHeader + QStringLiteral("ii  libreally-long-name-with-no-room:amd64 1.0 amd64 lib") << QStringList{QStringLiteral("libreally-long-name-with-no-room:amd64")} << QStringList{QStringLiteral("  lib")};
        QTest::newRow("header only") << englishHeader << QStringList() << QStringList();
        QTest::newRow("fewer than six lines") << QStringLiteral("dpkg-query: no packages found\n") << QStringList() << QStringList();
        QTest::newRow("empty output") << QString() << QStringList() << QStringList();
        QTest::newRow("no header end line") << QStringLiteral("a\nb\nc\nd\ne\nf\n") + adduser + u'\n' + bash << QStringList() << QStringList();
        // clang-format on
    }
    void parsesListing() {
        QFETCH(QString, output);
        QFETCH(QStringList, names);
        QFETCH(QStringList, descriptions);
        const Paketmanager::Listing l = Paketmanager::parseListing(output);
        QCOMPARE(l.pname, names);
        QCOMPARE(l.pdesc, descriptions);
        // pliste holds one entry per name.
        QCOMPARE(l.pliste.size(), names.size());
    }

    void packageLineLosesOnlyStatusColumn() {
        const Paketmanager::Listing l = Paketmanager::parseListing(englishHeader + adduser + u'\n');
        // A pliste entry is the package line minus its first three characters, the status column
        // and the blank after it.
        QCOMPARE(l.pliste, QStringList{adduser.mid(3)});
    }

    void searchesNames_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("hits");
        QTest::newRow("hits in listing order") << QStringLiteral("lib") << QList<qint64>{0, 2, 3};
        QTest::newRow("letter case ignored") << QStringLiteral("LIBC") << QList<qint64>{0, 3};
        QTest::newRow("blank finds nothing") << QStringLiteral("lib c") << QList<qint64>{};
        QTest::newRow("only blanks find nothing") << QStringLiteral("  ") << QList<qint64>{};
        QTest::newRow("no match") << QStringLiteral("zzz") << QList<qint64>{};
        QTest::newRow("whole name") << QStringLiteral("bash") << QList<qint64>{1};
        // clang-format on
    }
    // Search is a case-insensitive substring match on names, returning indices in listing order;
    // any blank in the text finds nothing. "LIBC" hits libc6 (0) and libc-bin (3) but not zlib1g,
    // which has no "libc".
    void searchesNames() {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, hits);
        const QStringList names{QStringLiteral("libc6"), QStringLiteral("bash"), QStringLiteral("zlib1g"),
                                QStringLiteral("libc-bin")};
        QCOMPARE(Paketmanager::Paketnamensuche(names, text), hits);
    }

    // dpkg runs as "dpkg --list" with error output kept apart and COLUMNS removed from its
    // environment, so terminal width cannot cut names.
    void listingRunsDpkgWithoutErrorOutputOrColumns() {
        FakeShell shell;
        shell.outputs[QStringLiteral("dpkg")] = englishHeader + adduser;
        Paketmanager::Pakete_einlesen();
        QCOMPARE(shell.calls, (QList<QStringList>{{QStringLiteral("dpkg"), QStringLiteral("--list")}}));
        QVERIFY(!shell.commands.constFirst().mergeErrorOutput);
        QVERIFY(shell.commands.constFirst().unsetEnvironment.contains(QStringLiteral("COLUMNS")));
        QCOMPARE(Paketmanager::pname, QStringList{QStringLiteral("adduser")});
    }

    // The program starts the listing before its window, whose construction asks again: one dpkg run,
    // and the next reading after the one that took it asks dpkg anew.
    void startedListingIsStartedOnce() {
        // Two starts make one call; the next read takes that started output (adduser) although the
        // fake now answers bash, so no call is added; a later start and read together make a
        // second call and yield bash.
        FakeShell shell;
        shell.outputs[QStringLiteral("dpkg")] = englishHeader + adduser;
        Paketmanager::Auflistung_starten();
        Paketmanager::Auflistung_starten();
        QCOMPARE(shell.calls.size(), 1);
        shell.outputs[QStringLiteral("dpkg")] = englishHeader + bash;
        Paketmanager::Pakete_einlesen();
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(Paketmanager::pname, QStringList{QStringLiteral("adduser")});
        Paketmanager::Auflistung_starten();
        Paketmanager::Pakete_einlesen();
        QCOMPARE(shell.calls.size(), 2);
        QCOMPARE(Paketmanager::pname, QStringList{QStringLiteral("bash")});
    }

    // The second read replaces all three lists wholly; nothing of the first listing remains.
    void secondRunReplacesListingWholly() {
        FakeShell shell;
        shell.outputs[QStringLiteral("dpkg")] = englishHeader + adduser + u'\n' + bash;
        Paketmanager::Pakete_einlesen();
        shell.outputs[QStringLiteral("dpkg")] = englishHeader + QStringLiteral("ii  zsh  5.9  amd64  shell");
        Paketmanager::Pakete_einlesen();
        QCOMPARE(Paketmanager::pname, QStringList{QStringLiteral("zsh")});
        QCOMPARE(Paketmanager::pdesc, QStringList{QStringLiteral("  shell")});
        QCOMPARE(Paketmanager::pliste.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPaketmanager)
#include "tst_paketmanager.moc"
