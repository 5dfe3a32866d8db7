// The card box's pure work: names, listings, reading and saving notes, search hits, name checks.
#include "notes/Karteikasten.h"
#include "notes/Namenspruefung.h"
#include "tests/support/Fakes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"
#include "util/Programmstart.h"
#include "util/privat.h"

#include <QDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;
using Namenspruefung::Art;
using Namenspruefung::Befund;

// Registers both enum types with Qt's meta-type system so QTest::addColumn and QFETCH can store
// and fetch them.
Q_DECLARE_METATYPE(Namenspruefung::Art)
Q_DECLARE_METATYPE(Namenspruefung::Befund)

class TestKarteikasten : public QObject {
    Q_OBJECT
private slots:
    // Karteikasten holds the shown note and the page state in statics; resetting after each test
    // keeps a note loaded in one case out of the next.
    void cleanup() { Karteikasten::reset(); }

    // Anzeigename removes the first ".kkt" wherever it stands, and only in lower case. So
    // "a.kkt.kkt" keeps its second one, "x.kkt.bak" becomes "x.bak", and ".kkt" alone leaves an
    // empty name.
    void anzeigenameRemovesFirstKkt_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Einkauf.kkt" << "Einkauf";
        QTest::newRow("double") << "a.kkt.kkt" << "a.kkt";
        QTest::newRow("inside") << "x.kkt.bak" << "x.bak";
        QTest::newRow("only kkt") << ".kkt" << "";
        QTest::newRow("no kkt") << "Bild.png" << "Bild.png";
        QTest::newRow("case matters") << "a.KKT" << "a.KKT";
        // clang-format on
    }
    void anzeigenameRemovesFirstKkt() {
        QFETCH(QString, datei);
        QFETCH(QString, name);
        QCOMPARE(Karteikasten::Anzeigename(datei), name);
    }

    // While a TempBase lives, the notes root is its folder plus "/Karteikasten". An entry path is
    // the root, the category, the entry name and ".kkt", with blanks kept.
    void pathsAreBuiltFromBaseFolder() {
        TempBase base;
        QCOMPARE(Karteikasten::Wurzel(), base.path() + "/Karteikasten");
        QCOMPARE(Karteikasten::EintragPfad("K 1", "e"), base.path() + "/Karteikasten/K 1/e.kkt");
    }

    // Only regular files are listed: the subfolder and the leftover temporary file of a killed
    // save are left out. Each name goes through Anzeigename, so "x.kkt.bak" shows as "x.bak".
    void entriesAreSortedByFullFileName() {
        TempBase base;
        base.write("Karteikasten/K/a.kkt", "");
        base.write("Karteikasten/K/a b.kkt", "");
        base.write("Karteikasten/K/B.kkt", "");
        base.write("Karteikasten/K/x.kkt.bak", "");
        base.mkdir("Karteikasten/K/Unterordner");
        base.write("Karteikasten/K/.ordavix-Ab3dE9xZ.tmp~", "halb"); // left by a save that was killed
        // By character code: "B" < "a b" (blank before the point) < "a." < "x".
        QCOMPARE(Karteikasten::Eintraege("K"), (QStringList{"B", "a b", "a", "x.bak"}));
        // A category folder that does not exist gives an empty list, not a failure.
        QCOMPARE(Karteikasten::Eintraege("fehlt"), QStringList());
    }

    // Kategorien lists folders only, so a loose note in the root is not a category, and no root at
    // all also gives an empty list. Zielkategorien gives every category except the one passed; its
    // order is not fixed here, hence the sort.
    void categoriesAreSortedFolders() {
        TempBase base;
        QCOMPARE(Karteikasten::Kategorien(), QStringList()); // no notes root at all
        base.mkdir("Karteikasten");
        base.write("Karteikasten/lose.kkt", "");
        QCOMPARE(Karteikasten::Kategorien(), QStringList());
        base.mkdir("Karteikasten/zeta");
        base.mkdir("Karteikasten/Alpha");
        base.mkdir("Karteikasten/beta");
        QCOMPARE(Karteikasten::Kategorien(), (QStringList{"Alpha", "beta", "zeta"}));
        QStringList ziele = Karteikasten::Zielkategorien("beta");
        ziele.sort();
        QCOMPARE(ziele, (QStringList{"Alpha", "zeta"}));
    }

    void namesThatAreNotUtf8AreLeftOut() {
        // Qt can't reach such a name through a QString path: listed, it could be neither opened nor saved.
        TempBase base;
        base.mkdir("Karteikasten/K");
        base.write("Karteikasten/K/gut.kkt", "");
        const QByteArray k = QFile::encodeName(base.file("Karteikasten/K"));
        // The raw system calls make a folder and a file whose names are not valid UTF-8, which a
        // QString path could not create.
        QVERIFY(::mkdir(k + "/../Kaputt\xff", 0700) == 0);
        const int fd = ::open(k + "/schlecht\xfc.kkt", O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        // All three listings leave the two names out, and Zielkategorien still lists K when asked
        // for another category.
        QCOMPARE(Karteikasten::Kategorien(), QStringList{"K"});
        QCOMPARE(Karteikasten::Zielkategorien("andere"), QStringList{"K"});
        QCOMPARE(Karteikasten::Eintraege("K"), QStringList{"gut"});
    }

    // NotizText first looks for a mark (UTF-8, or UTF-16 or UTF-32 in either byte order) and drops
    // it. Without a mark, valid UTF-8 is read as such. Every byte outside a valid sequence is read
    // as Windows-1252, and a byte that code page leaves undefined keeps its own value. Bytes of a
    // cut-off sequence, an encoded surrogate, an overlong form or a value past Unicode are all
    // read one by one this way, and a mark after the start is plain text.
    void notizTextShowsEveryEncoding_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("utf8") << QByteArray("M\xc3\xbcller \xe2\x82\xac") << QString::fromUtf8("Müller €");
        QTest::newRow("utf8 bom") << QByteArray("\xef\xbb\xbfM\xc3\xbc") << QString::fromUtf8("Mü");
        QTest::newRow("cp1252") << QByteArray("M\xfcller \x80") << QString::fromUtf8("Müller €");
        QTest::newRow("cp1252 even length") << QByteArray("\x4d\xfc\x6c\x6c\x65\x72") << QString::fromUtf8("Müller");
        QTest::newRow("cp1252 undefined byte") << QByteArray("a\x81") << QString("a") + QChar(0x81);
        // A UTF-8 note with a Windows-1252 line pasted in: both kinds of umlaut stay umlauts.
        QTest::newRow("utf8 with a stray byte") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac,\nM\xfcller") << QString::fromUtf8("Grüße €,\nMüller");
        QTest::newRow("cut-off sequence") << QByteArray("a\xe2\x82" "b\n\xc3\xa4") << QString::fromUtf8("aâ‚b\nä");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80\n\xc3\xa4") << QString::fromUtf8("í\u00a0€\nä");
        QTest::newRow("overlong and beyond unicode") << QByteArray("\xc0\xaf \xf4\x90\x80\x80\n\xf0\x9f\x98\x80") << QString::fromUtf8("À¯ ô\u0090€€\n😀");
        QTest::newRow("mark after a stray byte is text") << QByteArray("\xfc\n\xef\xbb\xbf") << QString::fromUtf8("ü\n\ufeff");
        // In the UTF-16 rows, CR LF stays as it is. A mark followed by only half a unit gives just
        // the replacement character.
        QTest::newRow("utf16le") << QByteArray("\xff\xfeH\0\xe4\0\r\0\n\0\x3d\xd8\x00\xde", 14) << QString::fromUtf8("Hä\r\n😀");
        QTest::newRow("utf16be") << QByteArray("\xfe\xff\0H\0\xe4\0\r\0\n", 10) << QString::fromUtf8("Hä\r\n");
        QTest::newRow("utf32le") << QByteArray("\xff\xfe\0\0H\0\0\0\xe4\0\0\0", 12) << QString::fromUtf8("Hä");
        QTest::newRow("utf32be") << QByteArray("\0\0\xfe\xff\0\0\0H\0\0\0\xe4", 12) << QString::fromUtf8("Hä");
        QTest::newRow("utf16 mark, cut-off unit") << QByteArray("\xff\xfeH") << QString::fromUtf8("\ufffd");
        // clang-format on
    }
    void notizTextShowsEveryEncoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Karteikasten::NotizText(bytes), text);
    }

    // Speicherbytes drops NUL characters from the editor's text, then compares it with
    // geladenerText. If they are equal, it returns the loaded bytes untouched, whatever their
    // encoding and line ends. If the text changed, it writes UTF-8 and turns each LF into the
    // first line end found in the loaded bytes, or keeps LF when there was none.
    void speicherbytes_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("geladen");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QByteArray>("erwartet");
        // The editor shows CR LF as LF and a non-breaking space as a blank: an unchanged note is
        // written back byte for byte.
        QTest::newRow("unchanged crlf+nbsp") << QByteArray("a\r\nb\xc2\xa0" "c") << QString("a\nb c") << QByteArray("a\r\nb\xc2\xa0" "c");
        QTest::newRow("unchanged cp1252") << QByteArray("M\xfcller") << QString::fromUtf8("Müller") << QByteArray("M\xfcller");
        QTest::newRow("edited lf") << QByteArray("a\nb") << QString("a\nbc") << QByteArray("a\nbc");
        QTest::newRow("edited crlf keeps crlf") << QByteArray("a\r\nb") << QString("a\nb\nc") << QByteArray("a\r\nb\r\nc");
        QTest::newRow("edited cp1252 becomes utf8") << QByteArray("M\xfcller") << QString::fromUtf8("Müllers") << QByteArray("M\xc3\xbcllers");
        QTest::newRow("edited cr keeps cr") << QByteArray("a\rb") << QString("a\nb\nc") << QByteArray("a\rb\rc");
        QTest::newRow("unchanged cr") << QByteArray("a\rb\r") << QString("a\nb\n") << QByteArray("a\rb\r");
        // Traced: the first line end of "a\r\nb\nc" is CR LF, so all three LFs of the edited text
        // become CR LF, including the one that was a plain LF on disk.
        QTest::newRow("mixed line ends take the first, crlf") << QByteArray("a\r\nb\nc") << QString("a\nb\nc\n") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("mixed line ends take the first, lf") << QByteArray("a\nb\r\nc\rd") << QString("a\nb\nc\nd!") << QByteArray("a\nb\nc\nd!");
        QTest::newRow("mixed line ends take the first, cr") << QByteArray("a\rb\r\nc") << QString("a\nb\nc!") << QByteArray("a\rb\rc!");
        // A CR LF pasted into the editor also counts as one line end and is written as the note's
        // CR.
        QTest::newRow("pasted crlf into a cr note") << QByteArray("a\rb") << QString("a\r\nb\nc") << QByteArray("a\rb\rc");
        QTest::newRow("edited utf16le becomes utf8, keeps crlf") << QByteArray("\xff\xfe\xe4\0\r\0\n\0b\0", 10) << QString::fromUtf8("ä\nb!") << QByteArray("\xc3\xa4\r\nb!");
        QTest::newRow("unchanged utf16be") << QByteArray("\xfe\xff\0\xe4\0\r", 6) << QString::fromUtf8("ä\n") << QByteArray("\xfe\xff\0\xe4\0\r", 6);
        QTest::newRow("edited utf32be becomes utf8") << QByteArray("\0\0\xfe\xff\0\0\0\xe4", 8) << QString::fromUtf8("äx") << QByteArray("\xc3\xa4x");
        QTest::newRow("unchanged utf8 with a stray byte") << QByteArray("\xc3\xa4\n\xe4") << QString::fromUtf8("ä\nä") << QByteArray("\xc3\xa4\n\xe4");
        QTest::newRow("edited utf8 with a stray byte") << QByteArray("\xc3\xa4\n\xe4") << QString::fromUtf8("ä\nä!") << QByteArray("\xc3\xa4\n\xc3\xa4!");
        QTest::newRow("new empty note") << QByteArray() << QString("x\n") << QByteArray("x\n");
        QTest::newRow("pasted NULs dropped") << QByteArray("a\n") << (QString("a\nx") + QChar(0) + "y" + QChar(0)) << QByteArray("a\nxy");
        // NULs are removed before comparing, so pasting only NULs leaves the note unchanged, and
        // its Windows-1252 bytes are written back as loaded.
        QTest::newRow("only NULs pasted: unchanged") << QByteArray("M\xfcller") << (QString::fromUtf8("Mü") + QChar(0) + "ller") << QByteArray("M\xfcller");
        // clang-format on
    }
    void speicherbytes() {
        QFETCH(QByteArray, geladen);
        QFETCH(QString, editor);
        QFETCH(QByteArray, erwartet);
        // The note is built by hand in the state Laden would leave it: active, holding the bytes
        // from disk and the text the editor showed.
        Karteikasten::GezeigteNotiz n;
        n.aktiv = true;
        n.geladeneBytes = geladen;
        // What the editor showed right after loading: LF for CR LF and CR, a blank for a non-breaking space.
        n.geladenerText = Karteikasten::NotizText(geladen)
                              .replace("\r\n", "\n")
                              .replace(u'\r', u'\n')
                              .replace(QChar(0xa0), u' ');
        QCOMPARE(Karteikasten::Speicherbytes(editor, n), erwartet);
    }

    // Sichern writes to the note Laden loaded last, not to the one aktuell names. After Vergessen
    // no note is shown, and Sichern reports success while leaving both files untouched.
    void sichernWritesOnlyTheShownNote() {
        TempBase base;
        base.write("Karteikasten/A/eins.kkt", "eins\r\n");
        base.write("Karteikasten/A/zwei.kkt", "zwei");
        QCOMPARE(Karteikasten::Laden("A", "eins").text, QString("eins\r\n"));
        Karteikasten::aktuell = "zwei"; // whatever the page state says, the shown note decides
        QVERIFY(Karteikasten::Sichern("eins!").ok);
        QCOMPARE(base.read("Karteikasten/A/eins.kkt"), QByteArray("eins!"));
        QCOMPARE(base.read("Karteikasten/A/zwei.kkt"), QByteArray("zwei"));

        Karteikasten::Vergessen();
        QVERIFY(Karteikasten::Sichern("verloren?").ok);
        QCOMPARE(base.read("Karteikasten/A/eins.kkt"), QByteArray("eins!"));
        QCOMPARE(base.read("Karteikasten/A/zwei.kkt"), QByteArray("zwei"));
    }

    // Saving the empty text of a note that was never on disk is no change and creates no file;
    // saving real text then does. Below, an unchanged note whose folder has gone is not written at
    // all, so Sichern succeeds and the folder is not made again.
    void sichernWritesOnlyAChangedNote() {
        TempBase base;
        base.mkdir("Karteikasten/A");
        QCOMPARE(Karteikasten::Laden("A", "weg").text, QString());
        QVERIFY(Karteikasten::Sichern("").ok);
        QVERIFY(!QFile::exists(base.file("Karteikasten/A/weg.kkt")));
        QVERIFY(Karteikasten::Sichern("wieder da").ok);
        QCOMPARE(base.read("Karteikasten/A/weg.kkt"), QByteArray("wieder da"));

        // Looking at a note never fails, even where nothing could be written.
        base.write("Karteikasten/B/da.kkt", "da");
        QCOMPARE(Karteikasten::Laden("B", "da").text, QString("da"));
        QDir(base.file("Karteikasten/B")).removeRecursively();
        QVERIFY(Karteikasten::Sichern("da").ok);
        QVERIFY(!QFile::exists(base.file("Karteikasten/B")));
    }

    // Steps "command:text" against a note whose folder has gone; H = stopped, A = may go ahead without
    // the edit. "*:text" is the caller giving the edit up: the editor holds the note's text again.
    void vorBefehlSichernStopsOnceThenGivesUp_data() {
        // clang-format off
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("answers");
        // Traced: the first x:neu cannot be saved and stops the command (H); the same command with
        // the same text is then let through without the edit (A). Changing the command or the text
        // stops it once more. After the edit is given up with "*:alt", the next x:neu stops again.
        // A text equal to the loaded one never stops.
        QTest::newRow("same command twice") << QStringList{"x:neu", "x:neu"} << "HA";
        QTest::newRow("another command tells again") << QStringList{"x:neu", "y:neu", "y:neu"} << "HHA";
        QTest::newRow("typing in between") << QStringList{"x:neu", "x:neu!", "x:neu!"} << "HHA";
        QTest::newRow("given up once, not for good") << QStringList{"x:neu", "x:neu", "*:alt", "x:neu"} << "HAH";
        QTest::newRow("kept until given up") << QStringList{"x:neu", "x:neu", "x:neu"} << "HAA";
        QTest::newRow("unchanged never stops") << QStringList{"x:alt", "x:neu", "y:alt"} << "WHW";
        // clang-format on
    }
    void vorBefehlSichernStopsOnceThenGivesUp() {
        QFETCH(QStringList, steps);
        QFETCH(QString, answers);
        TempBase base;
        base.write("Karteikasten/A/n.kkt", "alt");
        QCOMPARE(Karteikasten::Laden("A", "n").text, QString("alt"));
        QDir(base.file("Karteikasten/A")).removeRecursively();
        // Each step adds one letter to seen: W for Weiter, H for Halt, A for Aufgeben; the "*:"
        // steps add none.
        QString seen;
        for (const QString& step : steps) {
            if (step.startsWith("*:")) {
                // Geladen tells Karteikasten that the editor holds this text again, here the
                // note's own, which is how the test gives the edit up.
                Karteikasten::Geladen(step.mid(2));
                continue;
            }
            const Karteikasten::VorabSicherung v =
                Karteikasten::VorBefehlSichern(step.section(u':', 0, 0), step.section(u':', 1));
            switch (v.was) {
            case Karteikasten::Vorab::Weiter:
                seen += u'W';
                break;
            case Karteikasten::Vorab::Halt:
                seen += u'H';
                // A Halt message opens with a fixed line and then the note's full path, each on
                // its own line.
                QVERIFY(v.meldung.startsWith("Die Notiz konnte nicht gespeichert werden:\n" +
                                             base.file("Karteikasten/A/n.kkt") + "\n"));
                // the path, the system's reason, then one line on what repeating does
                QCOMPARE(v.meldung.count(u'\n'), 3);
                break;
            case Karteikasten::Vorab::Aufgeben:
                seen += u'A';
                break;
            }
        }
        QCOMPARE(seen, answers);
        // However the steps go, the folder that vanished is never made again.
        QVERIFY(!QFile::exists(base.file("Karteikasten/A")));
    }

    // A changed note whose folder was removed after loading fails to save: ok is false, and the
    // message names the note's path.
    void sichernReportsAFailedWrite() {
        TempBase base;
        base.write("Karteikasten/A/n.kkt", "alt");
        QVERIFY(Karteikasten::Laden("A", "n").ok);
        QDir(base.file("Karteikasten/A")).removeRecursively();
        const Karteikasten::Sicherung s = Karteikasten::Sichern("neu");
        QVERIFY(!s.ok);
        QVERIFY(s.meldung.contains("/Karteikasten/A/n.kkt"));
        QVERIFY(!QFile::exists(base.file("Karteikasten/A"))); // no folder is created on the way
    }

    // LeereDateiAnlegen only creates a new file. Over an existing one it fails with EEXIST and
    // leaves the content alone; in a missing folder it fails with ENOENT. The reason is compared
    // with privat::Systemgrund of that error number.
    void newFileNeverTruncates() {
        TempBase base;
        base.write("Karteikasten/A/da.kkt", "Inhalt");
        const privat::Dateischritt da = Karteikasten::LeereDateiAnlegen(base.file("Karteikasten/A/da.kkt"));
        QVERIFY(!da.ok);
        QCOMPARE(da.grund, privat::Systemgrund(EEXIST));
        QCOMPARE(base.read("Karteikasten/A/da.kkt"), QByteArray("Inhalt"));
        QVERIFY(Karteikasten::LeereDateiAnlegen(base.file("Karteikasten/A/neu.kkt")).ok);
        QCOMPARE(QFileInfo(base.file("Karteikasten/A/neu.kkt")).size(), 0);
        const privat::Dateischritt fehlt =
            Karteikasten::LeereDateiAnlegen(base.file("Karteikasten/fehlt/neu.kkt"));
        QVERIFY(!fehlt.ok);
        QCOMPARE(fehlt.grund, privat::Systemgrund(ENOENT)); // the system's reason, for the user
    }

    // Treffer returns the start of every match, overlaps included, so "aa" in "aaaa" is found at
    // 0, 1 and 2. It compares with case, finds nothing for an empty term, and counts positions in
    // QString characters: "ül" in "Müll müll" starts at 1 and 6.
    void trefferFindsOverlappingHits_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("begriff");
        QTest::addColumn<QList<qint64>>("treffer");
        QTest::newRow("overlapping") << "aaaa" << "aa" << QList<qint64>{0, 1, 2};
        QTest::newRow("spread") << "ab ab ab" << "ab" << QList<qint64>{0, 3, 6};
        QTest::newRow("none") << "abc" << "x" << QList<qint64>{};
        QTest::newRow("case-sensitive") << "Aa aA" << "aa" << QList<qint64>{};
        QTest::newRow("empty term") << "abc" << "" << QList<qint64>{};
        QTest::newRow("empty note") << "" << "a" << QList<qint64>{};
        QTest::newRow("umlaut") << QString::fromUtf8("Müll müll") << QString::fromUtf8("ül") << QList<qint64>{1, 6};
        QTest::newRow("term longer than note") << "ab" << "abc" << QList<qint64>{};
        // clang-format on
    }
    void trefferFindsOverlappingHits() {
        QFETCH(QString, text);
        QFETCH(QString, begriff);
        QFETCH(QList<qint64>, treffer);
        QCOMPARE(Karteikasten::Treffer(text, begriff), treffer);
    }

    // Only the empty name, ".", ".." and names with a slash are refused; a blank and characters
    // such as $ and backquotes pass.
    void loeschbareKategorie_data() {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loeschbar");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dotdot") << ".." << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("blank") << " " << true;
        QTest::newRow("hostile") << "a $b `c`" << true;
        // clang-format on
    }
    void loeschbareKategorie() {
        QFETCH(QString, name);
        QFETCH(bool, loeschbar);
        QCOMPARE(Karteikasten::LoeschbareKategorie(name), loeschbar);
    }

    // An empty or all-blank name gives Leer with no message. A taken name is found before the
    // character rule, so the existing folder "Pri.vat" gives Vergeben and not Ungueltig. Linked
    // folders such as "Sync" count as categories. Entries are checked only in the category passed,
    // "Privat", so "Fremd" from "Arbeit" is free, and an entry name is not a category. Blanks
    // around a name are kept.
    void namePruefen_data() {
        // clang-format off
        QTest::addColumn<Art>("art");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Befund>("befund");
        QTest::addColumn<QString>("meldung");
        const Art kh = Art::KategorieHinzufuegen, ku = Art::KategorieUmbenennen;
        const Art eh = Art::EintragHinzufuegen, eu = Art::EintragUmbenennen;
        const QString kVergeben = "Diese Kategrie existiert bereits.";
        const QString eVergeben = "Dieser Eintrag existiert bereits.";
        const QString ungueltig = QString::fromUtf8("Der Name enthält nicht erlaubte Zeichen.");
        QTest::newRow("empty") << kh << "" << Befund::Leer << "";
        QTest::newRow("blanks") << eh << "   " << Befund::Leer << "";
        QTest::newRow("category taken") << kh << "Privat" << Befund::Vergeben << kVergeben;
        QTest::newRow("category rename taken") << ku << "Privat" << Befund::Vergeben << kVergeben;
        QTest::newRow("category linked in taken") << kh << "Sync" << Befund::Vergeben << kVergeben;
        QTest::newRow("entry taken") << eh << "Liste" << Befund::Vergeben << eVergeben;
        QTest::newRow("entry rename taken") << eu << "Liste" << Befund::Vergeben << eVergeben;
        QTest::newRow("entry of other category free") << eh << "Fremd" << Befund::Gut << "";
        QTest::newRow("entry name is no category") << kh << "Liste" << Befund::Gut << "";
        QTest::newRow("dot") << eh << "a.b" << Befund::Ungueltig << ungueltig;
        QTest::newRow("slash") << kh << "a/b" << Befund::Ungueltig << ungueltig;
        QTest::newRow("taken before rule") << kh << "Pri.vat" << Befund::Vergeben << kVergeben;
        QTest::newRow("blank kept") << kh << " Neu " << Befund::Gut << "";
        QTest::newRow("hostile but allowed") << kh << "a $b `c` \\d" << Befund::Gut << "";
        // clang-format on
    }
    void namePruefen() {
        QFETCH(Art, art);
        QFETCH(QString, name);
        QFETCH(Befund, befund);
        QFETCH(QString, meldung);
        TempBase base;
        base.write("Karteikasten/Privat/Liste.kkt", "");
        base.write("Karteikasten/Arbeit/Fremd.kkt", "");
        base.mkdir("Karteikasten/Pri.vat");
        QVERIFY(QFile::link(base.file("Karteikasten/Arbeit"), base.file("Karteikasten/Sync")));
        // All four kinds are checked with Privat as the current category.
        const Namenspruefung::Ergebnis e = Namenspruefung::Pruefen(art, name, "Privat");
        QCOMPARE(e.befund, befund);
        QCOMPARE(e.meldung, meldung);
    }
    // A note moved onto another file system (its category a link to a folder there) fills under the
    // writer's temporary name and takes its own only whole: killed while copying, the program leaves
    // no cut note under the note's name, and the next start sweeps the rest away; refused (here past a
    // file-size limit), it leaves nothing there. Moved, the note keeps its mode, its time of change and,
    // moved by root, its owner and group.
    void moveToAnotherFileSystem_data() {
        QTest::addColumn<QString>("wie");
        QTest::newRow("moved") << "moved";
        QTest::newRow("refused past a file-size limit") << "refused";
        QTest::newRow("killed while copying") << "killed";
    }
    void moveToAnotherFileSystem() {
        QFETCH(QString, wie);
        TempBase base;
        // When no folder on another file system is available, the test is skipped rather than
        // failed.
        const std::unique_ptr<QTemporaryDir> anderswo = folderOnAnotherFileSystem(base.path());
        if (!anderswo) QSKIP("no other file system here");
        // One MiB is well past the 64 KiB limits below, so the copy is sure to be cut in the
        // refused and killed rows.
        const QByteArray inhalt(1024 * 1024, 'n');
        base.write("Karteikasten/Privat/Beta.kkt", inhalt);
        QVERIFY(QFile::link(anderswo->path(), base.file("Karteikasten/Arbeit")));
        const QString quelle = base.file("Karteikasten/Privat/Beta.kkt");
        const QString ziel = base.file("Karteikasten/Arbeit/Beta.kkt");
        const QByteArray q = QFile::encodeName(quelle);
        // An unusual mode and unusual times are set on the source so the move can be seen to keep
        // them; the second pair in zeiten is the modification time checked below.
        QCOMPARE(::chmod(q.constData(), 0604), 0);
        const struct timespec zeiten[2] = {{1600000000, 123456789}, {1500000000, 987654321}};
        QCOMPARE(::utimensat(AT_FDCWD, q.constData(), zeiten, 0), 0);
        const bool root = ::geteuid() == 0;
        // Only root can hand the file to another owner, so owner and group are changed, and
        // checked, only then.
        if (root) QCOMPARE(::chown(q.constData(), 65534, 65534), 0);
        // Lists everything in the folder on the other file system, hidden names included, so a
        // writer's temporary file would show.
        const auto imZiel = [&anderswo] {
            return QDir(anderswo->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };

        // Checks the mode to the bit, the modification time to the nanosecond, owner and group
        // when run as root, and the content. It also checks that nothing else landed in the target
        // folder and that the source is gone.
        if (wie == "moved") {
            QVERIFY(Karteikasten::EintragVerschieben(quelle, ziel));
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(ziel).constData(), &st), 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0604));
            QCOMPARE(qint64(st.st_mtim.tv_sec), qint64(1500000000));
            QCOMPARE(qint64(st.st_mtim.tv_nsec), qint64(987654321));
            if (root) QCOMPARE(st.st_uid, uid_t(65534));
            if (root) QCOMPARE(st.st_gid, gid_t(65534));
            QCOMPARE(base.read("Karteikasten/Arbeit/Beta.kkt"), inhalt);
            QCOMPARE(imZiel(), QStringList{"Beta.kkt"});
            QVERIFY(!QFileInfo::exists(quelle));
            return;
        }
        if (wie == "refused") {
            // A FileSizeLimit of 64 KiB is held for the rest of this branch. The move fails with
            // EFBIG, and control falls through to the shared checks at the end.
            const FileSizeLimit grenze(64 * 1024);
            QVERIFY(grenze.ok());
            const privat::Dateischritt schritt = Karteikasten::EintragVerschieben(quelle, ziel);
            QVERIFY(!schritt.ok);
            QCOMPARE(schritt.grund, privat::Systemgrund(EFBIG));
        } else {
            // The kill happens in a child process so the test process survives; the parent waits
            // for it and requires that it died of SIGXFSZ.
            const pid_t kind = ::fork();
            if (kind == 0) {
                // The limit's signal ends the copy halfway, as a kill would.
                std::signal(SIGXFSZ, SIG_DFL);
                // The soft limit is 64 KiB and the hard one unlimited, so the first write past 64
                // KiB raises SIGXFSZ, now left at its default action.
                const rlimit grenze{64 * 1024, RLIM_INFINITY};
                ::setrlimit(RLIMIT_FSIZE, &grenze);
                (void)Karteikasten::EintragVerschieben(quelle, ziel);
                ::_exit(0);
            }
            int status = 0;
            QCOMPARE(::waitpid(kind, &status, 0), kind);
            QVERIFY(WIFSIGNALED(status));
            QCOMPARE(WTERMSIG(status), SIGXFSZ);
            // After the kill, the note's name is absent from the target, and exactly one entry
            // remains, which IstSchreibrest must recognise as a writer's leftover.
            QVERIFY(!QFileInfo::exists(ziel));
            QCOMPARE(imZiel().size(), 1);
            QVERIFY2(privat::IstSchreibrest(imZiel().first()), qPrintable(imZiel().first()));
            // Basisordner_sperren runs here as a new program start would, and the shared check
            // after it shows the leftover swept away.
            QVERIFY(Programmstart::Basisordner_sperren(base.path()));
        }
        // For both the refused and the killed move, the target folder ends empty and the source
        // note keeps its full content.
        QCOMPARE(imZiel(), QStringList());
        QCOMPARE(base.read("Karteikasten/Privat/Beta.kkt"), inhalt);
    }
};

QTEST_GUILESS_MAIN(TestKarteikasten)
#include "tst_karteikasten.moc"
