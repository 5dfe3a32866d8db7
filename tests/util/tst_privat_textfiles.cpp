// Reading and writing text files, and repairing Windows-1252 files into UTF-8.
#include "tests/support/Fakes.h"
#include "tests/support/FileSizeLimit.h"
#include "util/privat.h"

#include <QStringEncoder>
#include <QtTest>

#include <unistd.h>

using namespace testsupport;

namespace {
QByteArray utf16le(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QByteArray kodiert(QStringConverter::Encoding kodierung, const QString& text) {
    return QStringEncoder(kodierung)(text);
}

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
        QTest::newRow("NULs dropped") << QString("M%1%1ü%1").arg(QChar(0)) << true << QByteArray("M\xC3\xBC\n");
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
        QCOMPARE(privat::TextAlsBytes(asLine ? text + u'\n' : text), bytes);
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
        QTest::newRow("String2Datei") << Writer([](const QString& path, const QString& text) { return privat::String2Datei(path, text, true).ok; });
        QTest::newRow("StringArray2Datei") << Writer([](const QString& path, const QString& text) { return privat::StringArray2Datei(path, 0, {text, text}).ok; });
        QTest::newRow("DateiANSI2UTF8") << Writer([](const QString& path, const QString&) { return privat::DateiANSI2UTF8(path).ok; });
        QTest::newRow("String2DateiAdd") << Writer([](const QString& path, const QString& text) { return privat::String2DateiAdd(path, text); });
        QTest::newRow("Bytes2Datei") << Writer([](const QString& path, const QString& text) { return privat::Bytes2Datei(path, text.toUtf8()).ok; });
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
        // A mark decides, also where a unit is broken.
        QTest::newRow("utf16 lone surrogate") << QByteArray("\xFF\xFE\x00\xD8", 4) << "utf16";
        QTest::newRow("utf16le without mark") << QByteArray("M\0\xFC\0", 4) << "utf16";
        QTest::newRow("utf32be without mark") << QByteArray("\0\0\0M", 4) << "utf32";
        QTest::newRow("1252 pairs valid as utf8, in an invalid file") << QByteArray("Ma\xDF\x93\nJ\xFCrgen") << "ansi";
        QTest::newRow("undefined 1252 byte") << QByteArray("a\x81") << "ansi";
        // Valid UTF-8 as a whole, but "ß…" in Windows-1252.
        QTest::newRow("whole file a pair led by DF") << QByteArray("Gru\xDF\x85") << "ansi";
        QTest::newRow("utf8 with a NUL tail") << QByteArray("M\xC3\xBC\n\0\0\0", 7) << "utf8";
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

    // The one decoder and every writer of text, one table. A mark decides; NULs in the UTF-16 or UTF-32
    // pattern mean that encoding; valid UTF-8 as a whole is UTF-8 unless every sequence in it is a pair
    // led by C9, D6, DC or DF; else byte by byte. The start-up repair writes that text in UTF-8 (with
    // the mark where plain UTF-8 would read otherwise), or leaves the file as it is (bleibt): valid UTF-8
    // already, whatever it shows, or its reading is a guess (it dropped a NUL, took a valid UTF-8 pair
    // for Windows-1252, or found UTF-16 only in one line end). Bytes that may as well be UTF-16 as 8-bit
    // text with a NUL (unklar) are read as unreadable. Whatever a writer makes of the text reads back as
    // that text, with the mark (marke) exactly where it is needed.
    void decoderReadsEachFileAsWhatItIs_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bleibt");
        QTest::addColumn<bool>("marke");
        QTest::addColumn<bool>("unklar");
        // A UTF-8 file edited in a Windows-1252 editor: each part of the line reads right.
        QTest::newRow("UTF-8 and Windows-1252 in one line") << QByteArray("15.01.2031=10:00=M\xc3\xbcller \xfc" "ber Stra\xdf" "e\n") << QString("15.01.2031=10:00=Müller über Straße\n") << false << false << false;
        QTest::newRow("UTF-8 and Windows-1252 quotes in one line") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e \x84Hof\x93 f\xfcr J\xfcrgen") << QString("Grüße „Hof“ für Jürgen") << false << false << false;
        // ß before „ “ – … is valid UTF-8 by accident (DF 93 would be an N'Ko letter).
        QTest::newRow("Windows-1252 pairs that pass for UTF-8") << QByteArray("15.01.2031=10:00=Gru\xdf\x85 an J\xfcrgen\n16.01.2031=10:00=Ma\xdf\x93 halten\n17.01.2031=10:00=\x84" "Fu\xdf\x93 und Stra\xdf\x96" "e\n") << QString("15.01.2031=10:00=Gruß… an Jürgen\n16.01.2031=10:00=Maß“ halten\n17.01.2031=10:00=„Fuß“ und Straß–e\n") << true << false << false;
        // Valid UTF-8 as a whole: shown as the rule reads it, never rewritten on that guess.
        QTest::newRow("only a pair led by DF, the whole file") << QByteArray("Gru\xdf\x85") << QString("Gruß…") << true << false << false;
        QTest::newRow("Maß“ halten, the whole file") << QByteArray("Ma\xdf\x93 halten") << QString("Maß“ halten") << true << false << false;
        QTest::newRow("pair led by C9") << QByteArray("CAF\xc9\x85 und") << QString("CAFÉ… und") << true << false << false;
        // Any other UTF-8 character beside such a pair makes the file UTF-8: the cost of never
        // misreading text the program saved itself.
        QTest::newRow("pair led by DF beside UTF-8") << QByteArray("Ma\xdf\x93 halten\nGr\xc3\xbc\xc3\x9f" "e") << QString("Ma\u07d3 halten\nGrüße") << true << false << false;
        QTest::newRow("Windows-1252 line after a UTF-8 line, valid as a whole") << QByteArray("M\xc3\xbcller\nGru\xdf\x85") << QString("Müller\nGru\u07c5") << true << false << false;
        QTest::newRow("contact with ß“") << QByteArray("B\xe4" "ckerei,Anna,Gro\xdf\x93,,,,,,\n") << QString("Bäckerei,Anna,Groß“,,,,,,\n") << true << false << false;
        // Lines in other scripts hold only pairs not led by C2 or C3.
        QTest::newRow("Turkish UTF-8 line after a Windows-1252 one") << QByteArray("Anruf J\xfcrgen\nTermin mit \xc5\x9e" "ahin Y\xc4\xb1ld\xc4\xb1z") << QString("Anruf Jürgen\nTermin mit Şahin Yıldız") << false << false << false;
        QTest::newRow("Cyrillic, Greek and Polish UTF-8 lines after a Windows-1252 one") << QByteArray("Anruf J\xfcrgen\n").append(QString("Встреча Иван\nΓιώργος\nWałęsa, Łódź\n").toUtf8()) << QString("Anruf Jürgen\nВстреча Иван\nΓιώργος\nWałęsa, Łódź\n") << false << false << false;
        QTest::newRow("UTF-8 line beside a Windows-1252 line") << QByteArray("15.01.2030=10:00=M\xc3\xbcller\n16.01.2030=10:00=J\xfcrgen\n") << QString("15.01.2030=10:00=Müller\n16.01.2030=10:00=Jürgen\n") << false << false << false;
        QTest::newRow("UTF-8 line with ü and €") << QByteArray("M\xc3\xbcller \xe2\x82\xac\nMa\xdf\x93 J\xfcrgen") << QString("Müller €\nMaß“ Jürgen") << true << false << false;
        QTest::newRow("Windows-1252 Jürgen") << QByteArray("J\xfcrgen") << QString("Jürgen") << false << false << false;
        QTest::newRow("whole file UTF-8 in any script") << QByteArray("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1 \xf0\x9f\x98\x80\n") << QString("Привет Ελλάδα 😀\n") << true << false << false;
        // Pairs like C7 85 are UTF-8 also beside a stray byte: "ǅ", not "Ç…".
        QTest::newRow("whole file UTF-8, Latin Extended-B") << QString("ǅ Ǆ\n").toUtf8() << QString("ǅ Ǆ\n") << true << false << false;
        QTest::newRow("Latin Extended-B pair before a Windows-1252 byte") << QByteArray("\xc7\x85 J\xfcrgen") << QString("ǅ Jürgen") << false << false << false;
        QTest::newRow("whole file UTF-8, Cyrillic") << QString("Иван Петров\n").toUtf8() << QString("Иван Петров\n") << true << false << false;
        QTest::newRow("whole file UTF-8, quotes and emoji") << QString("Grüße „Hof“ 😀").toUtf8() << QString("Grüße „Hof“ 😀") << true << false << false;
        // Armenian, pointed Hebrew, Azerbaijani and IPA hold pairs led by C9 or D6, and always others.
        QTest::newRow("UTF-8 Armenian") << QString("15.01.2031=10:00=Երևան, Արամ Սարգսյան\n").toUtf8() << QString("15.01.2031=10:00=Երևան, Արամ Սարգսյան\n") << true << false << false;
        QTest::newRow("UTF-8 pointed Hebrew") << QString("שָׁלוֹם בְּרֵאשִׁית\n").toUtf8() << QString("שָׁלוֹם בְּרֵאשִׁית\n") << true << false << false;
        QTest::newRow("UTF-8 Azerbaijani with ş") << QString("Gəncə şəhər, Əliyev küçəsi\n").toUtf8() << QString("Gəncə şəhər, Əliyev küçəsi\n") << true << false << false;
        QTest::newRow("UTF-8 IPA") << QString("fəˈnɛtɪk").toUtf8() << QString("fəˈnɛtɪk") << true << false << false;
        QTest::newRow("UTF-8 contacts in four scripts") << QString(",Həsən,Məmmədov,Nərimanov 5,Gəncə,,,,\n,Ștefan,Țurcanu,,Iași,,,,\n,Ґанна,Коваль,,Київ,,,,\n").toUtf8() << QString(",Həsən,Məmmədov,Nərimanov 5,Gəncə,,,,\n,Ștefan,Țurcanu,,Iași,,,,\n,Ґанна,Коваль,,Київ,,,,\n") << true << false << false;
        // "ə" alone can't be told from Windows-1252 "É™" without a mark, so the program writes one.
        QTest::newRow("UTF-8 without a mark, only ə") << QByteArray("H\xc9\x99s\xc9\x99n") << QString("HÉ™sÉ™n") << true << false << false;
        QTest::newRow("UTF-8 with a mark, only ə") << QByteArray("\xef\xbb\xbf").append(QString("15.01.2031=10:00=Həsən Məmmədov, Gəncə\n").toUtf8()) << QString("15.01.2031=10:00=Həsən Məmmədov, Gəncə\n") << true << true << false;
        QTest::newRow("UTF-8 with a mark, Azərbaycan") << QByteArray("\xef\xbb\xbf" "Az\xc9\x99rbaycan") << QString("Azərbaycan") << true << true << false;
        QTest::newRow("five undefined bytes") << QByteArray("\x81\x8d\x8f\x90\x9d \xfc") << QString("\u0081\u008d\u008f\u0090\u009d ü") << false << false << false;
        QTest::newRow("CR LF, LF and lone CR") << QByteArray("a\xdf\x93\r\nb\xfc\rc\xc3\xa4\nd") << QString("aß“\r\nbü\rcä\nd") << true << false << false;
        QTest::newRow("cut-off sequence before a whole one") << QByteArray("\xe2\x82 \xe2\x82\xac") << QString("â‚ €") << false << false << false;
        // The mark says UTF-8: a pair led by C9 or D6 is then its character, never a guess at Windows-1252.
        QTest::newRow("UTF-8 mark before a pair led by C9") << QByteArray("\xef\xbb\xbf" "Az\xc9\x99rbaycan, \xd7\xa9\xd6\xb8\xd7\x9c\xd7\x95\xd7\x9d") << QString("Azərbaycan, שָלום") << true << false << false;
        QTest::newRow("UTF-8 mark before Windows-1252") << QByteArray("\xef\xbb\xbfM\xfcller") << QString("Müller") << false << false << false;
        QTest::newRow("UTF-8 mark before Windows-1252 and ə") << QByteArray("\xef\xbb\xbfM\xfcller\nH\xc9\x99s\xc9\x99n") << QString("Müller\nHəsən") << false << false << false;
        QTest::newRow("empty") << QByteArray() << QString() << true << false << false;
        // Each defect after a mark is one U+FFFD.
        QTest::newRow("UTF-16LE, last byte cut off") << QByteArray("\xff\xfeM\0\xfc\0l", 7) << QString("Mü\ufffd") << false << false << false;
        QTest::newRow("UTF-16LE, lone surrogate") << QByteArray("\xff\xfeM\0\x00\xd8x\0", 8) << QString("M\ufffdx") << false << false << false;
        QTest::newRow("UTF-16BE, lone low surrogate at the end") << QByteArray("\xfe\xff\0M\xdc\x00", 6) << QString("M\ufffd") << false << false << false;
        QTest::newRow("UTF-32LE, cut off") << QByteArray("\xff\xfe\0\0M\0\0\0\xfc\0", 10) << QString("M\ufffd") << false << false << false;
        QTest::newRow("UTF-32BE, beyond Unicode") << QByteArray("\0\0\xfe\xff\0\x11\0\0\0\0\0M", 12) << QString("\ufffdM") << false << false << false;
        // Without a mark, as Windows tools write it: told by where the NULs stand.
        QTest::newRow("UTF-16LE without mark") << QByteArray("M\0\xfc\0l\0l\0e\0r\0\r\0\n\0\x1e\x20", 18) << QString("Müller\r\n„") << false << false << false;
        QTest::newRow("UTF-16BE without mark") << QByteArray("\0M\0\xfc\0\n\xd8\x3d\xde\x00", 10) << QString("Mü\n😀") << false << false << false;
        QTest::newRow("UTF-16LE Cyrillic and Greek without mark") << utf16le("Встреча Иван 10:00\nΓιώργος\n") << QString("Встреча Иван 10:00\nΓιώργος\n") << false << false << false;
        // Њ is U+040A, Ċ U+010A: a 0A byte that is no line end; Ā is U+0100, a NUL that is no ASCII.
        QTest::newRow("UTF-16LE Serbian without mark") << utf16le("15.01.2031=10:00=Његош\n16.01.2031=10:00=Њујорк\n") << QString("15.01.2031=10:00=Његош\n16.01.2031=10:00=Њујорк\n") << false << false << false;
        QTest::newRow("UTF-16LE Latvian without mark") << utf16le("15.01.2031=10:00=Ābele Ārija\n") << QString("15.01.2031=10:00=Ābele Ārija\n") << false << false << false;
        // Without a mark, a broken unit tells that the reading may be off by a byte: read so, left at start.
        QTest::newRow("UTF-16LE after a stray byte, without mark") << QByteArray("X").append(utf16le("15.01.2031=10:00=Jürgen\n")) << QString("\u58315.01.2031=10:00=Jürgen\n\ufffd") << true << false << false;
        QTest::newRow("UTF-16LE Maltese without mark") << utf16le("15.01.2031=10:00=Ċensu\n") << QString("15.01.2031=10:00=Ċensu\n") << false << false << false;
        QTest::newRow("UTF-16BE Serbian without mark") << kodiert(QStringConverter::Utf16BE, "Његош\nЊујорк\n") << QString("Његош\nЊујорк\n") << false << false << false;
        QTest::newRow("UTF-32LE without mark") << QByteArray("M\0\0\0\xfc\0\0\0\n\0\0\0", 12) << QString("Mü\n") << false << false << false;
        QTest::newRow("UTF-32LE Serbian without mark") << kodiert(QStringConverter::Utf32LE, "Његош\nЊујорк\n") << QString("Његош\nЊујорк\n") << false << false << false;
        QTest::newRow("UTF-32BE without mark") << QByteArray("\0\0\0M\0\0\0\xfc", 8) << QString("Mü") << false << false << false;
        QTest::newRow("UTF-32LE with emoji") << QByteArray("\xff\xfe\0\0\x00\xf6\x01\0\x01\xf6\x01\0\x02\xf6\x01\0", 16) << QString("😀😁😂") << false << false << false;
        QTest::newRow("UTF-32BE with emoji, without mark") << QByteArray("\0\0\0M\0\x01\xf6\x00\0\0\0\n", 12) << QString("M😀\n") << false << false << false;
        QTest::newRow("UTF-16LE a line a letter, without mark") << QByteArray("a\0\n\0b\0\n\0", 8) << QString("a\nb\n") << false << false << false;
        // UTF-16 text whose UTF-8 holds only pairs led by C9 or D6 gets the mark, so it reads back.
        QTest::newRow("UTF-16LE with Hebrew points, without mark") << utf16le("15.01.2031=10:00=Termin mit שָׁלוֹם\n") << QString("15.01.2031=10:00=Termin mit שָׁלוֹם\n") << false << false << false;
        QTest::newRow("UTF-16LE with Ə, with mark") << QByteArray("\xff\xfe").append(utf16le("Anruf Əliyev, Azərbaycan\n")) << QString("Anruf Əliyev, Azərbaycan\n") << false << false << false;
        QTest::newRow("UTF-16LE with Gəncə, with mark") << QByteArray("\xff\xfe").append(utf16le("15.01.2031=10:00=Gəncə\n")) << QString("15.01.2031=10:00=Gəncə\n") << false << true << false;
        QTest::newRow("UTF-16LE with Armenian, without mark") << utf16le("15.01.2031=10:00=Երևան և\n") << QString("15.01.2031=10:00=Երևան և\n") << false << false << false;
        QTest::newRow("UTF-16LE with Hebrew points only, with mark") << QByteArray("\xff\xfe").append(utf16le("\u05b8\u05b9 Test\n")) << QString("\u05b8\u05b9 Test\n") << false << true << false;
        // NULs are never text; where they stand unexplained the file is no sure thing and stays.
        QTest::newRow("UTF-16LE with NUL characters") << QByteArray("\xff\xfeM\0\0\0\xfc\0\0\0", 10) << QString("Mü") << true << false << false;
        QTest::newRow("UTF-16LE without mark, one zero unit") << utf16le("15.01.2031=10:00=Grüße an Jürgen\n").append(2, '\0') << QString("15.01.2031=10:00=Grüße an Jürgen\n") << true << false << false;
        QTest::newRow("UTF-8 with a NUL tail, odd") << QByteArray("15.01.2031=M\xc3\xbcller\n").append(1001, '\0') << QString("15.01.2031=Müller\n") << true << false << false;
        QTest::newRow("UTF-8 with a NUL tail, even") << QByteArray("15.01.2031=M\xc3\xbcller\n").append(1000, '\0') << QString("15.01.2031=Müller\n") << true << false << false;
        QTest::newRow("Cyrillic UTF-8 with a NUL tail") << QString("Иван\n").toUtf8().append(7, '\0') << QString("Иван\n") << true << false << false;
        QTest::newRow("contacts with a NUL tail") << QByteArray("Alpha,Anna,A,1,X,S,0,0,a@b\n").append(8, '\0') << QString("Alpha,Anna,A,1,X,S,0,0,a@b\n") << true << false << false;
        QTest::newRow("Windows-1252 with a NUL tail") << QByteArray("M\xfcller\n").append(6, '\0') << QString("Müller\n") << true << false << false;
        // A pasted text with NULs in one line of a UTF-8 file: the file is no UTF-16 for it.
        QTest::newRow("x NUL line after UTF-8 lines") << QByteArray("16.12.2031=10:00=Zahnarzt\n17.12.2031=11:00=M\xc3\xbcller anrufen\n20.06.2031=04:00=").append(QByteArray("x\0", 2).repeated(60)).append('\n') << QString("16.12.2031=10:00=Zahnarzt\n17.12.2031=11:00=Müller anrufen\n20.06.2031=04:00=%1\n").arg(QString(60, u'x')) << true << false << false;
        QTest::newRow("x NUL line after a UTF-8 line, shifted") << QByteArray("1.12.2031=10:00=Zahnarzt\n20.6.2031=04:00=").append(QByteArray("x\0", 2).repeated(60)).append('\n') << QString("1.12.2031=10:00=Zahnarzt\n20.6.2031=04:00=%1\n").arg(QString(60, u'x')) << true << false << false;
        QTest::newRow("long x NUL line, the only one") << QByteArray("20.06.2031=04:00=").append(QByteArray("x\0", 2).repeated(1000)).append('\n') << QString("20.06.2031=04:00=%1\n").arg(QString(1000, u'x')) << true << false << false;
        // Byte by byte, every valid UTF-8 sequence is its character but a pair led by C9, D6, DC or DF:
        // a UTF-8 file extended by a Windows-1252 line reads right in every other script.
        QTest::newRow("Romanian and Ukrainian UTF-8 beside a Windows-1252 line") << QString("14.12.2026=09:00=Ștefan Țurcanu Iași\n14.12.2026=10:00=Ґанна Коваль\n").toUtf8().append("14.12.2026=12:00=J\xfcrgen\n") << QString("14.12.2026=09:00=Ștefan Țurcanu Iași\n14.12.2026=10:00=Ґанна Коваль\n14.12.2026=12:00=Jürgen\n") << false << false << false;
        QTest::newRow("Kazakh, Persian and decomposed UTF-8 beside a Windows-1252 line") << QString("Қазақ Өскемен\nیزد\nMu\u0308ller\n").toUtf8().append("J\xfcrgen\n") << QString("Қазақ Өскемен\nیزد\nMu\u0308ller\nJürgen\n") << false << false << false;
        // What that costs: a Windows-1252 capital before a sign in 80-BF, as "Ú»", is one UTF-8 letter.
        QTest::newRow("Windows-1252 capital before a sign reads as UTF-8") << QByteArray("\xd1" "AND\xda\xbb") << QString("ÑAND\u06bb") << false << false << false;
        // The four pairs stay Windows-1252 beside a stray byte; that reading is a guess, the start leaves it.
        QTest::newRow("pair led by C9 beside a Windows-1252 byte") << QByteArray("CAF\xc9\x85 J\xfcrgen") << QString("CAFÉ… Jürgen") << true << false << false;
        QTest::newRow("pair led by D6 beside a Windows-1252 byte") << QByteArray("K\xd6\x84 J\xfcrgen") << QString("KÖ„ Jürgen") << true << false << false;
        QTest::newRow("pair led by DC beside a Windows-1252 byte") << QByteArray("GR\xdc\x93 J\xfcrgen") << QString("GRÜ“ Jürgen") << true << false << false;
        QTest::newRow("Maß“ in Windows-1252 stays at start") << QByteArray("Ma\xdf\x93 halten\nJ\xfcrgen\n") << QString("Maß“ halten\nJürgen\n") << true << false << false;
        QTest::newRow("ə beside a Windows-1252 line stays at start") << QString("Həsən\n").toUtf8().append("J\xfcrgen\n") << QString("HÉ™sÉ™n\nJürgen\n") << true << false << false;
        // After a UTF-8 mark every valid sequence is UTF-8, the four pairs too; only stray bytes are not.
        QTest::newRow("UTF-8 mark, Həsən, then a Windows-1252 line") << QByteArray("\xef\xbb\xbf").append(QString("15.01.2031=10:00=Həsən\n").toUtf8()).append("16.01.2031=10:00=J\xfcrgen\n") << QString("15.01.2031=10:00=Həsən\n16.01.2031=10:00=Jürgen\n") << false << false << false;
        QTest::newRow("UTF-8 mark before the four pairs and a stray byte") << QByteArray("\xef\xbb\xbf\xc9\x99 \xd6\xb8 \xdc\x93 \xdf\x93 \xfc") << QString("ə \u05b8 \u0713 \u07d3 ü") << false << false << false;
        // UTF-16 and UTF-32 without a mark in every script, told by where their NULs stand.
        QTest::newRow("UTF-16LE Chinese contacts without mark") << utf16le(",李,明,,北京,,,,\n,Jürgen,Müller,,Köln,,,,\n") << QString(",李,明,,北京,,,,\n,Jürgen,Müller,,Köln,,,,\n") << false << false << false;
        QTest::newRow("UTF-16LE Japanese without mark") << utf16le("15.01.2031=10:00=会議 東京\n") << QString("15.01.2031=10:00=会議 東京\n") << false << false << false;
        QTest::newRow("UTF-16LE full stop alone without mark") << utf16le("15.01.2031=10:00=。\n") << QString("15.01.2031=10:00=。\n") << false << false << false;
        QTest::newRow("UTF-16LE Korean without mark") << utf16le("15.01.2031=10:00=서울 회의\n") << QString("15.01.2031=10:00=서울 회의\n") << false << false << false;
        QTest::newRow("UTF-16BE kana without mark") << kodiert(QStringConverter::Utf16BE, "15.01.2031=10:00=ひらがな カタカナ\n") << QString("15.01.2031=10:00=ひらがな カタカナ\n") << false << false << false;
        QTest::newRow("UTF-16LE Chinese lines without ASCII, without mark") << utf16le("今天天气很好。\n我们去公园散步吧。\n") << QString("今天天气很好。\n我们去公园散步吧。\n") << false << false << false;
        QTest::newRow("UTF-16LE Gurmukhi without mark") << utf16le("15.01.2031=10:00=ਪੰਜਾਬ\n") << QString("15.01.2031=10:00=ਪੰਜਾਬ\n") << false << false << false;
        QTest::newRow("UTF-16LE Malayalam without mark") << utf16le("15.01.2031=10:00=മലയാളം\n") << QString("15.01.2031=10:00=മലയാളം\n") << false << false << false;
        QTest::newRow("UTF-16LE Hindi without mark") << utf16le("15.01.2031=10:00=नमस्ते दिल्ली\n") << QString("15.01.2031=10:00=नमस्ते दिल्ली\n") << false << false << false;
        QTest::newRow("UTF-16LE Thai without mark") << utf16le("15.01.2031=10:00=กรุงเทพ\n") << QString("15.01.2031=10:00=กรุงเทพ\n") << false << false << false;
        QTest::newRow("UTF-16LE Greek Extended without mark") << utf16le("15.01.2031=10:00=Ἀθῆναι ὁδός\n") << QString("15.01.2031=10:00=Ἀθῆναι ὁδός\n") << false << false << false;
        // A run of CJK letters whose bytes pass for ASCII text with signs: every other byte in 4E-9F.
        QTest::newRow("UTF-16LE CJK run that passes for ASCII, without mark") << utf16le("04.08.2031=15:00=闍 蠣鑤姛穹嬩彳\n01.07.2031=23:00=璠甚\n") << QString("04.08.2031=15:00=闍 蠣鑤姛穹嬩彳\n01.07.2031=23:00=璠甚\n") << false << false << false;
        QTest::newRow("UTF-16LE a line of Ā without mark") << utf16le("15.01.2031=10:00=Termin\nĀĀĀĀ\n") << QString("15.01.2031=10:00=Termin\nĀĀĀĀ\n") << false << false << false;
        QTest::newRow("UTF-16BE only Ā without mark") << kodiert(QStringConverter::Utf16BE, "ĀĀĀĀ\n") << QString("ĀĀĀĀ\n") << false << false << false;
        QTest::newRow("UTF-32LE Chinese without mark") << kodiert(QStringConverter::Utf32LE, ",李,明,,北京,,,,\n") << QString(",李,明,,北京,,,,\n") << false << false << false;
        QTest::newRow("UTF-32BE Gurmukhi without mark") << kodiert(QStringConverter::Utf32BE, "ਪੰਜਾਬ\n") << QString("ਪੰਜਾਬ\n") << false << false << false;
        // One line whose only NUL is in its line end: UTF-16 where no 8-bit text holds its other bytes (a
        // control byte), but only just, so the start leaves it; else it can't be told from 8-bit text
        // with one NUL, and is told as unreadable rather than shown garbled.
        QTest::newRow("UTF-16LE one CJK line no 8-bit text holds, left at start") << utf16le("李明北京\n") << QString("李明北京\n") << true << false << false;
        QTest::newRow("8-bit line with a control byte and one NUL, left at start") << QByteArray("Hallo\x1bWelt\n\0", 12) << QString("\u6148\u6c6c\u1b6f\u6557\u746c\n") << true << false << false;
        QTest::newRow("UTF-16LE one CJK line that 8-bit text could be: can't tell") << utf16le("東京\n") << QString("qg¬N\n") << true << false << true;
        QTest::newRow("UTF-16BE one CJK line that 8-bit text could be: can't tell") << kodiert(QStringConverter::Utf16BE, "東京\n") << QString("gqN¬\n") << true << false << true;
        QTest::newRow("8-bit line with one NUL after it: can't tell") << QByteArray("Hallo Welt\n\0", 12) << QString("Hallo Welt\n") << true << false << true;
        // 8-bit text with NULs is no UTF-16 for them.
        QTest::newRow("Windows-1252 lines before an x NUL line") << QByteArray("J\xfcrgen\nM\xfcller\n20.06.2031=04:00=").append(QByteArray("x\0", 2).repeated(60)).append('\n') << QString("Jürgen\nMüller\n20.06.2031=04:00=%1\n").arg(QString(60, u'x')) << true << false << false;
        // NULs strewn through 8-bit text, at both places of the units: read as UTF-16 for want of a
        // better reading, but a guess, so the start leaves it as it is.
        QTest::newRow("8-bit text with NULs strewn through it, left at start") << QByteArray("Hallo\0Welt\0und\0alle\0da\0\n", 24) << QString("\u4861\u6C6C\u6F00\u5765\u6C74u\u6E64a\u6C6C\u6500\u6461\n") << true << false << false;
        QTest::newRow("odd length, ending in a line end") << QByteArray("M\0\xfc\0\n", 5) << QString("Mü\n") << true << false << false;
        // clang-format on
    }
    void decoderReadsEachFileAsWhatItIs() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, bleibt);
        QFETCH(bool, marke);
        QFETCH(bool, unklar);
        QCOMPARE(privat::BytesAlsText(bytes), text);
        QCOMPARE(privat::KodierungUnklar(bytes), unklar);
        const QByteArray utf8 = (marke ? QByteArray("\xef\xbb\xbf") : QByteArray()) + text.toUtf8();

        // The start-up repair, and a second start after it.
        TempBase base;
        base.write("termine.txt", bytes);
        const privat::Dateiinhalt gelesen = privat::DateiLesen(base.file("termine.txt"));
        QCOMPARE(gelesen.status, unklar ? privat::Lesbarkeit::Unlesbar : privat::Lesbarkeit::Gelesen);
        if (unklar)
            QCOMPARE(
                gelesen.grund,
                "Ihre Kodierung ist nicht eindeutig: UTF-16 ohne Kennung oder 8-Bit-Text mit einem NUL-Byte");
        QVERIFY(privat::DateiANSI2UTF8(base.file("termine.txt")));
        const QByteArray repariert = base.read("termine.txt");
        QCOMPARE(repariert, bleibt ? bytes : utf8);
        QCOMPARE(privat::BytesAlsText(repariert), text);
        QVERIFY(privat::DateiANSI2UTF8(base.file("termine.txt")));
        QCOMPARE(base.read("termine.txt"), repariert);

        // What each writer makes of the text reads back as it, and no start changes it.
        QVERIFY(privat::String2Datei(base.file("text.txt"), text, false));
        QCOMPARE(base.read("text.txt"), utf8);
        QVERIFY(privat::StringArray2Datei(base.file("zeilen.txt"), 0, privat::Zeilen(text)));
        QStringList zeilen;
        QCOMPARE(privat::Datei2StringArray(base.file("zeilen.txt"), zeilen).status,
                 privat::Lesbarkeit::Gelesen);
        QCOMPARE(zeilen, privat::Zeilen(text));
        for (const char* datei : {"text.txt", "zeilen.txt"}) {
            const QByteArray geschrieben = base.read(datei);
            QVERIFY(privat::DateiANSI2UTF8(base.file(datei)));
            QCOMPARE(base.read(datei), geschrieben);
        }
    }

    // A line appended to a file leaves every line before it reading as it did: where the new UTF-8
    // bytes would change how the file is read, the file is written whole, in UTF-8.
    void appendKeepsHowTheFileReads_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("ə after ASCII") << QByteArray("15.01.2031=10:00=Anruf\n") << QString("16.01.2031=10:00=Həsən");
        QTest::newRow("ə after a mark") << QByteArray("\xef\xbb\xbf" "Az\xc9\x99rbaycan\n") << QString("Gəncə");
        QTest::newRow("ə after Windows-1252") << QByteArray("J\xfcrgen\n") << QString("Həsən");
        QTest::newRow("ü after Windows-1252") << QByteArray("J\xfcrgen\n") << QString("Müller");
        QTest::newRow("a line after UTF-16") << QByteArray("\xff\xfe").append(utf16le("Gəncə\n")) << QString("Müller");
        QTest::newRow("into a missing file") << QByteArray() << QString("Həsən");
        // clang-format on
    }
    void appendKeepsHowTheFileReads() {
        QFETCH(QByteArray, vorher);
        QFETCH(QString, zeile);
        TempBase base;
        if (!vorher.isEmpty()) base.write("termine.txt", vorher);
        QVERIFY(privat::String2DateiAdd(base.file("termine.txt"), zeile));
        QStringList zeilen;
        QCOMPARE(privat::Datei2StringArray(base.file("termine.txt"), zeilen).status,
                 privat::Lesbarkeit::Gelesen);
        QCOMPARE(zeilen, privat::Zeilen(privat::BytesAlsText(vorher)) << zeile);
    }

    void fileBeyondTheSizeLimitIsUnreadable() {
        TempBase base;
        base.write("termine.txt", "");
        QVERIFY(QFile::resize(base.file("termine.txt"), privat::kGroessteDatei + 1));
        QStringList zeilen{"alt"};
        const privat::Lesung lesung = privat::Datei2StringArray(base.file("termine.txt"), zeilen);
        QCOMPARE(lesung.status, privat::Lesbarkeit::Unlesbar);
        QVERIFY2(lesung.grund.contains("256 MiB"), qPrintable(lesung.grund));
        QVERIFY(zeilen.isEmpty());
        QVERIFY(privat::DateiANSI2UTF8(base.file("termine.txt")));
        QCOMPARE(QFileInfo(base.file("termine.txt")).size(), privat::kGroessteDatei + 1);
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
