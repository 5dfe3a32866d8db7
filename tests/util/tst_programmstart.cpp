// One program per base folder (an earlier version's included), what a start clears away once it holds
// the folder, a folder the program can't work in, and a file-size limit that fails a write instead of
// ending the program. The other programs are this test binary started again in one of its helper roles
// (see main). flock and the renames are replaced in this program, so a test can start another program
// at a chosen moment of a save. ctest starts it as an ordinary user: a read-only folder only behaves as the
// user sees it under such an account, and a fault can't write into "/".
#include "app/App.h"
#include "platform/Seams.h"
#include "tests/support/Fakes.h"
#include "tests/support/Fixtures.h"
#include "util/Programmstart.h"
#include "util/privat.h"

#include <QApplication>
#include <QLockFile>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// A moment in a save on the writer's temporary file, and what happens there once.
enum class Moment { Keiner, VorDerSperre, VorDemUmbenennen };
Moment haltAn = Moment::Keiner;
std::function<void()> waehrendDesHalts;

void halt(Moment moment, const QString& pfad) {
    if (haltAn != moment || !privat::IstSchreibrest(QFileInfo(pfad).fileName())) return;
    haltAn = Moment::Keiner;
    waehrendDesHalts();
}

} // namespace

extern "C" int flock(int fd, int operation) noexcept {
    halt(Moment::VorDerSperre, QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd)));
    return int(::syscall(SYS_flock, fd, operation));
}

extern "C" int rename(const char* von, const char* nach) noexcept {
    halt(Moment::VorDemUmbenennen, QFile::decodeName(von));
    return int(::syscall(SYS_renameat2, AT_FDCWD, von, AT_FDCWD, nach, 0));
}

extern "C" int renameat2(int vonOrdner, const char* von, int nachOrdner, const char* nach,
                         unsigned int flags) noexcept {
    if (vonOrdner == AT_FDCWD) halt(Moment::VorDemUmbenennen, QFile::decodeName(von));
    return int(::syscall(SYS_renameat2, vonOrdner, von, nachOrdner, nach, flags));
}

