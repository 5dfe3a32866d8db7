// The two data files at start-up: read as what they are, converted to UTF-8, and a conversion that
// fails is told and costs no character later.
#include "app/Window1.h"
#include "appointments/Terminkalender.h"
#include "contacts/Kontakte.h"
#include "contacts/myListBox.h"
#include "notes/Karteikasten.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"
#include "util/privat.h"

#include <QStringEncoder>
#include <QtTest>

using namespace testsupport;

namespace {
const QDateTime kJetzt(QDate(2025, 12, 10), QTime(14, 30, 45));

bool istTermine(const QString& datei) {
    return datei == QLatin1String("termine.txt");
}

// n lines of the file, each with eight characters outside ASCII.
QStringList zeilen(const QString& datei, int n) {
    QStringList z;
    for (int i = 0; i < n; ++i) {
        const QString nr = QString::number(i).rightJustified(4, u'0');
        z << (istTermine(datei) ? QStringLiteral("11.12.2025=10:00=Grüße %1 äöü ÄÖÜ €").arg(nr)
                                : QStringLiteral("Müller %1 ÄÖÜ,Jürgen,Weiß,,Köln,,,,").arg(nr));
    }
    return z;
}

QString zeilentext(const QString& datei, const QString& zeile) {
    return istTermine(datei) ? Terminkalender::Zeilentext(zeile) : Kontakte::Zeilentext(zeile);
}

QString ersteZeile(Window1* w, const QString& datei) {
    return istTermine(datei) ? w->ListBox2->cellText(0, 0) : w->myListBox1->cellText(0, 0);
}

// Adds one record the way the user does; answers the line the file must then hold for it.
QString hinzufuegen(Window1* w, const QString& datei) {
    if (istTermine(datei)) {
        w->Label4->setText("12.12.2025");
        w->PopupMenu2->setSelectedRow(0);
        w->TextField3->setText(QStringLiteral("Übergabe"));
        QTest::mouseClick(w->Button5, Qt::LeftButton);
        return QStringLiteral("12.12.2025=04:00=Übergabe");
    }
    w->TextField6->setText(QStringLiteral("Zöllner"));
    QTest::mouseClick(w->Button12, Qt::LeftButton);
    return QStringLiteral("Zöllner,,,,,,,,");
}

// The one note of the category "Privat", opened the way the user does.
void notizOeffnen(Window1* w) {
    w->switchPage(Window1::NotesPage);
    w->PopupMenu1->setSelectedRow(w->PopupMenu1->findText("Privat"));
    QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {},
                      w->ListBox1->visualItemRect(w->ListBox1->item(0, 0)).center());
}

QByteArray alsDatei(const QStringList& z, QStringConverter::Encoding kodierung) {
    QStringEncoder encoder(kodierung, QStringConverter::Flag::WriteBom);
    return encoder(z.join(u'\n') + u'\n');
}
} // namespace

Q_DECLARE_METATYPE(QStringConverter::Encoding)

