// Only regular files are read: a FIFO, device, socket or folder in place of a data file or a note is
// told like an unreadable file, never written, and never blocks; so is a file too big for memory. The reads
// run in a helper process under a time limit (see main), the window under a guard that gives a blocked FIFO
// reader its end.
#include "app/Window1.h"
#include "notes/Karteikasten.h"
#include "tests/notes/NotesPageDriver.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"
#include "util/privat.h"

#include <QtTest>
#include <cerrno>

#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace testsupport;

namespace {

enum class Art {
    Datei,
    LinkAufDatei,
    Fehlt,
    VerwaisterLink,
    Ordner,
    Fifo,
    LinkAufFifo,
    Socket,
    NullGeraet,
    Nullquelle,
    Gross,       // 50 MB, more than any real file of ours: still read
    UeberGrenze, // one byte beyond the size limit
    Riesig       // 50 GB, sparse: no disk used
};

bool duenn(const QString& pfad, qint64 groesse) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.resize(groesse);
}

// Puts something of kind art at pfad; false when the system refused.
bool anlegen(const QString& pfad, Art art) {
    const QByteArray p = QFile::encodeName(pfad);
    switch (art) {
    case Art::Datei: {
        QFile f(pfad);
        return f.open(QIODevice::WriteOnly) && f.write("01.01.2030=10:00=eins\n") > 0;
    }
    case Art::LinkAufDatei:
        return anlegen(pfad + ".ziel", Art::Datei) && QFile::link(pfad + ".ziel", pfad);
    case Art::Fehlt:
        return true;
    case Art::VerwaisterLink:
        return QFile::link(pfad + ".fehlt", pfad);
    case Art::Ordner:
        return QDir().mkdir(pfad);
    case Art::Fifo:
        return ::mkfifo(p.constData(), 0600) == 0;
    case Art::LinkAufFifo:
        return anlegen(pfad + ".ziel", Art::Fifo) && QFile::link(pfad + ".ziel", pfad);
    case Art::Socket: {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        if (size_t(p.size()) >= sizeof adresse.sun_path) return false;
        std::memcpy(adresse.sun_path, p.constData(), size_t(p.size()));
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool ok = s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
        if (s >= 0) ::close(s);
        return ok;
    }
    case Art::NullGeraet:
        return QFile::link("/dev/null", pfad);
    case Art::Nullquelle:
        return QFile::link("/dev/zero", pfad);
    case Art::Gross:
        return duenn(pfad, 50'000'000);
    case Art::UeberGrenze:
        return duenn(pfad, privat::kGroessteDatei + 1);
    case Art::Riesig:
        return duenn(pfad, 50LL << 30);
    }
    return false;
}

// The reason the message gives for what is in a data file's place.
QString grund(Art art) {
    if (art == Art::Ordner) return privat::Systemgrund(EISDIR);
    if (art == Art::Riesig) return privat::Systemgrund(EFBIG) + QStringLiteral(" (über 256 MiB)");
    return QStringLiteral("keine gewöhnliche Datei");
}

