// "Kontaktdaten.dat": what is read at start and what every rewrite leaves on disk.

#include "contacts/Kontakte.h"
#include "tests/support/Fakes.h"

#include <QtTest>

using namespace testsupport;

class TestKontaktdatei : public QObject {
    Q_OBJECT
private slots:
    // Kontakte keeps its file name and records in static members, so each test function ends by
    // resetting them; otherwise KonDatei or Kontakt from one case would carry into the next.
    void cleanup() { Kontakte::reset(); }

    // Each row pairs the raw bytes on disk with the whole Kontakt list expected after reading.
    // Entry 0 is the empty placeholder the test puts there first, and reading appends one entry
    // per non-empty line, keeping its field count and text as they are.
    void reading_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("kontakt");
        QTest::newRow("two records") << QByteArray("ACME,Anna,Berg,1,Ulm,Weg 1,2,3,a@b\n,Bo,Zorn,,,,,,\n") << QStringList{"", "ACME,Anna,Berg,1,Ulm,Weg 1,2,3,a@b", ",Bo,Zorn,,,,,,"};
        // Empty lines yield no entry, the one between b and c included, yet the records after them
        // are still read: c comes out as the third record.
        QTest::newRow("empty line hides nothing") << QByteArray("a,,,,,,,,\nb,,,,,,,,\n\nc,,,,,,,,\n\n") << QStringList{"", "a,,,,,,,,", "b,,,,,,,,", "c,,,,,,,,"};
        QTest::newRow("8 and 10 fields kept as they are") << QByteArray("a,b,c,d,e,f,g,h\na,b,c,d,e,f,g,h,i,j\n") << QStringList{"", "a,b,c,d,e,f,g,h", "a,b,c,d,e,f,g,h,i,j"};
        QTest::newRow("no line end at the end") << QByteArray("a,,,,,,,,") << QStringList{"", "a,,,,,,,,"};
        QTest::newRow("CR LF line ends") << QByteArray("a,,,,,,,,\r\nb,,,,,,,,\r\n") << QStringList{"", "a,,,,,,,,", "b,,,,,,,,"};
        QTest::newRow("Windows-1252") << QByteArray("B\xe4" "ckerei K\xfchn,,,,M\xfcnster,,,,\n") << QStringList{"", QStringLiteral("Bäckerei Kühn,,,,Münster,,,,")};
        QTest::newRow("empty file") << QByteArray() << QStringList{""};
        // A lone CR ends a line just as LF and CR LF do, so no CR stays inside a record.
        QTest::newRow("lone CR line ends") << QByteArray("a,,,,,,,,\rb,,,,,,,,\r") << QStringList{"", "a,,,,,,,,", "b,,,,,,,,"};
        // One line is valid UTF-8 and the next is not, and both come out as umlauts, so the
        // decoding is not chosen once for the whole file.
        QTest::newRow("UTF-8 with a Windows-1252 line") << QByteArray("M\xc3\xbcller,,,,,,,,\nJ\xfcrgen,,,,,,,,\n") << QStringList{"", QStringLiteral("Müller,,,,,,,,"), QStringLiteral("Jürgen,,,,,,,,")};
        // clang-format on
    }
    // The list is seeded with only the placeholder before reading, which is the state every
    // expected list starts from.
    void reading() {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, kontakt);
        TempBase base;
        base.write("Kontaktdaten.dat", datei);
        Kontakte::KonDatei = base.file("Kontaktdaten.dat");
        Kontakte::Kontakt = {QString()};
        Kontakte::Kontaktdaten_einlesen();
        QCOMPARE(Kontakte::Kontakt, kontakt);
    }

    // With no file at KonDatei, reading keeps the list at the placeholder and does not create the
    // file.
    void readingWithoutFileChangesNothing() {
        TempBase base;
        Kontakte::KonDatei = base.file("Kontaktdaten.dat");
        Kontakte::Kontakt = {QString()};
        Kontakte::Kontaktdaten_einlesen();
        QCOMPARE(Kontakte::Kontakt, QStringList{QString()});
        QVERIFY(!QFile::exists(Kontakte::KonDatei));
    }

    // Reading a file that is not UTF-8 also rewrites it: afterwards the disk holds the same record
    // as UTF-8, ended by an LF.
    void windows1252FileIsRepairedOnDisk() {
        TempBase base;
        base.write("Kontaktdaten.dat", "Gr\xfc"
                                       "n,,,,,,,,\n");
        Kontakte::KonDatei = base.file("Kontaktdaten.dat");
        Kontakte::Kontakt = {QString()};
        Kontakte::Kontaktdaten_einlesen();
        QCOMPARE(base.read("Kontaktdaten.dat"), QStringLiteral("Grün,,,,,,,,\n").toUtf8());
    }

    // Writing skips the placeholder, ends each record with LF, encodes UTF-8 and replaces the old
    // content completely, so "old" is gone.
    void rewriteEndsEveryRecordWithLineEnd() {
        TempBase base;
        base.write("Kontaktdaten.dat", "old,,,,,,,,\n");
        Kontakte::KonDatei = base.file("Kontaktdaten.dat");
        Kontakte::Kontakt = {QString(), QStringLiteral("Bäcker,,,,,,,,"), ",Anna,Berg,,,,,,"};
        QVERIFY(Kontakte::Kontaktdatei_schreiben());
        QCOMPARE(base.read("Kontaktdaten.dat"),
                 QStringLiteral("Bäcker,,,,,,,,\n,Anna,Berg,,,,,,\n").toUtf8());
    }

    // After a read and a write, the empty line is gone and both records stay, so a blank line in
    // the file never cuts off the records behind it.
    void recordsAfterAnEmptyLineSurviveTheNextRewrite() {
        TempBase base;
        base.write("Kontaktdaten.dat", "a,,,,,,,,\n\nb,,,,,,,,\n");
        Kontakte::KonDatei = base.file("Kontaktdaten.dat");
        Kontakte::Kontakt = {QString()};
        Kontakte::Kontaktdaten_einlesen();
        QVERIFY(Kontakte::Kontaktdatei_schreiben());
        QCOMPARE(base.read("Kontaktdaten.dat"), QByteArray("a,,,,,,,,\nb,,,,,,,,\n"));
    }

    // A contacts file that is there but cannot be read (here a link to a drive that is not mounted)
    // must not be replaced by the few contacts typed since: every rewrite is refused.
    void unreadableFileIsNeverOverwritten() {
        TempBase base;
        const QString datei = base.file("Kontaktdaten.dat");
        const QString ziel = base.file("nicht-eingehaengt/Kontaktdaten.dat");
        QVERIFY(QFile::link(ziel, datei));
        Kontakte::KonDatei = datei;
        Kontakte::Kontakt = {QString()};
        Kontakte::Kontaktdaten_einlesen();
        QCOMPARE(Kontakte::Kontakt, QStringList{QString()});
        // One contact is typed after the failed read; writing it now would replace the whole
        // address book with this one line.
        Kontakte::Kontakt.append(QStringLiteral("neu,,,,,,,,"));
        QVERIFY(!Kontakte::Kontaktdatei_schreiben());
        // The link is still there and still points to the same missing target, and the listing
        // below shows that no temporary or backup file was left beside it.
        QCOMPARE(QFileInfo(datei).symLinkTarget(), ziel);
        QVERIFY(!QFileInfo::exists(ziel));
        QCOMPARE(QDir(base.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Kontaktdaten.dat")});
    }

    // The parent of KonDatei is a plain file, so nothing can be created there. The write returns
    // false, and the file in the way keeps its bytes.
    void failedRewriteIsReportedAndLeavesNoFile() {
        TempBase base;
        base.write("belegt", "a file where a folder should be");
        Kontakte::KonDatei = base.file("belegt/Kontaktdaten.dat");
        Kontakte::Kontakt = {QString(), QStringLiteral("a,,,,,,,,")};
        QVERIFY(!Kontakte::Kontaktdatei_schreiben());
        QCOMPARE(base.read("belegt"), QByteArray("a file where a folder should be"));
    }
};

QTEST_GUILESS_MAIN(TestKontaktdatei)
#include "tst_kontaktdatei.moc"