namespace {

// Starts as the program does and, holding the lock, waits until its input is closed.
int alsProgramm(const QString& ordner) {
    seams::setMessageHandler([](const QString& text) {
        std::fputs(qPrintable(text + u'\n'), stdout);
        std::fflush(stdout);
    });
    const auto sperre = Programmstart::Basisordner_sperren(ordner);
    if (!sperre) return 1;
    std::fputs("gesperrt\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

// Holds the lock and starts a command that outlives it; tells the command's process id.
int alsProgrammMitBefehl(const QString& ordner) {
    const auto sperre = Programmstart::Basisordner_sperren(ordner);
    qint64 pid = 0;
    if (!sperre || !QProcess::startDetached("sleep", {"300"}, QString(), &pid)) return 1;
    std::printf("%lld\n", pid);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

// An earlier version of the program: it holds its lock file through QLockFile until its input is closed.
int alsFruehereVersion(const QString& sperrdatei) {
    QLockFile sperre(sperrdatei);
    if (!sperre.tryLock(0)) return 1;
    std::fputs("gesperrt\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

// The program's whole run in the folder this binary lies in, with messages on standard output.
int alsProgrammlauf() {
    FakeShell shell;
    seams::setMessageHandler([](const QString& text) {
        std::fputs(qPrintable(text + u'\n'), stdout);
        std::fflush(stdout);
    });
    return App::run();
}

// Writes 1000 bytes under a limit of 100, as the program would after its start-up.
int ueberGrenze(const QString& datei) {
    Programmstart::Dateigrenze_als_Fehler();
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    grenze.rlim_cur = 100;
    if (setrlimit(RLIMIT_FSIZE, &grenze) != 0) return 2;
    std::fputs(privat::Bytes2Datei(datei, QByteArray(1000, 'x')) ? "geschrieben" : "abgelehnt", stdout);
    return 0;
}

QStringList eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The names in a folder by their bytes, sorted; Qt lists none it can't hold as text.
QList<QByteArray> namen(const QByteArray& ordner) {
    QList<QByteArray> out;
    if (DIR* d = ::opendir(ordner.constData())) {
        while (const dirent* e = ::readdir(d))
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0) out.append(e->d_name);
        ::closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool istDa(const QString& pfad) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0;
}

// What an earlier version may have left as its lock file.
enum class AlteSperre {
    Leer,
    Unsinn,
    BesitzerTot,
    BesitzerTotNurLesbar,
    FremderProzess,
    AndererRechner,
    AndereMaschine,
    AndereMaschineBesitzerTot,
    FruehererSystemstart,
    LeererOrdner,
    VollerOrdner,
    VerwaisterLink,
    LinkAufDatei
};

} // namespace

Q_DECLARE_METATYPE(AlteSperre)
Q_DECLARE_METATYPE(Moment)

class TestProgrammstart : public QObject {
    Q_OBJECT

    ChildProcesses m_programme;
    std::unique_ptr<QTemporaryDir> m_fruehereVersion;

    QProcess* starten(const QStringList& argumente) {
        return m_programme.start(QCoreApplication::applicationFilePath(), argumente);
    }

    // A program that holds the lock of ordner once this returns true.
    QProcess* erstesProgramm(const QString& ordner) {
        QProcess* p = starten({"--als-programm", ordner});
        if (!p->waitForReadyRead(10000) || p->readLine() != "gesperrt\n") return nullptr;
        return p;
    }

    // An earlier version holding sperrdatei: this binary, named as the program was (started through a
    // link of another name with ueberLink).
    QProcess* fruehereVersion(const QString& sperrdatei, bool ueberLink = false) {
        m_fruehereVersion = std::make_unique<QTemporaryDir>();
        const QString programm = m_fruehereVersion->path() + "/ordavix";
        if (!QFile::copy(QCoreApplication::applicationFilePath(), programm)) return nullptr;
        const QString link = m_fruehereVersion->path() + "/ordavix-alt";
        if (ueberLink && !QFile::link(programm, link)) return nullptr;
        QProcess* p = m_programme.start(ueberLink ? link : programm, {"--fruehere-version", sperrdatei});
        if (!p->waitForReadyRead(10000) || p->readLine() != "gesperrt\n") return nullptr;
        return p;
    }

    // The lock file an earlier version leaves when it is killed.
    bool fruehereVersionGetoetet(const QString& sperrdatei) {
        QProcess* alte = fruehereVersion(sperrdatei);
        if (!alte) return false;
        alte->kill();
        return alte->waitForFinished(10000) && istDa(sperrdatei);
    }

private slots:
    void cleanup() {
        m_programme.killAll();
        m_fruehereVersion.reset();
    }

    void secondProgramIsRefusedWhileTheFirstRuns() {
        TempBase base;
        base.write("termine.txt", "01.01.2030=10:00=eins\n");
        QVERIFY(erstesProgramm(base.path()));
        const QStringList vorher = eintraege(base.path());

        QProcess* zweites = starten({"--als-programm", base.path()});
        QVERIFY(zweites->waitForFinished(10000));
        QCOMPARE(zweites->exitStatus(), QProcess::NormalExit);
        QCOMPARE(zweites->exitCode(), 1);
        QCOMPARE(QString::fromUtf8(zweites->readAllStandardOutput()),
                 QStringLiteral("Ordavix läuft bereits.\n"));

        MessageRecorder meldungen;
        QVERIFY(!Programmstart::Basisordner_sperren(base.path()));
        QCOMPARE(meldungen.texts, QStringList{QStringLiteral("Ordavix läuft bereits.")});
        QCOMPARE(eintraege(base.path()), vorher);
        QCOMPARE(base.read("termine.txt"), QByteArray("01.01.2030=10:00=eins\n"));
    }

    void laterProgramStartsOnceTheFirstIsGone_data() {
        // clang-format off
        QTest::addColumn<bool>("stirbt");
        QTest::newRow("first ended") << false;
        QTest::newRow("first killed") << true;
        // clang-format on
    }
    void laterProgramStartsOnceTheFirstIsGone() {
        QFETCH(bool, stirbt);
        TempBase base;
        QProcess* erstes = erstesProgramm(base.path());
        QVERIFY(erstes);
        if (stirbt)
            erstes->kill();
        else
            erstes->closeWriteChannel();
        QVERIFY(erstes->waitForFinished(10000));
        // The kernel dropped the lock with the program, however it ended; a killed one left the lock
        // file an earlier version looks at, whose owner is gone.
        QCOMPARE(eintraege(base.path()), stirbt ? QStringList{".ordavix.lock"} : QStringList());

        MessageRecorder meldungen;
        const auto sperre = Programmstart::Basisordner_sperren(base.path());
        QVERIFY(sperre);
        QVERIFY(sperre->gehalten());
        QVERIFY(meldungen.texts.isEmpty());

        // ...and it holds the folder from now on.
        QProcess* weiteres = starten({"--als-programm", base.path()});
        QVERIFY(weiteres->waitForFinished(10000));
        QCOMPARE(weiteres->exitCode(), 1);
    }

    // A stale lock file of an earlier version neither keeps a program out nor lets a second one in: it
    // goes once the folder is held, a folder of that name only when it is empty, and the program then
    // holds its own there.
    void earlierVersionsLockFileIsNoObstacle_data() {
        // clang-format off
        QTest::addColumn<AlteSperre>("alt");
        QTest::addColumn<QStringList>("bleibt");
        const QStringList eigene{".ordavix.lock"};
        QTest::newRow("empty file") << AlteSperre::Leer << eigene;
        QTest::newRow("garbage") << AlteSperre::Unsinn << eigene;
        QTest::newRow("owner killed") << AlteSperre::BesitzerTot << eigene;
        QTest::newRow("owner killed, file read-only") << AlteSperre::BesitzerTotNurLesbar << eigene;
        QTest::newRow("owner's process id now another program's") << AlteSperre::FremderProzess << eigene;
        // A folder copied from another computer: no owner there can run on this one.
        QTest::newRow("owner on another machine") << AlteSperre::AndererRechner << eigene;
        // The same host name on a reinstalled system, a restored backup, a container: the machine differs,
        // and a process of that id and name here is not the owner.
        QTest::newRow("same host name, another machine") << AlteSperre::AndereMaschine << eigene;
        QTest::newRow("same host name, another machine, owner gone") << AlteSperre::AndereMaschineBesitzerTot << eigene;
        QTest::newRow("this machine before its last boot") << AlteSperre::FruehererSystemstart << eigene;
        QTest::newRow("empty folder") << AlteSperre::LeererOrdner << eigene;
        QTest::newRow("folder with a file") << AlteSperre::VollerOrdner << QStringList{".ordavix.lock", ".ordavix.lock/notiz"};
        QTest::newRow("dangling link") << AlteSperre::VerwaisterLink << eigene;
        QTest::newRow("link to a file") << AlteSperre::LinkAufDatei << QStringList{".ordavix.lock", "ziel"};
        // clang-format on
    }
    void earlierVersionsLockFileIsNoObstacle() {
        QFETCH(AlteSperre, alt);
        QFETCH(QStringList, bleibt);
        TempBase base;
        const QString datei = base.file(Programmstart::AlteSperrdatei);
        switch (alt) {
        case AlteSperre::Leer:
            base.write(Programmstart::AlteSperrdatei, "");
            break;
        case AlteSperre::Unsinn:
            base.write(Programmstart::AlteSperrdatei, "\x01\xFF kein Eintrag");
            break;
        case AlteSperre::BesitzerTot:
            QVERIFY(fruehereVersionGetoetet(datei));
            break;
        case AlteSperre::BesitzerTotNurLesbar:
            QVERIFY(fruehereVersionGetoetet(datei));
            QVERIFY(QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            break;
        case AlteSperre::FremderProzess:
            // As QLockFile writes it: process id, program, host, machine and boot; the id is this test's.
            base.write(Programmstart::AlteSperrdatei,
                       QByteArray::number(QCoreApplication::applicationPid()) + "\nordavix\n" +
                           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                           QSysInfo::bootUniqueId() + '\n');
            break;
        case AlteSperre::AndererRechner:
            base.write(Programmstart::AlteSperrdatei,
                       QByteArray::number(QCoreApplication::applicationPid()) +
                           "\nordavix\nalter-rechner\n0123456789abcdef0123456789abcdef\n"
                           "fedcba98-7654-3210-fedc-ba9876543210\n");
            break;
        case AlteSperre::AndereMaschine:
        case AlteSperre::FruehererSystemstart:
            // This test's own process id and name: alive and, by name, that program.
            base.write(Programmstart::AlteSperrdatei,
                       QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
                           QSysInfo::machineHostName().toUtf8() + '\n' +
                           (alt == AlteSperre::AndereMaschine ? QByteArray("00000000000000000000000000000001")
                                                              : QSysInfo::machineUniqueId()) +
                           '\n' +
                           (alt == AlteSperre::FruehererSystemstart
                                ? QByteArray("11111111-2222-3333-4444-555555555555")
                                : QSysInfo::bootUniqueId()) +
                           '\n');
            break;
        case AlteSperre::AndereMaschineBesitzerTot:
            base.write(Programmstart::AlteSperrdatei, "999999\nordavix\n" +
                                                          QSysInfo::machineHostName().toUtf8() +
                                                          "\n00000000000000000000000000000001\n"
                                                          "11111111-2222-3333-4444-555555555555\n");
            break;
        case AlteSperre::LeererOrdner:
            base.mkdir(Programmstart::AlteSperrdatei);
            break;
        case AlteSperre::VollerOrdner:
            base.write(QString::fromLatin1(Programmstart::AlteSperrdatei) + "/notiz", "bleibt");
            break;
        case AlteSperre::VerwaisterLink:
            QVERIFY(QFile::link(base.file("fehlt"), datei));
            break;
        case AlteSperre::LinkAufDatei:
            base.write("ziel", "bleibt");
            QVERIFY(QFile::link(base.file("ziel"), datei));
            break;
        }

        QProcess* erstes = erstesProgramm(base.path());
        QVERIFY(erstes);
        QCOMPARE(tree(base.path()), bleibt);
        if (bleibt.contains("ziel")) QCOMPARE(base.read("ziel"), QByteArray("bleibt"));
        if (alt == AlteSperre::VollerOrdner) QCOMPARE(base.read(".ordavix.lock/notiz"), QByteArray("bleibt"));
        QProcess* zweites = starten({"--als-programm", base.path()});
        QVERIFY(zweites->waitForFinished(10000));
        QCOMPARE(zweites->exitCode(), 1);
        QCOMPARE(QString::fromUtf8(zweites->readAllStandardOutput()),
                 QStringLiteral("Ordavix läuft bereits.\n"));
    }

    // QLockFile holds a kernel lock on its file before it writes a line: whatever the lines say, or
    // before they are written, a file held so has a live owner (one in another container, whose process
    // id means nothing here).
    void lockFileHeldByItsOwnerKeepsTheProgramOut_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("still empty") << QByteArray();
        QTest::newRow("owner's process unknown here")
            << QByteArray("999999\nordavix\n" + QSysInfo::machineHostName().toUtf8() + '\n' +
                          QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n');
        // clang-format on
    }
    void lockFileHeldByItsOwnerKeepsTheProgramOut() {
        QFETCH(QByteArray, inhalt);
        TempBase base;
        base.write(Programmstart::AlteSperrdatei, inhalt);
        const int fd = ::open(QFile::encodeName(base.file(Programmstart::AlteSperrdatei)).constData(),
                              O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const auto loslassen = qScopeGuard([fd] { ::close(fd); });
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        MessageRecorder meldungen;
        QVERIFY(!Programmstart::Basisordner_sperren(base.path()));
        QCOMPARE(meldungen.texts, QStringList{QStringLiteral("Ordavix läuft bereits.")});
        QCOMPARE(base.read(Programmstart::AlteSperrdatei), inhalt);
    }

    // A container gives the program the same process id at every start: a lock file naming the
    // program's own process is stale, and the program holds it anew.
    void lockFileOfTheProgramsOwnProcessIsStale() {
        TempBase base;
        const QByteArray eigene = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                  QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() +
                                  '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
                                  QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
        base.write(Programmstart::AlteSperrdatei, eigene);
        QFile f(base.file(Programmstart::AlteSperrdatei));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        f.close();
        MessageRecorder meldungen;
        auto sperre = Programmstart::Basisordner_sperren(base.path());
        QVERIFY(sperre);
        QVERIFY(meldungen.texts.isEmpty());
        // Held anew: an earlier version started now stays out.
        QVERIFY(!fruehereVersion(base.file(Programmstart::AlteSperrdatei)));
        sperre.reset();
        QCOMPARE(eintraege(base.path()), QStringList());
    }

    // A lock file this user can't read can't be judged: an earlier version may run. The start is
    // refused, the file stays, and the message names it and says what to do.
    void unreadableLockFileKeepsTheProgramOutAndIsNamed() {
        if (::geteuid() == 0) QSKIP("root reads any file; ctest starts this as an ordinary user");
        TempBase base;
        base.write(Programmstart::AlteSperrdatei, "4711\nordavix\n");
        const QString datei = base.file(Programmstart::AlteSperrdatei);
        QVERIFY(QFile::setPermissions(datei, {}));
        QProcess* neues = starten({"--als-programm", base.path()});
        QVERIFY(neues->waitForFinished(10000));
        QCOMPARE(neues->exitCode(), 1);
        const QString meldung = Programmstart::MeldungSperrdateiUnklar(datei, privat::Systemgrund(EACCES));
        QCOMPARE(QString::fromUtf8(neues->readAllStandardOutput()), meldung + u'\n');
        QVERIFY(meldung.contains(u'"' + datei + u'"'));
        QVERIFY(meldung.contains(QStringLiteral("löschen Sie diese Datei")));
        QVERIFY(QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(base.read(Programmstart::AlteSperrdatei), QByteArray("4711\nordavix\n"));
        QCOMPARE(eintraege(base.path()), QStringList{".ordavix.lock"});
    }

    // A lock file over the size limit is none an earlier version wrote, and reading it whole would
    // cost the start its memory: it can't be judged, so the start is refused, the message names the
    // file, and the file stays. Sparse, it costs the test no disk.
    void lockFileOverTheSizeLimitKeepsTheProgramOutAndIsNamed() {
        TempBase base;
        const QString datei = base.file(Programmstart::AlteSperrdatei);
        {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(privat::kGroessteDatei + 1));
        }
        MessageRecorder meldungen;
        QVERIFY(!Programmstart::Basisordner_sperren(base.path()));
        QCOMPARE(meldungen.texts,
                 QStringList{Programmstart::MeldungSperrdateiUnklar(datei, privat::Systemgrund(EFBIG))});
        QVERIFY(meldungen.texts.value(0).contains(u'"' + datei + u'"'));
        QCOMPARE(QFileInfo(datei).size(), privat::kGroessteDatei + 1);
        QCOMPARE(eintraege(base.path()), QStringList{".ordavix.lock"});
    }

    // While the program runs it holds the lock file itself: an earlier version started later stays
    // out. A clean end removes the file.
    void earlierVersionStartedLaterIsKeptOut() {
        TempBase base;
        QProcess* erstes = erstesProgramm(base.path());
        QVERIFY(erstes);
        QVERIFY(!fruehereVersion(base.file(Programmstart::AlteSperrdatei)));
        erstes->closeWriteChannel();
        QVERIFY(erstes->waitForFinished(10000));
        QCOMPARE(erstes->exitCode(), 0);
        QCOMPARE(eintraege(base.path()), QStringList());
    }

    // An earlier version keeps its lock in a file through QLockFile and knows nothing of the folder's
    // lock: while it runs, a new program is refused as a second one is, however old the file, and it
    // clears nothing away (the earlier version may be saving right now).
    void earlierVersionStillRunningKeepsTheProgramOut_data() {
        // clang-format off
        QTest::addColumn<bool>("ueberLink");
        QTest::newRow("started by its path") << false;
        QTest::newRow("started through a link of another name") << true;
        // clang-format on
    }
    void earlierVersionStillRunningKeepsTheProgramOut() {
        QFETCH(bool, ueberLink);
        TempBase base;
        const QString sperrdatei = base.file(Programmstart::AlteSperrdatei);
        const QString rest = ".ordavix-Ab3dE6g8.tmp~";
        QVERIFY(privat::IstSchreibrest(rest));
        base.write(rest, "wird gerade geschrieben");
        QProcess* alte = fruehereVersion(sperrdatei, ueberLink);
        QVERIFY(alte);
        QFile f(sperrdatei);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        f.close();
        const QByteArray inhalt = base.read(Programmstart::AlteSperrdatei);

        QProcess* neues = starten({"--als-programm", base.path()});
        QVERIFY(neues->waitForFinished(10000));
        QCOMPARE(neues->exitStatus(), QProcess::NormalExit);
        QCOMPARE(neues->exitCode(), 1);
        QCOMPARE(QString::fromUtf8(neues->readAllStandardOutput()),
                 QStringLiteral("Ordavix läuft bereits.\n"));
        QCOMPARE(base.read(Programmstart::AlteSperrdatei), inhalt);
        QCOMPARE(base.read(rest), QByteArray("wird gerade geschrieben"));

        // Once the earlier version has ended, the folder is free again.
        alte->closeWriteChannel();
        QVERIFY(alte->waitForFinished(10000));
        QVERIFY(erstesProgramm(base.path()));
    }

    // Qt names paths only as UTF-8 text, and gives no folder for a program in a folder whose name is
    // Latin-1 (copied from an older system). The program says so and ends, and writes nowhere: neither
    // into its folder nor into "/", where "" would have put every data file.
    void folderWhoseNameIsNotUtf8IsRefused() {
        if (::geteuid() == 0) QSKIP("a fault would write into \"/\"; ctest starts this as an ordinary user");
        QTemporaryDir ort;
        const QString wurzel = QFileInfo(ort.path()).canonicalFilePath();
        const QByteArray ordner = QFile::encodeName(wurzel) + "/B\xFCro";
        QCOMPARE(::mkdir(ordner.constData(), 0700), 0);
        // A link with a name Qt can write leads there.
        const QString weg = wurzel + "/weg";
        QCOMPARE(::symlink(ordner.constData(), QFile::encodeName(weg).constData()), 0);
        // QTemporaryDir can't name the folder either: it goes by its bytes.
        const auto aufraeumen = qScopeGuard([&] {
            ::unlink((ordner + "/ordavix").constData());
            ::rmdir(ordner.constData());
        });
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), weg + "/ordavix"));

        QProcess* p = m_programme.start(weg + "/ordavix", {"--programmlauf"});
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 1);
        const QString meldung = QString::fromUtf8(p->readAllStandardOutput());
        // The folder as well as it can be shown: the byte that isn't UTF-8 as the replacement character.
        QVERIFY2(meldung.contains(u'"' + wurzel + QStringLiteral("/B\uFFFDro\"")), qPrintable(meldung));
        QVERIFY2(meldung.contains(QStringLiteral("gültiges UTF-8")), qPrintable(meldung));
        QCOMPARE(meldung.count(u'\n'), 1);
        QCOMPARE(namen(ordner), QList<QByteArray>{"ordavix"});
        QCOMPARE(namen(QFile::encodeName(wurzel)), (QList<QByteArray>{"B\xFCro", "weg"}));
    }

    // The lock outlives the first minutes, and no file beside it decides who holds the folder: an old
    // lock file that turns up while a program runs lets no second one in.
    void lockIsNotStaleByAgeNorByAFile() {
        TempBase base;
        QVERIFY(erstesProgramm(base.path()));
        base.write(Programmstart::AlteSperrdatei, "999999999\nordavix\nirgendwo\n");
        QFile f(base.file(Programmstart::AlteSperrdatei));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        f.close();
        MessageRecorder meldungen;
        QVERIFY(!Programmstart::Basisordner_sperren(base.path()));
        QCOMPARE(meldungen.texts, QStringList{QStringLiteral("Ordavix läuft bereits.")});
    }

    // The lock needs no file: a folder the user may only read still keeps a second program out.
    void readOnlyFolderStillKeepsASecondProgramOut() {
        if (::geteuid() == 0) QSKIP("root writes into any folder; ctest starts this as an ordinary user");
        TempBase base;
        base.write("termine.txt", "01.01.2030=10:00=eins\n");
        QVERIFY(QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::ExeOwner));
        QProcess* erstes = erstesProgramm(base.path());
        QProcess* zweites = starten({"--als-programm", base.path()});
        const bool beendet = zweites->waitForFinished(10000);
        QVERIFY(QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(erstes);
        QVERIFY(beendet);
        QCOMPARE(zweites->exitCode(), 1);
        QCOMPARE(QString::fromUtf8(zweites->readAllStandardOutput()),
                 QStringLiteral("Ordavix läuft bereits.\n"));
        QCOMPARE(eintraege(base.path()), QStringList{"termine.txt"});
    }

    // A command the program started (a print job, a package removal) may outlive it: it must not
    // keep the folder locked.
    void lockIsNotHandedToCommands() {
        TempBase base;
        QProcess* erstes = starten({"--als-programm-mit-befehl", base.path()});
        QVERIFY(erstes->waitForReadyRead(10000));
        const qint64 befehl = erstes->readLine().trimmed().toLongLong();
        QVERIFY(befehl > 0);
        erstes->kill();
        QVERIFY(erstes->waitForFinished(10000));

        MessageRecorder meldungen;
        const auto sperre = Programmstart::Basisordner_sperren(base.path());
        ::kill(pid_t(befehl), SIGKILL);
        QVERIFY(sperre);
        QVERIFY(sperre->gehalten());
        QVERIFY(meldungen.texts.isEmpty());
    }

    // Without a lock the program still starts, and says once why a second one would not be refused.
    void folderWithoutLockIsToldAndTheProgramGoesOn_data() {
        // clang-format off
        QTest::addColumn<int>("fehler");
        QTest::newRow("no locks on this file system") << ENOLCK;
        QTest::newRow("locks not supported") << EOPNOTSUPP;
        QTest::newRow("no lock call") << ENOSYS;
        // clang-format on
    }
    void folderWithoutLockIsToldAndTheProgramGoesOn() {
        QFETCH(int, fehler);
        const QString text = Programmstart::MeldungOhneSperre("/home/anna/Ordavix", fehler);
        QVERIFY(text.contains("\"/home/anna/Ordavix\""));
        QVERIFY(text.contains(QString::fromLocal8Bit(std::strerror(fehler))));
    }
    void folderThatCannotBeOpenedIsToldOnce() {
        TempBase base;
        const QString fehlt = base.file("fehlt");
        MessageRecorder meldungen;
        const auto sperre = Programmstart::Basisordner_sperren(fehlt);
        QVERIFY(sperre);
        QVERIFY(!sperre->gehalten());
        QCOMPARE(meldungen.texts, QStringList{Programmstart::MeldungOhneSperre(fehlt, ENOENT)});
    }

    // Once the folder is held, nothing else can be writing: what killed saves left behind goes, in the
    // base folder and in each category folder (a linked one too), and nothing else is touched.
    void leftoversOfKilledSavesGoAtStart() {
        TempBase base;
        QTemporaryDir draussen, fremd;
        const QString aussen = QFileInfo(draussen.path()).canonicalFilePath();
        QFile(aussen + "/.ordavix-Au55en00.tmp~").open(QIODevice::WriteOnly);
        QFile(aussen + "/notiz.kkt").open(QIODevice::WriteOnly);
        // Reached by no save: a link named like a leftover is none.
        const QString nirgends = QFileInfo(fremd.path()).canonicalFilePath();
        QFile(nirgends + "/.ordavix-Fremd000.tmp~").open(QIODevice::WriteOnly);
        QFile(nirgends + "/ziel").open(QIODevice::WriteOnly);
        const QStringList reste{".ordavix-Ab3dE6g8.tmp~", "Karteikasten/Arbeit/.ordavix-0000zzzz.tmp~",
                                "Karteikasten/mit Leerzeichen/.ordavix-QQQQqqqq.tmp~"};
        for (const QString& rest : reste)
            base.write(rest, QByteArray(1000, 'x'));
        const QStringList bleibt{".ordavix-Ab3dE6g.tmp~",      // too short
                                 ".ordavix-Ab3dE6g89.tmp~",    // too long
                                 ".ordavix-Ab3dE6g8.tmp~.kkt", // a name of the user's
                                 ".ordavix-settings",          // the user's own files
                                 "Karteikasten/Arbeit/.ordavix-Backup01",
                                 "ordavix-Ab3dE6g8.tmp~", // no dot
                                 "termine.txt",
                                 "Karteikasten/.ordavix-Wurz3l00.tmp~", // the notes root holds no saves
                                 "Karteikasten/Arbeit/notiz.kkt",
                                 "Karteikasten/Arbeit/tiefer/.ordavix-T1efer00.tmp~"};
        for (const QString& name : bleibt)
            base.write(name, "bleibt");
        base.mkdir(".ordavix-0rdner00.tmp~");
        QVERIFY(QFile::link(nirgends + "/ziel", base.file(".ordavix-L1nk0000.tmp~")));
        QVERIFY(QFile::link(base.file("fehlt"), base.file("Karteikasten/Arbeit/.ordavix-L1nk0001.tmp~")));
        QVERIFY(QFile::link(aussen, base.file("Karteikasten/verweis")));
        QCOMPARE(::mkfifo(QFile::encodeName(base.file(".ordavix-F1f00000.tmp~")).constData(), 0600), 0);
        QStringList vorher = tree(base.path());
        for (const QString& rest : reste)
            QVERIFY(vorher.removeOne(rest));
        vorher.append(".ordavix.lock"); // the program's own
        vorher.sort();

        QVERIFY(erstesProgramm(base.path()));
        QCOMPARE(tree(base.path()), vorher);
        for (const QString& name : bleibt)
            QCOMPARE(base.read(name), QByteArray("bleibt"));
        QVERIFY(!istDa(aussen + "/.ordavix-Au55en00.tmp~"));
        QVERIFY(istDa(aussen + "/notiz.kkt"));
        QVERIFY(istDa(nirgends + "/.ordavix-Fremd000.tmp~"));
        QVERIFY(istDa(nirgends + "/ziel"));
    }

    // Saves through a link write beside the file it leads to: that folder is swept too, on another file
    // system as well. A leftover another program is still filling there (its writer holds it locked) is
    // left to it.
    void leftoversWhereSavesGoThroughLinksGoAtStart_data() {
        // clang-format off
        QTest::addColumn<QString>("verlinkt"); // what is a link, and to what in the other folder
        QTest::addColumn<QString>("ziel");
        QTest::newRow("a category on another file system") << "Karteikasten/Sync" << "";
        QTest::newRow("termine.txt") << "termine.txt" << "termine.txt";
        QTest::newRow("Kontaktdaten.dat") << "Kontaktdaten.dat" << "Kontaktdaten.dat";
        QTest::newRow("a note") << "Karteikasten/Arbeit/n.kkt" << "n.kkt";
        QTest::newRow("a link to a link") << "termine.txt" << "weiter";
        // clang-format on
    }
    void leftoversWhereSavesGoThroughLinksGoAtStart() {
        QFETCH(QString, verlinkt);
        QFETCH(QString, ziel);
        TempBase base;
        base.mkdir("Karteikasten/Arbeit");
        std::unique_ptr<QTemporaryDir> anderswo = folderOnAnotherFileSystem(base.path());
        if (!anderswo) anderswo = std::make_unique<QTemporaryDir>();
        const QString dort = anderswo->path();
        QFile(dort + "/.ordavix-Dr4u55en.tmp~").open(QIODevice::WriteOnly);
        QFile(dort + "/Termine.txt").open(QIODevice::WriteOnly);
        QFile gefuellt(dort + "/.ordavix-F0llt000.tmp~");
        QVERIFY(gefuellt.open(QIODevice::WriteOnly));
        QCOMPARE(::flock(gefuellt.handle(), LOCK_EX | LOCK_NB), 0);
        if (ziel == "weiter") {
            QVERIFY(QFile::link(dort + "/termine.txt", base.file("weiter")));
            QVERIFY(QFile::link(base.file("weiter"), base.file(verlinkt)));
        } else {
            QVERIFY(QFile::link(ziel.isEmpty() ? dort : dort + u'/' + ziel, base.file(verlinkt)));
        }

        QVERIFY(erstesProgramm(base.path()));
        QCOMPARE(QDir(dort).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{".ordavix-F0llt000.tmp~", "Termine.txt"}));
    }

    // Two programs, each on its own folder, with a category linked to one shared folder: the second
    // starts while the first saves a note there, and its sweep leaves the save on its way alone, from
    // the moment its temporary file is made until it has the note's name.
    void startLeavesAnotherProgramsSaveAlone_data() {
        QTest::addColumn<Moment>("moment");
        QTest::newRow("before the lock is taken") << Moment::VorDerSperre;
        QTest::newRow("before the rename") << Moment::VorDemUmbenennen;
    }
    void startLeavesAnotherProgramsSaveAlone() {
        QFETCH(Moment, moment);
        TempBase base;
        QTemporaryDir zweiter, geteilt;
        QVERIFY(QDir().mkpath(zweiter.path() + "/Karteikasten"));
        base.mkdir("Karteikasten");
        QVERIFY(QFile::link(geteilt.path(), base.file("Karteikasten/Sync")));
        QVERIFY(QFile::link(geteilt.path(), zweiter.path() + "/Karteikasten/Sync"));
        const QString notiz = base.file("Karteikasten/Sync/n.kkt");
        QVERIFY(privat::Bytes2Datei(notiz, "alt\n"));
        bool gestartet = false;
        waehrendDesHalts = [&] { gestartet = erstesProgramm(zweiter.path()) != nullptr; };
        haltAn = moment;

        const privat::Dateischritt schritt = privat::Bytes2Datei(notiz, "neu\n");
        haltAn = Moment::Keiner;
        QVERIFY(gestartet);
        QVERIFY2(schritt.ok, qPrintable(schritt.grund));
        QCOMPARE(base.read("Karteikasten/Sync/n.kkt"), QByteArray("neu\n"));
        QCOMPARE(eintraege(geteilt.path()), QStringList{"n.kkt"});
    }

    void writePastFileSizeLimitFailsInsteadOfEndingTheProgram() {
        TempBase base;
        base.write("termine.txt", "alt\n");
        QProcess* p = starten({"--ueber-grenze", base.file("termine.txt")});
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(p->readAllStandardOutput(), QByteArray("abgelehnt"));
        QCOMPARE(base.read("termine.txt"), QByteArray("alt\n"));
        QCOMPARE(eintraege(base.path()), QStringList{"termine.txt"});
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--als-programm") == 0) {
        QCoreApplication app(argc, argv);
        return alsProgramm(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], "--als-programm-mit-befehl") == 0) {
        QCoreApplication app(argc, argv);
        return alsProgrammMitBefehl(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], "--fruehere-version") == 0) {
        QCoreApplication app(argc, argv);
        return alsFruehereVersion(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 2 && qstrcmp(argv[1], "--programmlauf") == 0) {
        QApplication app(argc, argv);
        return alsProgrammlauf();
    }
    if (argc == 3 && qstrcmp(argv[1], "--ueber-grenze") == 0)
        return ueberGrenze(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestProgrammstart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programmstart.moc"
