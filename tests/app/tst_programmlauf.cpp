// The whole program as a process: it starts over what earlier runs left behind, and a signal ends it
// in order. Most cases run the real program, copied into a temporary folder since its folder is its
// base folder; the cases with an edited note run this test binary in its helper role (see main), which
// runs the program's own App::run() and types into a note first.
#include "app/App.h"
#include "app/Window1.h"
#include "platform/Seams.h"
#include "tests/support/Fakes.h"
#include "tests/support/Fixtures.h"

#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace testsupport;

namespace {

// Whether the process handles sig itself by now (its SigCgt mask in /proc).
bool faengt(qint64 pid, int sig) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("SigCgt:"))
            return (zeile.mid(7).trimmed().toULongLong(nullptr, 16) >> (sig - 1)) & 1;
    return false;
}

// Whether a program could lock ordner now (the test lets go at once).
bool frei(const QString& ordner) {
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return ok;
}

QStringList eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The helper role: the program's run on base, with canned dpkg output and messages on standard
// output; once its window is up it opens Privat/Alpha, types, and says "bereit". With sitzungEndet,
// the desktop session then asks it to save its data first, as a logout does.
int alsProgrammMitNotiz(const QString& base, bool sitzungEndet) {
    seams::setBaseFolder(base);
    FakeShell shell;
    seams::setMessageHandler([](const QString& text) {
        std::fputs(qPrintable("Meldung: " + text + u'\n'), stdout);
        std::fflush(stdout);
    });
    QTimer::singleShot(0, [sitzungEndet] {
        Window1* w = Window1::existing();
        w->switchPage(Window1::NotesPage);
        w->PopupMenu1->setSelectedRow(w->PopupMenu1->findText("Privat"));
        QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {},
                          w->ListBox1->visualItemRect(w->ListBox1->item(0, 0)).center());
        QTest::keyClicks(w->TextArea1, "neu ");
        if (sitzungEndet) {
            // Qt makes a QSessionManager only for a real session: the test answers the request with
            // what the program connected to it, once it knows that is connected.
            if (!QObject::disconnect(qApp, &QGuiApplication::commitDataRequest, App::instance(),
                                     &App::sessionEnds))
                std::fputs("nicht verbunden\n", stdout);
            App::instance()->sessionEnds();
        }
        std::fputs("bereit\n", stdout);
        std::fflush(stdout);
    });
    return App::run();
}

} // namespace

class TestProgrammlauf : public QObject {
    Q_OBJECT

    ChildProcesses m_programme;
    std::unique_ptr<QTemporaryDir> m_ordner;

    // A fresh folder holding a copy of the program and its web module, as the user installs it.
    QString programmordner() {
        m_ordner = std::make_unique<QTemporaryDir>();
        const QString ordner = QFileInfo(m_ordner->path()).canonicalFilePath();
        for (const char* datei : {ORDAVIX_PROGRAMM, ORDAVIX_WEBMODUL}) {
            const QString quelle = QString::fromLocal8Bit(datei);
            if (!QFile::copy(quelle, ordner + u'/' + QFileInfo(quelle).fileName())) return QString();
        }
        return ordner;
    }

    QProcess* starten(const QString& programm, const QStringList& argumente,
                      const std::function<void()>& imKind = {}) {
        return m_programme.start(programm, argumente, imKind);
    }

    // The program, started in ordner until it handles the signals: it holds the folder and is about
    // to build its window. It starts with the signals in ignoriert ignored, as nohup or a shell's
    // background job starts it.
    QProcess* laufendesProgramm(const QString& ordner, const QList<int>& ignoriert = {}) {
        QProcess* p = starten(ordner + "/ordavix", {}, [ignoriert] {
            for (int sig : ignoriert)
                std::signal(sig, SIG_IGN);
        });
        if (!p->waitForStarted(10000)) return nullptr;
        QDeadlineTimer frist(20000);
        while (!faengt(p->processId(), SIGTERM) && !frist.hasExpired() && p->state() == QProcess::Running)
            QThread::msleep(20);
        return faengt(p->processId(), SIGTERM) ? p : nullptr;
    }

    // This binary as the program, on base, once it has typed into Privat/Alpha.
    QProcess* programmMitNotiz(const TempBase& base, const QString& wie) {
        QProcess* p =
            starten(QCoreApplication::applicationFilePath(), {"--programm-mit-notiz", base.path(), wie});
        if (!p->waitForReadyRead(20000) || p->readLine() != "bereit\n") return nullptr;
        return p;
    }

    // Starts the program in ordner, which quits once its window is shown; its exit code, -1 when it
    // did not end in time (a message box it waits on, a hang).
    int einmalStarten(const QString& ordner) {
        QProcess* p = starten(ordner + "/ordavix", {"--quit-when-shown"});
        if (p->waitForFinished(60000) && p->exitStatus() == QProcess::NormalExit) return p->exitCode();
        return -1;
    }

private slots:
    void cleanup() {
        m_programme.killAll();
        m_ordner.reset();
    }

