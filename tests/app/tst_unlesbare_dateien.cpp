// Files the user's account may not read or replace. Started as an ordinary user by ctest, since root
// reads and writes every file.
#include "app/Window1.h"
#include "appointments/Terminkalender.h"
#include "contacts/Kontakte.h"
#include "contacts/myListBox.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"
#include "util/privat.h"

#include <QtTest>

#include <cerrno>
#include <unistd.h>

using namespace testsupport;

namespace {
const QDateTime kJetzt(QDate(2025, 12, 10), QTime(14, 30, 45));
const QFile::Permissions kNurSchreiben = QFile::WriteOwner;
const QFile::Permissions kLesenSchreiben = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions kOrdnerNurLesen = QFile::ReadOwner | QFile::ExeOwner;
const QFile::Permissions kOrdnerFrei = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QStringList eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The page's commands, on a list that (unlike a real run with an unreadable file) shows records,
// so that every command reaches the point where it would write.
using Aktion = void (*)(Window1*);

void terminHinzufuegen(Window1* w) {
    w->Label4->setText("12.12.2025");
    w->PopupMenu2->setSelectedRow(0);
    w->TextField3->setText("neu");
    QTest::mouseClick(w->Button5, Qt::LeftButton);
}

void vergangeneLoeschen(Window1* w) {
    Terminkalender::Termine = {"01.01.2020=10:00=alt"};
    Terminkalender::AlleTermineAnzeigen();
    QTest::mouseClick(w->Button7, Qt::LeftButton);
}

void kontaktHinzufuegen(Window1* w) {
    w->TextField6->setText("Neu GmbH");
    QTest::mouseClick(w->Button12, Qt::LeftButton);
}

// The first of the listed contacts selected, with its first field changed.
void kontaktWaehlen(Window1* w, const QStringList& kontakte) {
    Kontakte::Kontakt = QStringList{QString()} + kontakte;
    Kontakte::Kontaktdaten_in_Listbox_anzeigen();
    w->myListBox1->setSelectedRow(0);
    w->TextField6->setText("C");
}

void kontaktAendern(Window1* w) {
    kontaktWaehlen(w, {"A,,,,,,,,", "B,,,,,,,,"});
    QTest::mouseClick(w->Button13, Qt::LeftButton);
}

void kontaktLoeschen(Window1* w) {
    kontaktWaehlen(w, {"A,,,,,,,,", "B,,,,,,,,"});
    QTest::mouseClick(w->Button14, Qt::LeftButton);
}

void letztenKontaktLoeschen(Window1* w) {
    kontaktWaehlen(w, {"A,,,,,,,,"});
    QTest::mouseClick(w->Button14, Qt::LeftButton);
}

void nichts(Window1*) {}

QString ersteZeile(Window1* w, const QString& datei) {
    return datei == "termine.txt" ? w->ListBox2->cellText(0, 0) : w->myListBox1->cellText(0, 0);
}

void vergangeneInDerDateiLoeschen(Window1* w) {
    QTest::mouseClick(w->Button7, Qt::LeftButton);
}

void ersteZeileLoeschen(Window1* w) {
    w->myListBox1->setSelectedRow(0);
    QTest::mouseClick(w->Button14, Qt::LeftButton);
}

// Gives the folder back to its owner when the test ends, however it ends, so it can be cleaned up.
struct OrdnerFreigabe {
    QString ordner;
    ~OrdnerFreigabe() { QFile::setPermissions(ordner, kOrdnerFrei); }
};
} // namespace

Q_DECLARE_METATYPE(Aktion)

class TestUnlesbareDateien : public QObject {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private slots:
    void init() {
        if (::geteuid() == 0)
            QSKIP("root reads and writes every file; ctest starts this as an ordinary user");
    }