class TestDatendateien : public QObject {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private slots:
    void unicodeFileIsListedAndConvertedAtStart_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringConverter::Encoding>("kodierung");
        QTest::newRow("termine.txt UTF-16LE") << "termine.txt" << QStringConverter::Utf16LE;
        QTest::newRow("termine.txt UTF-32BE") << "termine.txt" << QStringConverter::Utf32BE;
        QTest::newRow("Kontaktdaten.dat UTF-16BE") << "Kontaktdaten.dat" << QStringConverter::Utf16BE;
        QTest::newRow("Kontaktdaten.dat UTF-32LE") << "Kontaktdaten.dat" << QStringConverter::Utf32LE;
        // clang-format on
    }
    void unicodeFileIsListedAndConvertedAtStart() {
        QFETCH(QString, datei);
        QFETCH(QStringConverter::Encoding, kodierung);
        WindowFixture fx;
        const QStringList z = zeilen(datei, 3);
        fx.base.write(datei, alsDatei(z, kodierung));
        Window1* w = fx.open();
        QVERIFY(fx.messages.texts.isEmpty());
        QCOMPARE(ersteZeile(w, datei), zeilentext(datei, z.at(0)));
        QCOMPARE(fx.base.read(datei), (z.join(u'\n') + u'\n').toUtf8());
    }

    // UTF-8 with one line from a Windows-1252 file: the start-up repair keeps each UTF-8 umlaut and
    // converts each stray byte, so both show right, on screen and on disk, and a second start changes
    // nothing.
    void mixedFileKeepsBothKindsOfUmlaut_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::newRow("termine.txt") << "termine.txt";
        QTest::newRow("Kontaktdaten.dat") << "Kontaktdaten.dat";
        // clang-format on
    }
    void mixedFileKeepsBothKindsOfUmlaut() {
        QFETCH(QString, datei);
        WindowFixture fx;
        fx.fixClock(kJetzt);
        const QStringList z = istTermine(datei)
                                  ? QStringList{"15.01.2030=10:00=Müller", "16.01.2030=10:00=Jürgen"}
                                  : QStringList{"Jürgen,,,,,,,,", "Müller,,,,,,,,"};
        fx.base.write(datei, z.at(0).toUtf8() + '\n' + privat::String2Ansi(z.at(1)) + '\n');
        const QByteArray utf8 = (z.join(u'\n') + u'\n').toUtf8();
        for (int start = 0; start < 2; ++start) {
            Window1* w = start == 0 ? fx.open() : fx.restart();
            QVERIFY(fx.messages.texts.isEmpty());
            const platform::ListBox* liste =
                istTermine(datei) ? w->ListBox2 : static_cast<platform::ListBox*>(w->myListBox1);
            QCOMPARE(liste->rowCount(), 2);
            QCOMPARE(liste->cellText(0, 0), zeilentext(datei, z.at(0)));
            QCOMPARE(liste->cellText(1, 0), zeilentext(datei, z.at(1)));
            QCOMPARE(fx.base.read(datei), utf8);
        }
    }

    // Files from elsewhere: a UTF-8 file extended by a Windows-1252 line, and UTF-16 without a mark in
    // Chinese or Japanese. The start shows every script right and writes that reading, the user's next
    // add keeps it, and no later start changes a byte.
    void fileFromElsewhereKeepsEveryScript_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QStringList>("datensaetze");
        QTest::addColumn<QStringList>("danach"); // after one more was added, as the page keeps them
        QTest::newRow("termine.txt, UTF-8 with a Windows-1252 line") << "termine.txt" << QString("14.12.2026=09:00=Ștefan Țurcanu Iași\n14.12.2026=10:00=Ґанна Коваль\n").toUtf8().append("14.12.2026=12:00=J\xfcrgen\n") << QStringList{"14.12.2026=09:00=Ștefan Țurcanu Iași", "14.12.2026=10:00=Ґанна Коваль", "14.12.2026=12:00=Jürgen"} << QStringList{"12.12.2025=04:00=Übergabe", "14.12.2026=09:00=Ștefan Țurcanu Iași", "14.12.2026=10:00=Ґанна Коваль", "14.12.2026=12:00=Jürgen"};
        QTest::newRow("Kontaktdaten.dat, UTF-16LE Chinese without mark") << "Kontaktdaten.dat" << QByteArray(QStringEncoder(QStringConverter::Utf16LE)(QString(",李,明,,北京,,,,\n,Jürgen,Müller,,Köln,,,,\n"))) << QStringList{",李,明,,北京,,,,", ",Jürgen,Müller,,Köln,,,,"} << QStringList{",Jürgen,Müller,,Köln,,,,", ",李,明,,北京,,,,", "Zöllner,,,,,,,,"};
        QTest::newRow("termine.txt, UTF-16LE Japanese without mark") << "termine.txt" << QByteArray(QStringEncoder(QStringConverter::Utf16LE)(QString("15.01.2031=10:00=会議 東京\n"))) << QStringList{"15.01.2031=10:00=会議 東京"} << QStringList{"12.12.2025=04:00=Übergabe", "15.01.2031=10:00=会議 東京"};
        // clang-format on
    }
    void fileFromElsewhereKeepsEveryScript() {
        QFETCH(QString, datei);
        QFETCH(QByteArray, vorher);
        QFETCH(QStringList, datensaetze);
        QFETCH(QStringList, danach);
        WindowFixture fx;
        fx.fixClock(kJetzt);
        fx.base.write(datei, vorher);
        Window1* w = fx.open();
        const auto gelesen = [&] {
            return istTermine(datei) ? Terminkalender::Termine : Kontakte::Kontakt.mid(1);
        };
        const auto gezeigt = [&](Window1* fenster, const QStringList& soll) {
            const platform::ListBox* liste =
                istTermine(datei) ? fenster->ListBox2 : static_cast<platform::ListBox*>(fenster->myListBox1);
            QCOMPARE(liste->rowCount(), soll.size());
            for (int i = 0; i < soll.size(); ++i)
                QCOMPARE(liste->cellText(i, 0), zeilentext(datei, soll.at(i)));
        };
        QVERIFY(fx.messages.texts.isEmpty());
        QCOMPARE(gelesen(), datensaetze);
        gezeigt(w, datensaetze);
        QCOMPARE(fx.base.read(datei), (datensaetze.join(u'\n') + u'\n').toUtf8());

        w->switchPage(istTermine(datei) ? Window1::AppointmentsPage : Window1::ContactsPage);
        (void)hinzufuegen(w, datei);
        QVERIFY(fx.messages.texts.isEmpty());
        QCOMPARE(gelesen(), danach);
        const QByteArray utf8 = (danach.join(u'\n') + u'\n').toUtf8();
        QCOMPARE(fx.base.read(datei), utf8);
        for (int start = 0; start < 2; ++start) {
            w = fx.restart();
            QVERIFY(fx.messages.texts.isEmpty());
            QCOMPARE(gelesen(), danach);
            gezeigt(w, danach);
            QCOMPARE(fx.base.read(datei), utf8);
        }
    }

    // One line of UTF-16 without a mark whose only NUL is in its line end reads as well as 8-bit text
    // with one NUL: each file holding it is told with its path and stays as it is, whatever the user
    // does, instead of showing a reading his next save would write.
    void fileThatCanBeReadTwoWaysIsToldAndNeverWritten() {
        WindowFixture fx;
        fx.fixClock(kJetzt);
        const QByteArray zweideutig = QStringEncoder(QStringConverter::Utf16LE)(QStringLiteral("東京\n"));
        for (const char* datei : {"termine.txt", "Kontaktdaten.dat", "Karteikasten/Privat/Notiz.kkt"})
            fx.base.write(datei, zweideutig);
        const QString grund = QStringLiteral(
            "Ihre Kodierung ist nicht eindeutig: UTF-16 ohne Kennung oder 8-Bit-Text mit einem NUL-Byte");
        const QString termine = privat::MeldungUnlesbar(fx.base.file("termine.txt"), grund);
        const QString kontakte = privat::MeldungUnlesbar(fx.base.file("Kontaktdaten.dat"), grund);
        Window1* w = fx.open();
        QCOMPARE(fx.messages.texts, (QStringList{termine, kontakte}));
        QCOMPARE(w->ListBox2->rowCount(), 0);
        QCOMPARE(w->myListBox1->rowCount(), 0);

        w->switchPage(Window1::AppointmentsPage);
        (void)hinzufuegen(w, "termine.txt");
        w->switchPage(Window1::ContactsPage);
        (void)hinzufuegen(w, "Kontaktdaten.dat");
        QCOMPARE(fx.messages.texts, (QStringList{termine, kontakte, termine, kontakte}));

        notizOeffnen(w);
        const QString notiz = fx.base.file("Karteikasten/Privat/Notiz.kkt");
        QCOMPARE(fx.messages.texts.last(), QStringLiteral("Die Notiz konnte nicht gelesen werden:\n") +
                                               notiz + QStringLiteral("\nGrund: ") + grund);
        QCOMPARE(Karteikasten::GezeigterPfad(), QString());
        QVERIFY(w->TextArea1->isReadOnly());
        w->TextArea1->setFocus();
        QTest::keyClicks(w->TextArea1, "eigener Text");
        QTest::mouseClick(w->TextField2, Qt::LeftButton); // leaving the editor would save an open note
        QCOMPARE(fx.messages.texts.size(), 5);
        for (const char* datei : {"termine.txt", "Kontaktdaten.dat", "Karteikasten/Privat/Notiz.kkt"})
            QCOMPARE(fx.base.read(datei), zweideutig);
    }

    // What the user types is what he finds at every later start: an appointment, a contact and a note
    // in scripts whose UTF-8 may hold only pairs led by C9 or D6, saved by the program and read back by
    // it twice, no start changing a byte. Contacts already in the file keep their letters too.
    void typedTextReadsBackAfterEveryStart_data() {
        // clang-format off
        QTest::addColumn<QString>("termin");
        QTest::addColumn<QStringList>("kontakt"); // Vorname, Nachname, Ort, Straße
        QTest::addColumn<QString>("notiz");
        QTest::addColumn<QByteArray>("kontakteVorher");
        QTest::newRow("Azerbaijani") << QString("Həsən Məmmədov, Gəncə") << QStringList{"Həsən", "Məmmədov", "Gəncə", "Nərimanov 5"} << QString("Həsən Məmmədov") << QByteArray();
        QTest::newRow("Azerbaijani beside Romanian and Ukrainian") << QString("Gəncə") << QStringList{"Həsən", "Məmmədov", "Gəncə", "Nərimanov 5"} << QString("Həsən\nMəmmədov") << QString(",Ștefan,Țurcanu,,Iași,,,,\n,Ґанна,Коваль,,Київ,,,,\n").toUtf8();
        QTest::newRow("Armenian") << QString("Երևան, Արամ Սարգսյան") << QStringList{"Արամ", "Սարգսյան", "Երևան", "Աբովյան 1"} << QString("րցւփքօֆև") << QByteArray();
        QTest::newRow("pointed Hebrew") << QString("שָׁלוֹם בְּרֵאשִׁית") << QStringList{"שָׁלוֹם", "בְּרֵאשִׁית", "יְרוּשָׁלַיִם", ""} << QString("\u05b8\u05b9\u05bc") << QByteArray();
        QTest::newRow("IPA") << QString("fəˈnɛtɪk") << QStringList{"ɛ", "ɪ", "ə", "ʃ"} << QString("ɐ ɑ ɒ ɓ") << QByteArray();
        // clang-format on
    }
    void typedTextReadsBackAfterEveryStart() {
        QFETCH(QString, termin);
        QFETCH(QStringList, kontakt);
        QFETCH(QString, notiz);
        QFETCH(QByteArray, kontakteVorher);
        WindowFixture fx;
        fx.fixClock(kJetzt);
        if (!kontakteVorher.isEmpty()) fx.base.write("Kontaktdaten.dat", kontakteVorher);
        fx.base.write("Karteikasten/Privat/Notiz.kkt", "");
        Window1* w = fx.open();

        w->switchPage(Window1::AppointmentsPage);
        w->Label4->setText("12.12.2025");
        w->PopupMenu2->setSelectedRow(0);
        w->TextField3->setText(termin);
        QTest::mouseClick(w->Button5, Qt::LeftButton);

        w->switchPage(Window1::ContactsPage);
        w->TextField7->setText(kontakt.at(0));
        w->TextField8->setText(kontakt.at(1));
        w->TextField10->setText(kontakt.at(2));
        w->TextField11->setText(kontakt.at(3));
        QTest::mouseClick(w->Button12, Qt::LeftButton);

        notizOeffnen(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(w->TextArea1->hasFocus());
        w->TextArea1->insertPlainText(notiz);
        QTest::mouseClick(w->TextField2, Qt::LeftButton); // leaving the editor saves the note
        QCOMPARE(fx.messages.texts, QStringList());

        const QString terminZeile = QStringLiteral("12.12.2025=04:00=") + termin;
        const QString kontaktZeile = QStringLiteral(",%1,%2,,%3,%4,,,")
                                         .arg(kontakt.at(0), kontakt.at(1), kontakt.at(2), kontakt.at(3));
        QStringList kontakte = privat::Zeilen(QString::fromUtf8(kontakteVorher)) << kontaktZeile;
        kontakte.sort(); // as the address book keeps them
        const QByteArray termine = fx.base.read("termine.txt");
        const QByteArray kontaktdaten = fx.base.read("Kontaktdaten.dat");
        const QByteArray notizdatei = fx.base.read("Karteikasten/Privat/Notiz.kkt");
        QCOMPARE(privat::BytesAlsText(termine), terminZeile + u'\n');
        QCOMPARE(privat::BytesAlsText(kontaktdaten), kontakte.join(u'\n') + u'\n');
        QCOMPARE(privat::BytesAlsText(notizdatei), notiz);

        for (int start = 0; start < 2; ++start) {
            w = fx.restart();
            QCOMPARE(fx.messages.texts, QStringList());
            QCOMPARE(w->ListBox2->rowCount(), 1);
            QCOMPARE(w->ListBox2->cellText(0, 0), Terminkalender::Zeilentext(terminZeile));
            QCOMPARE(Terminkalender::Termine, QStringList{terminZeile});
            QCOMPARE(Kontakte::Kontakt.mid(1), kontakte);
            QCOMPARE(w->myListBox1->rowCount(), kontakte.size());
            for (int i = 0; i < kontakte.size(); ++i)
                QCOMPARE(w->myListBox1->cellText(i, 0), Kontakte::Zeilentext(kontakte.at(i)));
            notizOeffnen(w);
            QCOMPARE(w->TextArea1->toPlainText(), notiz);
            QTest::mouseClick(w->TextField2, Qt::LeftButton);
            QCOMPARE(fx.base.read("termine.txt"), termine);
            QCOMPARE(fx.base.read("Kontaktdaten.dat"), kontaktdaten);
            QCOMPARE(fx.base.read("Karteikasten/Privat/Notiz.kkt"), notizdatei);
        }
    }

    // A file that reads right keeps reading right after the program's own first save: the mark is
    // kept where the text needs it, and UTF-16 becomes UTF-8 with the mark.
    void fileThatReadsRightStillDoesAfterAnAdd_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("UTF-8 with a mark") << QByteArray("\xef\xbb\xbf").append(QString("15.01.2031=10:00=Azərbaycan\n").toUtf8()) << QString("15.01.2031=10:00=Azərbaycan");
        QTest::newRow("UTF-16LE with a mark") << alsDatei({"15.01.2031=10:00=Gəncə"}, QStringConverter::Utf16LE) << QString("15.01.2031=10:00=Gəncə");
        // clang-format on
    }
    void fileThatReadsRightStillDoesAfterAnAdd() {
        QFETCH(QByteArray, vorher);
        QFETCH(QString, zeile);
        WindowFixture fx;
        fx.fixClock(kJetzt);
        fx.base.write("termine.txt", vorher);
        Window1* w = fx.open();
        QCOMPARE(Terminkalender::Termine, QStringList{zeile});
        w->switchPage(Window1::AppointmentsPage);
        w->Label4->setText("12.12.2025");
        w->PopupMenu2->setSelectedRow(0);
        w->TextField3->setText(QStringLiteral("Anruf"));
        QTest::mouseClick(w->Button5, Qt::LeftButton);
        const QStringList termine{"12.12.2025=04:00=Anruf", zeile};
        QCOMPARE(Terminkalender::Termine, termine);
        const QByteArray danach = fx.base.read("termine.txt");
        for (int start = 0; start < 2; ++start) {
            w = fx.restart();
            QCOMPARE(fx.messages.texts, QStringList());
            QCOMPARE(Terminkalender::Termine, termine);
            QCOMPARE(w->ListBox2->cellText(1, 0), Terminkalender::Zeilentext(zeile));
            QCOMPARE(fx.base.read("termine.txt"), danach);
        }
    }

    // NULs are never text: a NUL tail (what a power cut leaves) makes no record, and a pasted line of
    // "x" and NUL keeps its UTF-8 file UTF-8. What holds NULs is not rewritten at start; the next save
    // writes every record as UTF-8, without a NUL, also where the typed text held one.
    void nulsAreNoText_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QStringList>("datensaetze");
        QTest::addColumn<QStringList>("danach"); // after one more was added, sorted
        QTest::newRow("NUL tail in contacts") << "Kontaktdaten.dat" << QByteArray("Alpha,Anna,A,1,X,S,0,0,a@b\n").append(8, '\0') << QStringList{"Alpha,Anna,A,1,X,S,0,0,a@b"} << QStringList{"Alpha,Anna,A,1,X,S,0,0,a@b", "Zöllner,,,,,,,,"};
        QTest::newRow("NUL tail after Windows-1252 appointments") << "termine.txt" << QByteArray("15.01.2031=10:00=M\xfcller\n").append(9, '\0') << QStringList{"15.01.2031=10:00=Müller"} << QStringList{"12.12.2025=04:00=Übergabe", "15.01.2031=10:00=Müller"};
        QTest::newRow("x NUL line in UTF-8 appointments") << "termine.txt" << QByteArray("16.12.2031=10:00=Zahnarzt\n17.12.2031=11:00=M\xc3\xbcller anrufen\n20.06.2031=04:00=").append(QByteArray("x\0", 2).repeated(60)).append('\n') << QStringList{"16.12.2031=10:00=Zahnarzt", "17.12.2031=11:00=Müller anrufen", "20.06.2031=04:00=" + QString(60, u'x')} << QStringList{"12.12.2025=04:00=Übergabe", "20.06.2031=04:00=" + QString(60, u'x'), "16.12.2031=10:00=Zahnarzt", "17.12.2031=11:00=Müller anrufen"};
        // clang-format on
    }
    void nulsAreNoText() {
        QFETCH(QString, datei);
        QFETCH(QByteArray, vorher);
        QFETCH(QStringList, datensaetze);
        QFETCH(QStringList, danach);
        WindowFixture fx;
        fx.fixClock(kJetzt);
        fx.base.write(datei, vorher);
        Window1* w = fx.open();
        QVERIFY(fx.messages.texts.isEmpty());
        const auto gelesen = [&] {
            return istTermine(datei) ? Terminkalender::Termine : Kontakte::Kontakt.mid(1);
        };
        QCOMPARE(gelesen(), datensaetze);
        const platform::ListBox* liste =
            istTermine(datei) ? w->ListBox2 : static_cast<platform::ListBox*>(w->myListBox1);
        QCOMPARE(liste->rowCount(), datensaetze.size());
        QCOMPARE(fx.base.read(datei), vorher);

        // Typed or pasted with a NUL, as another program's clipboard may hold it.
        w->switchPage(istTermine(datei) ? Window1::AppointmentsPage : Window1::ContactsPage);
        if (istTermine(datei)) {
            w->Label4->setText("12.12.2025");
            w->PopupMenu2->setSelectedRow(0);
            w->TextField3->setText(QStringLiteral("Über") + QChar(0) + QStringLiteral("gabe"));
            QTest::mouseClick(w->Button5, Qt::LeftButton);
        } else {
            w->TextField6->setText(QStringLiteral("Zöll") + QChar(0) + QStringLiteral("ner"));
            QTest::mouseClick(w->Button12, Qt::LeftButton);
        }
        QVERIFY(fx.messages.texts.isEmpty());
        QCOMPARE(gelesen(), danach);
        QCOMPARE(fx.base.read(datei), (danach.join(u'\n') + u'\n').toUtf8());
    }

    // With the disk full at start the Windows-1252 file stays as it is; once there is room again, the
    // first save writes every character the file held, none as a replacement character.
    void failedConversionIsToldAndLaterSaveKeepsEveryUmlaut_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::newRow("termine.txt") << "termine.txt";
        QTest::newRow("Kontaktdaten.dat") << "Kontaktdaten.dat";
        // clang-format on
    }
    void failedConversionIsToldAndLaterSaveKeepsEveryUmlaut() {
        QFETCH(QString, datei);
        WindowFixture fx;
        fx.fixClock(kJetzt);
        QStringList z = zeilen(datei, 1000);
        const QByteArray alt = privat::String2Ansi(z.join(u'\n') + u'\n');
        fx.base.write(datei, alt);
        Window1* w = nullptr;
        {
            FileSizeLimit voll(rlim_t(alt.size())); // the UTF-8 text needs more room than that
            QVERIFY(voll.ok());
            w = fx.open();
        }
        // The reason is the system's, not a guess.
        QCOMPARE(fx.messages.texts,
                 QStringList{privat::MeldungUmwandlung(fx.base.file(datei), privat::Systemgrund(EFBIG))});
        QVERIFY(fx.messages.texts.at(0).contains(fx.base.file(datei)));
        QVERIFY(fx.messages.texts.at(0).contains(privat::Systemgrund(EFBIG)));
        QVERIFY(!fx.messages.texts.at(0).contains(QStringLiteral("voll")));
        QCOMPARE(fx.base.read(datei), alt);
        QCOMPARE(ersteZeile(w, datei), zeilentext(datei, z.at(0)));

        w->switchPage(istTermine(datei) ? Window1::AppointmentsPage : Window1::ContactsPage);
        z << hinzufuegen(w, datei);
        QCOMPARE(fx.messages.texts.size(), 1);
        QCOMPARE(fx.base.read(datei), (z.join(u'\n') + u'\n').toUtf8());
    }
};

QTEST_MAIN(TestDatendateien)
#include "tst_datendateien.moc"
