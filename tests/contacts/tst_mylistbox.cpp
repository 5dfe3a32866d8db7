// The striped list box on its own: colours by row, row height on opening, list file, Add.

#include "contacts/myListBox.h"
#include "tests/support/Fakes.h"

#include <QtTest>

using namespace testsupport;

class TestMyListBox : public QObject {
    Q_OBJECT
    static QColor pixel(myListBox& l, int row) {
        const QImage img = l.viewport()->grab().toImage();
        return img.pixelColor(l.viewport()->width() - 3, row * l.rowHeight(0) + l.rowHeight(0) / 2);
    }
    // Collects the text in column 0 of every row, from top to bottom.
    static QStringList rows(const myListBox& l) {
        QStringList r;
        for (int i = 0; i < l.rowCount(); ++i)
            r.append(l.cellText(i, 0));
        return r;
    }

private slots:
    // With stripes on, row 0 takes AlternateRowColor and row 1 PrimaryRowColor, and the pattern
    // goes on below the only real row, through empty space. With stripes off, every row is the
    // primary colour.
    void stripes_data() {
        // clang-format off
        QTest::addColumn<bool>("an");
        QTest::addColumn<QColor>("zeile0");
        QTest::addColumn<QColor>("zeile1");
        QTest::newRow("stripes on") << true << QColor(0xED, 0xF3, 0xFE) << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("stripes off") << false << QColor(0xFF, 0xFF, 0xFF) << QColor(0xFF, 0xFF, 0xFF);
        // clang-format on
    }
    void stripes() {
        QFETCH(bool, an);
        QFETCH(QColor, zeile0);
        QFETCH(QColor, zeile1);
        myListBox l;
        l.resize(200, 200);
        l.AlternateHighlight = an;
        l.PrimaryRowColor = QColor(0xFF, 0xFF, 0xFF);
        l.AlternateRowColor = QColor(0xED, 0xF3, 0xFE);
        l.addRow(QStringLiteral("a"));
        l.show();
        QCOMPARE(pixel(l, 0), zeile0);
        QCOMPARE(pixel(l, 1), zeile1); // below the last row
        QCOMPARE(pixel(l, 2), zeile0);
    }

    // A fresh box has a Zeilenhoehe of 16, both colours black and stripes off. Event_Opening
    // applies the height, so a row added afterwards is 16 pixels high.
    void defaultsAreBlackAndSixteenHigh() {
        myListBox l;
        QCOMPARE(l.Zeilenhoehe, 16);
        QCOMPARE(l.PrimaryRowColor, QColor(0, 0, 0));
        QCOMPARE(l.AlternateRowColor, QColor(0, 0, 0));
        QVERIFY(!l.AlternateHighlight);
        l.Event_Opening();
        l.addRow(QStringLiteral("a"));
        QCOMPARE(l.rowHeight(0), 16);
    }

    // Liste2Datei writes each row followed by LF in Windows-1252, the empty row as a bare LF.
    // Datei2Liste replaces the rows already there, so "alt" is gone and the box read back equals
    // the one written.
    void listFileRoundTripsInWindows1252() {
        TempBase base;
        myListBox l;
        for (const QString& t : {QStringLiteral("Bäcker"), QString(), QStringLiteral("Straße €")})
            l.addRow(t);
        QVERIFY(l.Liste2Datei(base.file("liste.txt")));
        QCOMPARE(base.read("liste.txt"), QByteArray("B\xe4"
                                                    "cker\n\nStra\xdf"
                                                    "e \x80\n"));
        myListBox m;
        m.addRow(QStringLiteral("alt"));
        m.Datei2Liste(base.file("liste.txt"));
        QCOMPARE(rows(m), rows(l));
    }

    // Both rows must give the same three rows: CR LF and a lone CR both end a line, an empty line
    // is a row, and a last line without a line end is still read.
    void listFileLineEnds_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("datei");
        QTest::newRow("CR LF, none at the end") << QByteArray("B\xe4" "cker\r\n\r\nletzte");
        QTest::newRow("lone CR") << QByteArray("B\xe4" "cker\r\rletzte\r");
        // clang-format on
    }
    void listFileLineEnds() {
        QFETCH(QByteArray, datei);
        TempBase base;
        base.write("liste.txt", datei);
        myListBox l;
        l.Datei2Liste(base.file("liste.txt"));
        QCOMPARE(rows(l), (QStringList{QStringLiteral("Bäcker"), QString(), QStringLiteral("letzte")}));
    }

    // Every line of the file is a row, an empty one too (what Liste2Datei writes for one empty row);
    // only the last line end starts none.
    void listFileLinesBecomeRows_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one empty line") << QByteArray("\n") << QStringList{QString()};
        QTest::newRow("one empty line, CR LF") << QByteArray("\r\n") << QStringList{QString()};
        QTest::newRow("two empty lines") << QByteArray("\n\n") << QStringList{QString(), QString()};
    }
    void listFileLinesBecomeRows() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        TempBase base;
        base.write("liste.txt", file);
        myListBox l;
        l.addRow(QStringLiteral("alt"));
        l.Datei2Liste(base.file("liste.txt"));
        QCOMPARE(rows(l), expected);
    }

    // Writing an empty box truncates an existing file to zero bytes and reports success. Reading a
    // missing file leaves the rows as they are, while reading the empty file clears them all.
    void emptyListAndMissingFile() {
        TempBase base;
        myListBox l;
        base.write("liste.txt", "old\n");
        QVERIFY(l.Liste2Datei(base.file("liste.txt")));
        QCOMPARE(base.read("liste.txt"), QByteArray());
        l.addRow(QStringLiteral("bleibt"));
        l.Datei2Liste(base.file("fehlt.txt"));
        QCOMPARE(rows(l), QStringList{"bleibt"});
        l.Datei2Liste(base.file("liste.txt"));
        QCOMPARE(l.rowCount(), 0);
    }

    // Add skips a text that is already present, matched with case, as EintragVorhanden shows for
    // "B". Clear removes every row.
    void addSkipsAnExistingText() {
        myListBox l;
        l.Add(QStringLiteral("a"));
        l.Add(QStringLiteral("b"));
        l.Add(QStringLiteral("a"));
        QCOMPARE(rows(l), (QStringList{"a", "b"}));
        QVERIFY(l.EintragVorhanden(QStringLiteral("b")));
        QVERIFY(!l.EintragVorhanden(QStringLiteral("B")));
        l.Clear();
        QVERIFY(!l.EintragVorhanden(QStringLiteral("a")));
    }
};

QTEST_MAIN(TestMyListBox)
#include "tst_mylistbox.moc"