    void readTellsMissingReadAndUnreadable() {
        TempBase base;
        base.write("da.txt", "M\xFCller\n");
        base.write("gesperrt.txt", "M\xFCller\n");
        QVERIFY(QFile::setPermissions(base.file("gesperrt.txt"), kNurSchreiben));
        QVERIFY(QFile::link(base.file("fehlt/x.txt"), base.file("verwaist.txt")));

        QCOMPARE(privat::DateiLesen(base.file("fehlt.txt")).status, privat::Lesbarkeit::Fehlt);
        QCOMPARE(privat::DateiLesen(base.file("verwaist.txt")).status, privat::Lesbarkeit::Fehlt);
        const privat::Dateiinhalt da = privat::DateiLesen(base.file("da.txt"));
        QCOMPARE(da.status, privat::Lesbarkeit::Gelesen);
        QCOMPARE(da.bytes, QByteArray("M\xFCller\n"));
        base.mkdir("ordner.txt");
        for (const char* name : {"gesperrt.txt", "ordner.txt"}) {
            QCOMPARE(privat::DateiLesen(base.file(name)).status, privat::Lesbarkeit::Unlesbar);
            QStringList zeilen{"alt"};
            QCOMPARE(privat::Datei2StringArray(base.file(name), zeilen).status, privat::Lesbarkeit::Unlesbar);
            QVERIFY(zeilen.isEmpty());
        }
        // The repair leaves what it cannot read alone.
        QVERIFY(privat::DateiANSI2UTF8(base.file("gesperrt.txt")));
        QVERIFY(QFile::setPermissions(base.file("gesperrt.txt"), kLesenSchreiben));
        QCOMPARE(base.read("gesperrt.txt"), QByteArray("M\xFCller\n"));
    }