    void startsOverAnEarlierVersionsLockFile_data() {
        // clang-format off
        QTest::addColumn<QString>("art");
        QTest::newRow("empty") << "leer";
        QTest::newRow("garbage") << "unsinn";
        QTest::newRow("folder") << "ordner";
        QTest::newRow("dangling link") << "link";
        // clang-format on
    }
    void startsOverAnEarlierVersionsLockFile() {
        QFETCH(QString, art);
        const QString ordner = programmordner();
        QVERIFY(!ordner.isEmpty());
        const QString sperrdatei = ordner + "/.ordavix.lock";
        QFile f(sperrdatei);
        if (art == "leer" || art == "unsinn") {
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (art == "unsinn") f.write("\xFF\xFE kein Programm\n");
            f.close();
        } else if (art == "ordner") {
            QVERIFY(QDir().mkdir(sperrdatei));
        } else {
            QVERIFY(QFile::link(ordner + "/fehlt", sperrdatei));
        }
        QCOMPARE(einmalStarten(ordner), 0);
        QVERIFY(!QFileInfo(sperrdatei).exists() && !QFileInfo(sperrdatei).isSymLink());
    }

    // The start-up repair writes Windows-1252 data files once as UTF-8, read right ("Maß“" stays that,
    // however valid its bytes look as UTF-8; a UTF-8 line extended in a Windows-1252 editor keeps both
    // parts); a second start changes no byte. Where the folder refuses new files the repair could not
    // be atomic, and a file the user may not write can't be replaced: the files stay as they are, and
    // no message holds the start.
    void windows1252DataFilesAreRepairedOnce_data() {
        // clang-format off
        QTest::addColumn<QString>("gesperrt");
        QTest::newRow("writable folder") << "";
        QTest::newRow("read-only folder, ordinary user") << "ordner";
        QTest::newRow("read-only files, ordinary user") << "dateien";
        // clang-format on
    }
    void windows1252DataFilesAreRepairedOnce() {
        QFETCH(QString, gesperrt);
        const QString ordner = programmordner();
        QVERIFY(!ordner.isEmpty());
        const QByteArray termine(
            "15.01.2031=10:00=Gru\xdf\x85 an J\xfcrgen\n16.01.2031=10:00=Ma\xdf\x93 halten\n"
            "17.01.2031=10:00=M\xc3\xbcller \xfc"
            "ber Stra\xdf"
            "e\n");
        const QByteArray kontakte("B\xe4"
                                  "ckerei,Anna,Gro\xdf\x93,,,,,,\n");
        for (const auto& [name, bytes] :
             {std::pair{"/termine.txt", termine}, std::pair{"/Kontaktdaten.dat", kontakte}}) {
            QFile f(ordner + name);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
            if (gesperrt == "dateien")
                QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        const auto lesen = [&ordner](const char* name) {
            QFile f(ordner + name);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // Root writes into any folder and any file: the locked cases run as nobody, over a folder that
        // is his.
        const bool alsNutzer = !gesperrt.isEmpty() && ::geteuid() == 0;
        if (alsNutzer) {
            QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0755) == 0);
            const QStringList dateien = QDir(ordner).entryList(QDir::Files) << QString();
            for (const QString& p : dateien)
                QVERIFY(::chown(QFile::encodeName(ordner + u'/' + p).constData(), 65534, 65534) == 0);
        }
        if (gesperrt == "ordner") QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0555) == 0);
        const auto start = [&] {
            if (!alsNutzer) return einmalStarten(ordner);
            QProcess* p = starten("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                              ordner + "/ordavix", "--quit-when-shown"});
            return p->waitForFinished(60000) && p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        };
        QCOMPARE(start(), 0);
        const QByteArray termineNachher =
            !gesperrt.isEmpty()
                ? termine
                : QByteArray("15.01.2031=10:00=Gruß… an Jürgen\n16.01.2031=10:00=Maß“ halten\n"
                             "17.01.2031=10:00=Müller über Straße\n");
        const QByteArray kontakteNachher =
            !gesperrt.isEmpty() ? kontakte : QByteArray("Bäckerei,Anna,Groß“,,,,,,\n");
        QCOMPARE(lesen("/termine.txt"), termineNachher);
        QCOMPARE(lesen("/Kontaktdaten.dat"), kontakteNachher);
        QCOMPARE(start(), 0);
        QCOMPARE(lesen("/termine.txt"), termineNachher);
        QCOMPARE(lesen("/Kontaktdaten.dat"), kontakteNachher);
        if (gesperrt == "ordner") QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0755) == 0);
    }

    // The kernel dropped the killed program's lock; the next start removes what its save left, also in
    // the folder on another file system that a linked category leads to.
    void nextStartWorksAfterAKill_data() {
        QTest::addColumn<bool>("verlinkt");
        QTest::newRow("category folder") << false;
        QTest::newRow("linked category on another file system") << true;
    }
    void nextStartWorksAfterAKill() {
        QFETCH(bool, verlinkt);
        const QString ordner = programmordner();
        QVERIFY(!ordner.isEmpty());
        std::unique_ptr<QTemporaryDir> anderswo;
        QString privat = ordner + "/Karteikasten/Privat";
        if (verlinkt) {
            anderswo = folderOnAnotherFileSystem(ordner);
            if (!anderswo) QSKIP("no other file system here");
            QVERIFY(QDir().mkpath(ordner + "/Karteikasten"));
            QVERIFY(QFile::link(anderswo->path(), privat));
            privat = anderswo->path();
        }
        QVERIFY(QDir().mkpath(privat));
        QProcess* erstes = laufendesProgramm(ordner);
        QVERIFY(erstes);
        QVERIFY(!frei(ordner));
        erstes->kill();
        QVERIFY(erstes->waitForFinished(10000));
        QFile rest(privat + "/.ordavix-Abgebr0c.tmp~");
        QVERIFY(rest.open(QIODevice::WriteOnly));
        rest.close();

        QCOMPARE(einmalStarten(ordner), 0);
        QCOMPARE(eintraege(privat), QStringList());
        QVERIFY(frei(ordner));
    }

    void signalEndsTheProgramInOrder() {
        const QString ordner = programmordner();
        QVERIFY(!ordner.isEmpty());
        QProcess* p = laufendesProgramm(ordner);
        QVERIFY(p);
        QVERIFY(!frei(ordner));
        QCOMPARE(::kill(pid_t(p->processId()), SIGTERM), 0);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(frei(ordner));
    }

    // A signal ignored when the program starts is the user's choice (nohup; a shell's background job
    // ignores Ctrl+C): it stays ignored and the program runs on. SIGTERM is how a shutdown ends the
    // program, so it ends it in order all the same.
    void signalIgnoredAtStartStaysIgnored_data() {
        // clang-format off
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("endet");
        QTest::newRow("nohup: SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("background job: SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGTERM ends it all the same") << int(SIGTERM) << true;
        // clang-format on
    }
    void signalIgnoredAtStartStaysIgnored() {
        QFETCH(int, signal);
        QFETCH(bool, endet);
        const QString ordner = programmordner();
        QVERIFY(!ordner.isEmpty());
        QProcess* p = laufendesProgramm(ordner, {signal});
        QVERIFY(p);
        const pid_t pid = pid_t(p->processId());
        QCOMPARE(faengt(pid, signal), endet);
        QCOMPARE(::kill(pid, signal), 0);
        if (!endet) {
            QVERIFY(!p->waitForFinished(1000));
            QCOMPARE(p->state(), QProcess::Running);
            // The other signals still end it in order.
            QVERIFY(faengt(pid, signal == SIGHUP ? SIGINT : SIGHUP));
            QCOMPARE(::kill(pid, SIGTERM), 0);
        }
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(frei(ordner));
    }

    // A shutdown, a closed terminal or Ctrl+C: the typed text is on disk, nothing is asked, status 0.
    // Where the note can't be saved the failure is logged, not shown, and the program still ends.
    void signalSavesTheEditedNoteFirst_data() {
        // clang-format off
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("gesperrt");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGTERM, note can't be saved") << int(SIGTERM) << true;
        // clang-format on
    }
    void signalSavesTheEditedNoteFirst() {
        QFETCH(int, signal);
        QFETCH(bool, gesperrt);
        TempBase base;
        base.write("Karteikasten/Privat/Alpha.kkt", "alpha");
        QProcess* p = programmMitNotiz(base, "signal");
        QVERIFY(p);
        if (gesperrt) {
            // A folder in the note's place, with something in it: no save can replace it.
            QVERIFY(QFile::remove(base.file("Karteikasten/Privat/Alpha.kkt")));
            base.write("Karteikasten/Privat/Alpha.kkt/drin", "x");
        }
        QCOMPARE(::kill(pid_t(p->processId()), signal), 0);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(p->readAllStandardOutput(), QByteArray());
        if (gesperrt)
            QVERIFY(p->readAllStandardError().contains("Die Notiz konnte nicht gespeichert werden"));
        else
            QCOMPARE(base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("neu alpha"));
        QVERIFY(frei(base.path()));
    }

    // A logout may take the display away without a signal the program could handle: the note is
    // saved when the session asks, before anything ends the program.
    void endingSessionSavesTheEditedNote() {
        TempBase base;
        base.write("Karteikasten/Privat/Alpha.kkt", "alpha");
        QProcess* p = programmMitNotiz(base, "sitzung");
        QVERIFY(p);
        QCOMPARE(base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("neu alpha"));
        QCOMPARE(p->state(), QProcess::Running);
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], "--programm-mit-notiz") == 0) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QApplication app(argc, argv);
        return alsProgrammMitNotiz(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "sitzung") == 0);
    }
    QCoreApplication app(argc, argv);
    TestProgrammlauf test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programmlauf.moc"