bool istFifo(const QString& pfad) {
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// After a few seconds, opens the FIFOs for writing again and again: a reader blocked on one gets its
// end of file, so a test of a program that blocks fails instead of hanging.
class FifoWaechter {
public:
    explicit FifoWaechter(QStringList fifos) : m_faden([this, fifos] { wachen(fifos); }) {}
    ~FifoWaechter() {
        {
            const std::lock_guard<std::mutex> sperre(m_mutex);
            m_ende = true;
        }
        m_signal.notify_all();
        m_faden.join();
    }

private:
    void wachen(const QStringList& fifos) {
        std::unique_lock<std::mutex> sperre(m_mutex);
        std::chrono::milliseconds frist = std::chrono::seconds(5);
        while (!m_signal.wait_for(sperre, frist, [this] { return m_ende; })) {
            for (const QString& fifo : fifos) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
            frist = std::chrono::milliseconds(100);
        }
    }
    std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_ende = false;
    std::thread m_faden;
};

// Adds an appointment or a contact the way the user does.
void hinzufuegen(Window1* w, const QString& datei) {
    if (datei == QLatin1String("termine.txt")) {
        w->switchPage(Window1::AppointmentsPage);
        w->Label4->setText("12.12.2030");
        w->PopupMenu2->setSelectedRow(0);
        w->TextField3->setText("neu");
        QTest::mouseClick(w->Button5, Qt::LeftButton);
        return;
    }
    w->switchPage(Window1::ContactsPage);
    w->TextField6->setText("Neu GmbH");
    QTest::mouseClick(w->Button12, Qt::LeftButton);
}

// The helper role: reads pfad with little memory to spare and tells what it found.
int lesen(const char* pfad) {
    const rlimit grenze{rlim_t(512) << 20, rlim_t(512) << 20};
    setrlimit(RLIMIT_AS, &grenze);
    const privat::Dateiinhalt inhalt = privat::DateiLesen(QFile::decodeName(pfad));
    std::printf("%d %lld", int(inhalt.status), static_cast<long long>(inhalt.bytes.size()));
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Art)
Q_DECLARE_METATYPE(privat::Lesbarkeit)

class TestDateiarten : public QObject, private NotesPageDriver {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private slots:
    void cleanup() {
        fx.reset();
        w = nullptr;
    }

    void onlyRegularFilesAreRead_data() {
        // clang-format off
        QTest::addColumn<Art>("art");
        QTest::addColumn<privat::Lesbarkeit>("status");
        QTest::addColumn<int>("bytes");
        QTest::newRow("file") << Art::Datei << privat::Lesbarkeit::Gelesen << 22;
        QTest::newRow("link to a file") << Art::LinkAufDatei << privat::Lesbarkeit::Gelesen << 22;
        QTest::newRow("nothing") << Art::Fehlt << privat::Lesbarkeit::Fehlt << 0;
        QTest::newRow("dangling link") << Art::VerwaisterLink << privat::Lesbarkeit::Fehlt << 0;
        QTest::newRow("folder") << Art::Ordner << privat::Lesbarkeit::Unlesbar << 0;
        QTest::newRow("FIFO") << Art::Fifo << privat::Lesbarkeit::Unlesbar << 0;
        QTest::newRow("link to a FIFO") << Art::LinkAufFifo << privat::Lesbarkeit::Unlesbar << 0;
        QTest::newRow("socket") << Art::Socket << privat::Lesbarkeit::Unlesbar << 0;
        QTest::newRow("link to /dev/null") << Art::NullGeraet << privat::Lesbarkeit::Unlesbar << 0;
        QTest::newRow("link to /dev/zero") << Art::Nullquelle << privat::Lesbarkeit::Unlesbar << 0;
        QTest::newRow("50 MB") << Art::Gross << privat::Lesbarkeit::Gelesen << 50'000'000;
        QTest::newRow("just over the size limit") << Art::UeberGrenze << privat::Lesbarkeit::Unlesbar << 0;
        QTest::newRow("50 GB") << Art::Riesig << privat::Lesbarkeit::Unlesbar << 0;
        // clang-format on
    }
    void onlyRegularFilesAreRead() {
        QFETCH(Art, art);
        QFETCH(privat::Lesbarkeit, status);
        QFETCH(int, bytes);
        TempBase base;
        const QString pfad = base.file("termine.txt");
        QVERIFY(anlegen(pfad, art));
        QProcess leser;
        leser.start(QCoreApplication::applicationFilePath(), {"--lesen", pfad});
        const bool fertig = leser.waitForFinished(10000);
        if (!fertig) leser.kill();
        QVERIFY2(fertig, "the read blocked");
        QCOMPARE(leser.exitStatus(), QProcess::NormalExit);
        QCOMPARE(leser.readAllStandardOutput(),
                 QByteArray::number(int(status)) + ' ' + QByteArray::number(bytes));
    }

    // At start the thing in place of the data file is told with its path; its page never writes it.
    void dataFileThatIsNoRegularFileIsToldAndNeverWritten_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::addColumn<Art>("art");
        QTest::newRow("termine.txt FIFO") << "termine.txt" << Art::Fifo;
        QTest::newRow("termine.txt folder") << "termine.txt" << Art::Ordner;
        QTest::newRow("termine.txt link to /dev/zero") << "termine.txt" << Art::Nullquelle;
        QTest::newRow("Kontaktdaten.dat FIFO") << "Kontaktdaten.dat" << Art::Fifo;
        QTest::newRow("Kontaktdaten.dat folder") << "Kontaktdaten.dat" << Art::Ordner;
        QTest::newRow("termine.txt of 50 GB") << "termine.txt" << Art::Riesig;
        QTest::newRow("Kontaktdaten.dat of 50 GB") << "Kontaktdaten.dat" << Art::Riesig;
        QTest::newRow("Kontaktdaten.dat socket") << "Kontaktdaten.dat" << Art::Socket;
        // clang-format on
    }
    void dataFileThatIsNoRegularFileIsToldAndNeverWritten() {
        QFETCH(QString, datei);
        QFETCH(Art, art);
        fx = std::make_unique<WindowFixture>();
        const QString pfad = fx->base.file(datei);
        QVERIFY(anlegen(pfad, art));
        const QDateTime vorher = QFileInfo(pfad).lastModified();
        const FifoWaechter waechter({pfad});

        w = fx->open();
        const QString meldung = privat::MeldungUnlesbar(pfad, grund(art));
        QCOMPARE(fx->messages.texts, QStringList{meldung});
        hinzufuegen(w, datei);
        QCOMPARE(fx->messages.texts, (QStringList{meldung, meldung}));
        QCOMPARE(QDir(fx->base.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"Karteikasten", datei}));
        QCOMPARE(QFileInfo(pfad).lastModified(), vorher);
        if (art == Art::Fifo) QVERIFY(istFifo(pfad));
        if (art == Art::Ordner)
            QVERIFY(
                QDir(pfad).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    // A FIFO among the notes is listed like a file; a click tells it can't be read, and neither the
    // click nor a new entry of its name opens it for writing.
    void fifoNoteIsToldAndNeverOpened() {
        fx = std::make_unique<WindowFixture>();
        fx->base.write("Karteikasten/Privat/Alpha.kkt", "alpha");
        const QString fifo = fx->base.file("Karteikasten/Privat/X.kkt");
        QVERIFY(anlegen(fifo, Art::Fifo));
        const FifoWaechter waechter({fifo});
        open();
        choose("Privat");
        QCOMPARE(entryRow("X"), 1);
        clickEntry("X");
        QCOMPARE(fx->messages.texts, QStringList{"Die Notiz konnte nicht gelesen werden:\n" + fifo +
                                                 "\nGrund: " + grund(Art::Fifo)});
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QVERIFY(w->TextArea1->isReadOnly()); // not open: nothing typed could ever be saved
        clickEntry("Alpha");
        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha"));
        QVERIFY(!Karteikasten::LeereDateiAnlegen(fifo).ok);
        QVERIFY(istFifo(fifo));
        QCOMPARE(fx->messages.texts.size(), 1);
    }

    // A note too big for memory is told when clicked, with the reason, and neither loaded nor written.
    void hugeNoteIsToldAndNeverLoaded() {
        fx = std::make_unique<WindowFixture>();
        const QString riesig = fx->base.file("Karteikasten/Privat/Riesig.kkt");
        fx->base.mkdir("Karteikasten/Privat");
        QVERIFY(anlegen(riesig, Art::Riesig));
        open();
        choose("Privat");
        clickEntry("Riesig");
        QCOMPARE(fx->messages.texts, QStringList{"Die Notiz konnte nicht gelesen werden:\n" + riesig +
                                                 "\nGrund: " + grund(Art::Riesig)});
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QCOMPARE(QFileInfo(riesig).size(), 50LL << 30);
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--lesen") == 0) return lesen(argv[2]);
    TestDateiarten::initMain();
    QApplication app(argc, argv);
    TestDateiarten test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dateiarten.moc"