    // A note's folder may be read-only while the note itself stays writable: only a writer asked to
    // write in place then saves it.
    void writerInReadOnlyPlaces_data() {
        // clang-format off
        QTest::addColumn<bool>("ordnerFrei");
        QTest::addColumn<bool>("dateiFrei");
        QTest::addColumn<bool>("direkt");
        QTest::addColumn<bool>("geschrieben");
        QTest::newRow("read-only file") << true << false << false << false;
        QTest::newRow("read-only file, in place allowed") << true << false << true << false;
        QTest::newRow("read-only folder") << false << true << false << false;
        QTest::newRow("read-only folder, in place allowed") << false << true << true << true;
        // clang-format on
    }
    void writerInReadOnlyPlaces() {
        QFETCH(bool, ordnerFrei);
        QFETCH(bool, dateiFrei);
        QFETCH(bool, direkt);
        QFETCH(bool, geschrieben);
        TempBase base;
        base.write("kat/notiz.kkt", "alter, etwas laengerer Text");
        const QString datei = base.file("kat/notiz.kkt");
        QVERIFY(QFile::setPermissions(datei, dateiFrei ? kLesenSchreiben : QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(base.file("kat"), ordnerFrei ? kOrdnerFrei : kOrdnerNurLesen));
        const auto weise =
            direkt ? privat::Direktschreiben::WennOrdnerGesperrt : privat::Direktschreiben::Nie;
        QCOMPARE(privat::Bytes2Datei(datei, "neu", weise).ok, geschrieben);
        QVERIFY(QFile::setPermissions(base.file("kat"), kOrdnerFrei));
        QCOMPARE(base.read("kat/notiz.kkt"),
                 geschrieben ? QByteArray("neu") : QByteArray("alter, etwas laengerer Text"));
        QCOMPARE(eintraege(base.file("kat")), QStringList{"notiz.kkt"});
    }

    void writeInPlaceFailingHalfWayPutsOldBytesBack() {
        TempBase base;
        const QByteArray alt = QByteArray("M\xC3\xA4rz alt\n").repeated(4);
        base.write("kat/notiz.kkt", alt);
        QVERIFY(QFile::setPermissions(base.file("kat"), kOrdnerNurLesen));
        bool geschrieben = true;
        {
            FileSizeLimit voll(rlim_t(alt.size()) + 2);
            QVERIFY(voll.ok());
            geschrieben = privat::Bytes2Datei(base.file("kat/notiz.kkt"), QByteArray(200, 'x'),
                                              privat::Direktschreiben::WennOrdnerGesperrt)
                              .ok;
        }
        QVERIFY(QFile::setPermissions(base.file("kat"), kOrdnerFrei));
        QVERIFY(!geschrieben);
        QCOMPARE(base.read("kat/notiz.kkt"), alt);
    }

    // A base folder the user may not write, holding data files that he may: each save goes in place,
    // as a note's does, instead of being refused. The start-up repair, which could not be atomic there,
    // leaves a Windows-1252 file as it is: it reads right all the same.
    void readOnlyBaseFolderSavesDataFilesInPlace_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<Aktion>("aktion");
        QTest::addColumn<QByteArray>("nachher");
        QTest::newRow("appointment added") << "termine.txt" << QByteArray("11.12.2025=10:00=a\n") << &terminHinzufuegen << QByteArray("11.12.2025=10:00=a\n12.12.2025=04:00=neu\n");
        QTest::newRow("past appointments deleted") << "termine.txt" << QByteArray("01.01.2020=10:00=alt\n11.12.2025=10:00=a\n") << &vergangeneInDerDateiLoeschen << QByteArray("11.12.2025=10:00=a\n");
        QTest::newRow("Windows-1252 appointments not repaired") << "termine.txt" << QByteArray("11.12.2025=10:00=M\xE4rz\n") << &nichts << QByteArray("11.12.2025=10:00=M\xE4rz\n");
        QTest::newRow("Windows-1252 appointment added") << "termine.txt" << QByteArray("11.12.2025=10:00=M\xE4rz\n") << &terminHinzufuegen << QByteArray("11.12.2025=10:00=M\xC3\xA4rz\n12.12.2025=04:00=neu\n");
        QTest::newRow("contact added") << "Kontaktdaten.dat" << QByteArray("A,,,,,,,,\n") << &kontaktHinzufuegen << QByteArray("A,,,,,,,,\nNeu GmbH,,,,,,,,\n");
        QTest::newRow("contact deleted") << "Kontaktdaten.dat" << QByteArray("A,,,,,,,,\nB,,,,,,,,\n") << &ersteZeileLoeschen << QByteArray("B,,,,,,,,\n");
        QTest::newRow("last contact deleted") << "Kontaktdaten.dat" << QByteArray("A,,,,,,,,\n") << &ersteZeileLoeschen << QByteArray();
        QTest::newRow("Windows-1252 contacts not repaired") << "Kontaktdaten.dat" << QByteArray("K\xF6ln,,,,,,,,\n") << &nichts << QByteArray("K\xF6ln,,,,,,,,\n");
        QTest::newRow("Windows-1252 contact added") << "Kontaktdaten.dat" << QByteArray("K\xF6ln,,,,,,,,\n") << &kontaktHinzufuegen << QByteArray("K\xC3\xB6ln,,,,,,,,\nNeu GmbH,,,,,,,,\n");
        // clang-format on
    }
    void readOnlyBaseFolderSavesDataFilesInPlace() {
        QFETCH(QString, datei);
        QFETCH(QByteArray, vorher);
        QFETCH(Aktion, aktion);
        QFETCH(QByteArray, nachher);
        WindowFixture fx;
        fx.fixClock(kJetzt);
        fx.base.write(datei, vorher);
        fx.base.mkdir("Karteikasten");
        const QStringList eintraegeVorher = eintraege(fx.base.path());
        QVERIFY(QFile::setPermissions(fx.base.path(), kOrdnerNurLesen));
        const OrdnerFreigabe freigabe{fx.base.path()};

        Window1* w = fx.open();
        w->switchPage(datei == "termine.txt" ? Window1::AppointmentsPage : Window1::ContactsPage);
        aktion(w);
        QCOMPARE(fx.messages.texts, QStringList());
        QCOMPARE(fx.base.read(datei), nachher);
        QCOMPARE(eintraege(fx.base.path()), eintraegeVorher);
    }

    // The last contact goes with its file; where the folder keeps the file and the file refuses to be
    // emptied, the user reads which file and why, and the contact stays.
    void lastContactThatCanBeNeitherDeletedNorEmptiedStays() {
        WindowFixture fx;
        fx.base.write("Kontaktdaten.dat", "A,,Berg,,,,,,\n");
        const QString pfad = fx.base.file("Kontaktdaten.dat");
        QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(fx.base.path(), kOrdnerNurLesen));
        const OrdnerFreigabe freigabe{fx.base.path()};

