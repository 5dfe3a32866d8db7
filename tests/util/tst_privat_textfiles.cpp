// Reading and writing text files, and repairing Windows-1252 files into UTF-8.
#include "tests/support/Fakes.h"
#include "tests/support/FileSizeLimit.h"
#include "util/privat.h"

#include <QtTest>

#include <unistd.h>

using namespace testsupport;

namespace {
// One of the writers, given a path and a text to write there.
using Writer = bool (*)(const QString& path, const QString& text);
} // namespace

Q_DECLARE_METATYPE(Writer)

class TestPrivatTextFiles : public QObject {
    Q_OBJECT
private slots:
    void writersLeaveExactBytes_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asLine");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("with line end") << "abc" << true << QByteArray("abc\n");
        QTest::newRow("without line end") << "abc" << false << QByteArray("abc");
        QTest::newRow("empty without") << "" << false << QByteArray();
        QTest::newRow("umlaut as UTF-8") << "Müller" << false << QByteArray("M\xC3\xBCller");
        // clang-format on
    }
    void writersLeaveExactBytes() {
        QFETCH(QString, text);
        QFETCH(bool, asLine);
        QFETCH(QByteArray, bytes);
        TempBase base;
        base.write("t.txt", "a much longer old content\n");
        QVERIFY(privat::String2Datei(base.file("t.txt"), text, asLine));
        QCOMPARE(base.read("t.txt"), bytes);
    }

    void appendCreatesAndAppends() {
        TempBase base;
        QVERIFY(privat::String2DateiAdd(base.file("k.dat"), "eins"));
        QVERIFY(privat::String2DateiAdd(base.file("k.dat"), "zwei"));
        QCOMPARE(base.read("k.dat"), QByteArray("eins\nzwei\n"));
        base.write("open.dat", "no end");
        QVERIFY(privat::String2DateiAdd(base.file("open.dat"), "x"));
        QCOMPARE(base.read("open.dat"), QByteArray("no endx\n"));
    }

    void writersReportFailureAndKeepOldFile() {
        TempBase base;
        // A missing folder on the way: nothing written, and the caller learns it.
        QVERIFY(!privat::String2Datei(base.file("fehlt/t.txt"), "x", true));
        QVERIFY(!privat::StringArray2Datei(base.file("fehlt/t.txt"), 0, {"x"}));
        QVERIFY(!privat::String2DateiAdd(base.file("fehlt/t.txt"), "x"));
        QVERIFY(!QFileInfo::exists(base.file("fehlt")));
        QVERIFY(!privat::String2Datei(QString(), "x", true));
        // An unwritable folder: the old file stays whole, no truncated half.
        if (::geteuid() == 0) QSKIP("root writes anywhere");
        base.write("ro/termine.txt", "01.01.2026=10:00=alt\n");
        QFile::setPermissions(base.file("ro"), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!privat::StringArray2Datei(base.file("ro/termine.txt"), 0, {"neu"}));
        QFile::setPermissions(base.file("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(base.read("ro/termine.txt"), QByteArray("01.01.2026=10:00=alt\n"));
    }

    // A write that fails half-way (disk full) reports it and leaves the old file as it was, no half
    // line appended and no temporary file left behind.
    void writeFailingHalfWayKeepsOldFile_data() {
        // clang-format off
        QTest::addColumn<Writer>("writer");
        QTest::newRow("String2Datei") << Writer([](const QString& path, const QString& text) { return privat::String2Datei(path, text, true); });
        QTest::newRow("StringArray2Datei") << Writer([](const QString& path, const QString& text) { return privat::StringArray2Datei(path, 0, {text, text}); });
        QTest::newRow("DateiANSI2UTF8") << Writer([](const QString& path, const QString&) { return privat::DateiANSI2UTF8(path); });
        QTest::newRow("String2DateiAdd") << Writer([](const QString& path, const QString& text) { return privat::String2DateiAdd(path, text); });
        QTest::newRow("Bytes2Datei") << Writer([](const QString& path, const QString& text) { return privat::Bytes2Datei(path, text.toUtf8()); });
        // clang-format on
    }
    void writeFailingHalfWayKeepsOldFile() {
        QFETCH(Writer, writer);
        TempBase base;
        const QByteArray old = QByteArray("01.01.2026=10:00=M\xE4rz alt\n").repeated(4);
        base.write("termine.txt", old);
        const QString path = base.file("termine.txt");
        bool written = true;
        {
            FileSizeLimit limit(rlim_t(old.size()) + 2); // every writer gets part of the way
            QVERIFY(limit.ok());
            written = writer(path, QString(200, u'x'));
        }
        QVERIFY(!written);
        QCOMPARE(base.read("termine.txt"), old);
        QCOMPARE(QDir(base.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"termine.txt"});
    }

    void arrayWriterFromIndex_data() {
        // clang-format off
        QTest::addColumn<qint64>("first");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty array") << qint64(0) << QStringList() << QByteArray();
        QTest::newRow("from 0") << qint64(0) << QStringList{"a", "", "b"} << QByteArray("a\n\nb\n");
        QTest::newRow("from 2") << qint64(2) << QStringList{"a", "b", "c"} << QByteArray("c\n");
        QTest::newRow("first past end") << qint64(5) << QStringList{"a"} << QByteArray();
        // clang-format on
    }
    void arrayWriterFromIndex() {
        QFETCH(qint64, first);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        TempBase base;
        base.write("t.txt", "old");
        QVERIFY(privat::StringArray2Datei(base.file("t.txt"), first, lines));
        QCOMPARE(base.read("t.txt"), bytes);
    }

    void lineReader_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty line kept") << QByteArray("a\n\nb") << QStringList{"a", "", "b"};
        QTest::newRow("final end adds none") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("CR LF is one end") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("BOM dropped") << QByteArray("\xEF\xBB\xBFx\ny") << QStringList{"x", "y"};
        QTest::newRow("only a line end") << QByteArray("\n") << QStringList{""};
        QTest::newRow("UTF-8 text") << QByteArray("M\xC3\xBCller\n") << QStringList{"Müller"};
        // Files the start-up repair could not convert are still read as what they are.
        QTest::newRow("Windows-1252") << QByteArray("M\xFCller\r\n\x80\n") << QStringList{"Müller", "€"};
        QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE\xFC\0\r\0\n\0x\0", 10) << QStringList{"ü", "x"};
        QTest::newRow("UTF-16BE") << QByteArray("\xFE\xFF\0\xFC\0\n\0x", 8) << QStringList{"ü", "x"};
        QTest::newRow("UTF-32LE") << QByteArray("\xFF\xFE\0\0\xFC\0\0\0\n\0\0\0", 12) << QStringList{"ü"};
        // One line pasted from a Windows-1252 file into a UTF-8 one: both umlauts stay umlauts.
        QTest::newRow("UTF-8 with a Windows-1252 line") << QByteArray("M\xC3\xBCller\nJ\xFCrgen\n") << QStringList{"Müller", "Jürgen"};
        QTest::newRow("lone CR ends") << QByteArray("a\rb\rc\r") << QStringList{"a", "b", "c"};
        QTest::newRow("lone CR, no final end") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::newRow("all three ends") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("LF before CR") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        // clang-format on
    }
    void lineReader() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        TempBase base;
        base.write("t.txt", bytes);
        QStringList got{"old"};
        privat::Datei2StringArray(base.file("t.txt"), got);
        QCOMPARE(got, lines);
    }

    void lineReaderOnMissingFileEmptiesList() {
        TempBase base;
        QStringList got{"old", "names"};
        privat::Datei2StringArray(base.file("nichts.txt"), got);
        QVERIFY(got.isEmpty());
        QCOMPARE(privat::Datei2String(base.file("nichts.txt")), QString());
        QCOMPARE(privat::BinDatei2String(base.file("nichts.txt")), QByteArray());
        base.mkdir("ordner");
        QCOMPARE(privat::Datei2String(base.file("ordner")), QString());
    }

    void arrayRoundTrip() {
        TempBase base;
        const QStringList lines{"24.12.2026=18:00=Bescherung", "", "Grüße, ü ß €", " "};
        QVERIFY(privat::StringArray2Datei(base.file("t.txt"), 0, lines));
        QStringList back;
        privat::Datei2StringArray(base.file("t.txt"), back);
        QCOMPARE(back, lines);
    }

    void wholeFileReadKeepsText() {
        TempBase base;
        base.write("n.kkt", "Zeile 1\r\nZeile ü\n");
        QCOMPARE(privat::Datei2String(base.file("n.kkt")), QStringLiteral("Zeile 1\r\nZeile ü\n"));
        base.write("alt.txt", "Zeile \xFC\r\n");
        QCOMPARE(privat::Datei2String(base.file("alt.txt")), QStringLiteral("Zeile ü\r\n"));
        QCOMPARE(privat::LeseZeile(base.file("alt.txt"), 1), QStringLiteral("Zeile ü"));
    }

    void countLinesBeforeEmpty_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("count");
        QTest::newRow("stops at empty") << QByteArray("a\nb\n\nc") << qint64(2);
        QTest::newRow("no empty line") << QByteArray("a\nb\nc") << qint64(3);
        QTest::newRow("empty file") << QByteArray() << qint64(0);
        QTest::newRow("first line empty") << QByteArray("\na") << qint64(0);
        QTest::newRow("blank line counts") << QByteArray("a\n \nb\n") << qint64(3);
        QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n\r\nc") << qint64(2);
        QTest::newRow("lone CR lines") << QByteArray("a\rb\r\rc") << qint64(2);
        // clang-format on
    }
    void countLinesBeforeEmpty() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, count);
        TempBase base;
        base.write("t.txt", bytes);
        QCOMPARE(privat::Datzeil(base.file("t.txt")), count);
    }

    void countAndLineOnNonFiles() {
        TempBase base;
        base.mkdir("ordner");
        QCOMPARE(privat::Datzeil(base.file("ordner")), qint64(0));
        QCOMPARE(privat::Datzeil(base.file("fehlt")), qint64(0));
        QCOMPARE(privat::Datzeil(QString()), qint64(0));
        QCOMPARE(privat::LeseZeile(base.file("fehlt"), 1), QString());
    }

    void readLineN_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("line");
        QTest::newRow("n 0") << QByteArray("x\n") << qint64(0) << "";
        QTest::newRow("n negative") << QByteArray("x\n") << qint64(-3) << "";
        QTest::newRow("no line end") << QByteArray("x") << qint64(1) << "x";
        QTest::newRow("one past") << QByteArray("x\ny\n") << qint64(3) << "";
        QTest::newRow("empty middle") << QByteArray("x\n\nz\n") << qint64(2) << "";
        QTest::newRow("after empty") << QByteArray("x\n\nz\n") << qint64(3) << "z";
        QTest::newRow("BOM not in line 1") << QByteArray("\xEF\xBB\xBFx\n") << qint64(1) << "x";
        QTest::newRow("CR LF") << QByteArray("x\r\ny\r\n") << qint64(2) << "y";
        QTest::newRow("lone CR") << QByteArray("x\ry\rz") << qint64(2) << "y";
        // clang-format on
    }
    void readLineN() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, n);
        QFETCH(QString, line);
        TempBase base;
        base.write("t.txt", bytes);
        QCOMPARE(privat::LeseZeile(base.file("t.txt"), n), line);
    }

    void encodingTest_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("code");
        QTest::newRow("ascii is utf8") << QByteArray("plain text\n") << "utf8";
        QTest::newRow("empty is utf8") << QByteArray() << "utf8";
        QTest::newRow("utf8") << QByteArray("M\xC3\xBCller \xE2\x82\xAC") << "utf8";
        QTest::newRow("utf8 with BOM") << QByteArray("\xEF\xBB\xBF" "abc") << "utf8";
        QTest::newRow("utf16le with BOM") << QByteArray("\xFF\xFEM\0\xFC\0", 6) << "utf16";
        QTest::newRow("utf16be with BOM") << QByteArray("\xFE\xFF\0M\0\xFC", 6) << "utf16";
        QTest::newRow("utf32le with BOM") << QByteArray("\xFF\xFE\0\0M\0\0\0", 8) << "utf32";
        // The Windows-1252 bytes of "Müller" are an even count; without a BOM they are not UTF-16.
        QTest::newRow("even-length 1252") << QByteArray("M\xFCller") << "ansi";
        QTest::newRow("odd-length 1252") << QByteArray("Gr\xFC\xDF") << "ansi";
        QTest::newRow("overlong utf8") << QByteArray("\xC0\xAF") << "ansi";
        QTest::newRow("utf8 surrogate") << QByteArray("\xED\xA0\x80") << "ansi";
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << "ansi";
        QTest::newRow("truncated utf8") << QByteArray("ab\xC3") << "ansi";
        QTest::newRow("utf16 lone surrogate") << QByteArray("\xFF\xFE\x00\xD8", 4) << "ansi";
        QTest::newRow("undefined 1252 byte") << QByteArray("a\x81") << "ansi";
        // clang-format on
    }
    void encodingTest() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, code);
        TempBase base;
        base.write("t.txt", bytes);
        QCOMPARE(privat::TestDateiEncoding(base.file("t.txt")), code);
        QCOMPARE(privat::TestBytesEncoding(bytes), code);
    }

    void encodingOfMissingFileIsEmpty() {
        TempBase base;
        QCOMPARE(privat::TestDateiEncoding(base.file("fehlt.txt")), QString());
        QCOMPARE(privat::TestDateiEncoding(QString()), QString());
    }

    void repair_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("ü") << QByteArray("abcd\xFC") << QByteArray("abcd\xC3\xBC");
        QTest::newRow("Müller") << QByteArray("M\xFCller") << QByteArray("M\xC3\xBCller");
        QTest::newRow("euro") << QByteArray("\x80") << QByteArray("\xE2\x82\xAC");
        QTest::newRow("CR LF kept") << QByteArray("Stra\xDF" "e\r\nOrt\r\n") << QByteArray("Stra\xC3\x9F" "e\r\nOrt\r\n");
        QTest::newRow("utf8 untouched") << QByteArray("M\xC3\xBCller\n") << QByteArray("M\xC3\xBCller\n");
        QTest::newRow("utf8 with BOM untouched") << QByteArray("\xEF\xBB\xBFM\n") << QByteArray("\xEF\xBB\xBFM\n");
        // The byte-order mark goes, every character and line end stays.
        QTest::newRow("utf16le") << QByteArray("\xFF\xFEM\0\xFC\0\r\0\n\0\xAC\x20\n\0", 14) << QByteArray("M\xC3\xBC\r\n\xE2\x82\xAC\n");
        QTest::newRow("utf16be") << QByteArray("\xFE\xFF\0M\0\xFC\0\n\xD8\x3D\xDE\x00", 12) << QByteArray("M\xC3\xBC\n\xF0\x9F\x98\x80");
        QTest::newRow("utf32le") << QByteArray("\xFF\xFE\0\0\xDF\0\0\0\r\0\0\0\n\0\0\0", 16) << QByteArray("\xC3\x9F\r\n");
        QTest::newRow("utf32be") << QByteArray("\0\0\xFE\xFF\0\0\0\xE4\0\0\0\n", 12) << QByteArray("\xC3\xA4\n");
        QTest::newRow("only a utf16 mark") << QByteArray("\xFF\xFE") << QByteArray();
        // UTF-8 with one Windows-1252 line: each valid sequence stays, each stray byte is its character.
        QTest::newRow("utf8 with a 1252 line") << QByteArray("15.01.2030=10:00=M\xC3\xBCller\n16.01.2030=10:00=J\xFCrgen\n") << QByteArray("15.01.2030=10:00=M\xC3\xBCller\n16.01.2030=10:00=J\xC3\xBCrgen\n");
        QTest::newRow("lone CR kept") << QByteArray("M\xFC\rK\xF6ln\r") << QByteArray("M\xC3\xBC\rK\xC3\xB6ln\r");
        // clang-format on
    }
    void repair() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        TempBase base;
        base.write("termine.txt", before);
        QVERIFY(privat::DateiANSI2UTF8(base.file("termine.txt")));
        QCOMPARE(base.read("termine.txt"), after);
        QCOMPARE(privat::TestDateiEncoding(base.file("termine.txt")), QStringLiteral("utf8"));
        // A second repair changes nothing.
        QVERIFY(privat::DateiANSI2UTF8(base.file("termine.txt")));
        QCOMPARE(base.read("termine.txt"), after);
    }

    void repairCreatesNoFile() {
        TempBase base;
        QVERIFY(privat::DateiANSI2UTF8(base.file("Kontaktdaten.dat")));
        QVERIFY(!QFileInfo::exists(base.file("Kontaktdaten.dat")));
    }

    // The temporary name must fit too: 251 bytes plus ".kkt" is the longest name the file system takes.
    void savesNameAtFileSystemLimit_data() {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::newRow("255 ASCII bytes") << QString(251, u'x') + ".kkt";
        QTest::newRow("255 bytes with umlauts") << QString(125, u'ü') + "x.kkt";
        // clang-format on
    }
    void savesNameAtFileSystemLimit() {
        QFETCH(QString, name);
        QCOMPARE(name.toUtf8().size(), 255);
        TempBase base;
        QVERIFY(privat::String2Datei(base.file(name), "erste", false));
        QVERIFY(privat::String2Datei(base.file(name), "zweite", false));
        QCOMPARE(base.read(name), QByteArray("zweite"));
        QCOMPARE(QDir(base.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // Replacing a file keeps what the user set up: its permissions, and a link to where it really lives.
    void replacementKeepsPermissionsAndLink() {
        TempBase base;
        base.write("daten/termine.txt", "alt\n");
        const QString datei = base.file("daten/termine.txt");
        const auto rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(datei, rechte));
        QVERIFY(QFile::link(datei, base.file("termine.txt")));
        QVERIFY(privat::String2Datei(base.file("termine.txt"), "neu", true));
        QCOMPARE(base.read("daten/termine.txt"), QByteArray("neu\n"));
        QVERIFY(QFileInfo(base.file("termine.txt")).isSymLink());
        QCOMPARE(QFile::permissions(datei) & ~(QFile::ReadUser | QFile::WriteUser), rechte);
    }

    // A file that is not clean UTF-8 and has no byte-order mark: each valid UTF-8 sequence as itself,
    // each other byte as its Windows-1252 character, so a file of Windows-1252 alone reads as before.
    void strayBytesReadAsWindows1252_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("Windows-1252 only") << QByteArray("M\xFCller \x80 \x81\xDF\r\n") << QString("Müller € ") + QChar(0x81) + QString("ß\r\n");
        QTest::newRow("UTF-8 and Windows-1252") << QByteArray("M\xC3\xBCller J\xFCrgen") << QString("Müller Jürgen");
        QTest::newRow("cut-off sequence") << QByteArray("\xE2\x82 \xE2\x82\xAC") << QString("â‚ €");
        QTest::newRow("leading mark dropped") << QByteArray("\xEF\xBB\xBF\xFC") << QString("ü");
        QTest::newRow("stray byte first") << QByteArray("\xFC\xC3\xBC") << QString("üü");
        // clang-format on
    }
    void strayBytesReadAsWindows1252() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(privat::BytesAlsText(bytes), text);
    }

    void windows1252BothWays() {
        QCOMPARE(privat::Ansi2String(QByteArray("\x80\xFC\x9F")), QStringLiteral("€üŸ"));
        bool ok = false;
        QCOMPARE(privat::String2Ansi(QStringLiteral("€üŸ"), &ok), QByteArray("\x80\xFC\x9F"));
        QVERIFY(ok);
        (void)privat::String2Ansi(QStringLiteral("日本"), &ok);
        QVERIFY(!ok);
    }
};

QTEST_GUILESS_MAIN(TestPrivatTextFiles)
#include "tst_privat_textfiles.moc"