        Window1* w = fx.open();
        w->switchPage(Window1::ContactsPage);
        ersteZeileLoeschen(w);
        QCOMPARE(
            fx.messages.texts,
            QStringList{QStringLiteral("Die Datei \"") + pfad +
                        QStringLiteral("\" konnte nicht gelöscht werden. Der Kontakt bleibt gespeichert.") +
                        QStringLiteral("\nGrund: ") + privat::Systemgrund(EACCES)});
        QCOMPARE(w->myListBox1->rowCount(), 1);
        QCOMPARE(Kontakte::Kontakt, (QStringList{QString(), "A,,Berg,,,,,,"}));
        QCOMPARE(fx.base.read("Kontaktdaten.dat"), QByteArray("A,,Berg,,,,,,\n"));
    }

    // The last delete acts on the address book, never on its link or its protection: a file the user
    // may not write (in a folder he may) is refused like every other write and stays; a linked one
    // (synced in from elsewhere) is emptied where it lies, and the link stays for the next add.
    void lastContactDeleteKeepsLinkAndProtection_data() {
        QTest::addColumn<bool>("verlinkt");
        QTest::newRow("write-protected file") << false;
        QTest::newRow("linked file") << true;
    }
    void lastContactDeleteKeepsLinkAndProtection() {
        QFETCH(bool, verlinkt);
        WindowFixture fx;
        const QString pfad = fx.base.file("Kontaktdaten.dat");
        const QString ziel = fx.base.file("sync/Kontaktdaten.dat");
        fx.base.write(verlinkt ? "sync/Kontaktdaten.dat" : "Kontaktdaten.dat", "A,,Berg,,,,,,\n");
        if (verlinkt) QVERIFY(QFile::link(ziel, pfad));
        if (!verlinkt)
            QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        Window1* w = fx.open();
        w->switchPage(Window1::ContactsPage);
        ersteZeileLoeschen(w);
        if (!verlinkt) {
            QCOMPARE(fx.messages.texts,
                     QStringList{
                         QStringLiteral("Die Datei \"") + pfad +
                         QStringLiteral("\" konnte nicht gelöscht werden. Der Kontakt bleibt gespeichert.") +
                         QStringLiteral("\nGrund: ") + privat::Systemgrund(EACCES)});
            QCOMPARE(w->myListBox1->rowCount(), 1);
            QCOMPARE(fx.base.read("Kontaktdaten.dat"), QByteArray("A,,Berg,,,,,,\n"));
            QCOMPARE(QFile::permissions(pfad),
                     QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
            return;
        }
        QCOMPARE(fx.messages.texts, QStringList());
        QCOMPARE(w->myListBox1->rowCount(), 0);
        QCOMPARE(QFileInfo(pfad).symLinkTarget(), ziel);
        QCOMPARE(fx.base.read("sync/Kontaktdaten.dat"), QByteArray());
        kontaktHinzufuegen(w);
        QCOMPARE(fx.messages.texts, QStringList());
        QCOMPARE(QFileInfo(pfad).symLinkTarget(), ziel);
        QCOMPARE(fx.base.read("sync/Kontaktdaten.dat"), QByteArray("Neu GmbH,,,,,,,,\n"));
    }

    // A read-only Windows-1252 file can't be repaired nor saved. The repair is nothing the user asked
    // for: it leaves the file quietly, as it reads right all the same. A save he asked for says why, in
    // the system's words, instead of guessing at a full disk.
    void readOnlyFileIsLeftQuietlyAndASaveTellsWhy_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::addColumn<Aktion>("aktion");
        QTest::newRow("termine.txt") << "termine.txt" << &terminHinzufuegen;
        QTest::newRow("Kontaktdaten.dat") << "Kontaktdaten.dat" << &kontaktHinzufuegen;
        // clang-format on
    }
    void readOnlyFileIsLeftQuietlyAndASaveTellsWhy() {
        QFETCH(QString, datei);
        QFETCH(Aktion, aktion);
        WindowFixture fx;
        fx.fixClock(kJetzt);
        const QByteArray inhalt = datei == "termine.txt" ? QByteArray("11.12.2025=10:00=M\xE4rz\n")
                                                         : QByteArray("K\xF6ln,,,,,,,,\n");
        fx.base.write(datei, inhalt);
        const QString pfad = fx.base.file(datei);
        QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner));
        const QString grund = privat::Systemgrund(EACCES);

        Window1* w = fx.open();
        QCOMPARE(fx.messages.texts, QStringList());
        QCOMPARE(ersteZeile(w, datei),
                 datei == "termine.txt" ? Terminkalender::Zeilentext(QStringLiteral("11.12.2025=10:00=März"))
                                        : Kontakte::Zeilentext(QStringLiteral("Köln,,,,,,,,")));
        w->switchPage(datei == "termine.txt" ? Window1::AppointmentsPage : Window1::ContactsPage);
        aktion(w);
        QCOMPARE(fx.messages.texts.size(), 1);
        QVERIFY(fx.messages.texts.at(0).contains("nicht gespeichert werden"));
        QVERIFY(fx.messages.texts.at(0).endsWith("\nGrund: " + grund));
        QVERIFY(!fx.messages.texts.at(0).contains(QStringLiteral("voll")));
        QVERIFY(QFile::setPermissions(pfad, kLesenSchreiben));
        QCOMPARE(fx.base.read(datei), inhalt);
    }

    // An unreadable data file is told once with its path at start, and every command of its page
    // that would write it is refused with the same message, leaving the file and the folder as they were.
    void unreadableDataFileIsToldAndNeverWritten_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::addColumn<Aktion>("aktion");
        QTest::newRow("appointment added") << "termine.txt" << &terminHinzufuegen;
        QTest::newRow("past appointments deleted") << "termine.txt" << &vergangeneLoeschen;
        QTest::newRow("contact added") << "Kontaktdaten.dat" << &kontaktHinzufuegen;
        QTest::newRow("contact changed") << "Kontaktdaten.dat" << &kontaktAendern;
        QTest::newRow("contact deleted") << "Kontaktdaten.dat" << &kontaktLoeschen;
        QTest::newRow("last contact deleted") << "Kontaktdaten.dat" << &letztenKontaktLoeschen;
        // clang-format on
    }
    void unreadableDataFileIsToldAndNeverWritten() {
        QFETCH(QString, datei);
        QFETCH(Aktion, aktion);
        WindowFixture fx;
        fx.fixClock(kJetzt);
        const QByteArray inhalt =
            datei == "termine.txt" ? QByteArray("11.12.2025=10:00=a\n12.12.2025=10:00=b\n13.12.2025=10:00=c\n"
                                                "14.12.2025=10:00=d\n15.12.2025=10:00=e\n")
                                   : QByteArray("A,,,,,,,,\nB,,,,,,,,\n");
        fx.base.write(datei, inhalt);
        const QString pfad = fx.base.file(datei);
        QVERIFY(QFile::setPermissions(pfad, kNurSchreiben));

        Window1* w = fx.open();
        const QString meldung = privat::MeldungUnlesbar(pfad, privat::Systemgrund(EACCES));
        QVERIFY(meldung.contains(pfad));
        QVERIFY(meldung.contains("konnte nicht gelesen werden"));
        QVERIFY(meldung.contains("\nGrund: "));
        QCOMPARE(fx.messages.texts, QStringList{meldung});
        const QStringList vorher = eintraege(fx.base.path());

        w->switchPage(datei == "termine.txt" ? Window1::AppointmentsPage : Window1::ContactsPage);
        aktion(w);
        QCOMPARE(fx.messages.texts, (QStringList{meldung, meldung}));
        QCOMPARE(eintraege(fx.base.path()), vorher);
        QVERIFY(QFile::setPermissions(pfad, kLesenSchreiben));
        QCOMPARE(fx.base.read(datei), inhalt);
    }
};

QTEST_MAIN(TestUnlesbareDateien)
#include "tst_unlesbare_dateien.moc"
