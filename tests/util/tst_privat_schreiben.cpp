// The atomic writer against what the system answers: the folder synced after the rename, owner,
// group, mode and access control list kept (or the file written in place where a replacement can't
// keep them), only regular files replaced, and the system's own reason for every failure.
// fsync, fchmod, pwrite, flock and the renames are replaced in this program (its own definitions win
// over the C library's), so a test can see which folder was synced, what the file was like just before
// its mode was set and at its first byte, whether the temporary file was still locked at each step,
// and make a call fail or another program step in as a file system or a sweep would. Built twice: run
// as root, and as an ordinary user, whom file permissions stop; run as root, it also starts itself as
// that user (see main) in and out of a group.
#include "notes/Karteikasten.h"
#include "tests/support/Fakes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"
#include "util/privat.h"

#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

using namespace testsupport;

namespace {
struct Systemaufrufe {
    int fchmodFehler = 0;     // errno for every fchmod, 0: the real call
    int ordnerSyncFehler = 0; // errno for fsync of a folder, 0: the real call
    QStringList gesyncteOrdner;
    QStringList eintraegeBeimOrdnerSync; // what the folder held when it was synced
    // The file whose mode was set last, as it was just before: its name, mode and size.
    QString modusDatei;
    mode_t modusVorher = 0;
    qint64 groesseVorher = -1;
    // Each step of a save on the writer's temporary file, and whether another open of it found it
    // locked then ("Sync: gesperrt"); the folder's sync after the rename looks at the file renamed.
    QStringList sperren;
    QByteArray umbenannt;
    int umbenennenFehler = 0; // errno for the rename of a temporary file, 0: the real call
    std::function<void(const char* nach)> vorDemUmbenennen; // runs once, just before that rename
    // Owner and group of the writer's temporary file at its first byte.
    uid_t besitzerBeimErstenByte = uid_t(-1);
    gid_t gruppeBeimErstenByte = gid_t(-1);
    // The temporary files whose lock was asked for; the first one is taken by a sweep when sweepFaengt.
    QList<QByteArray> gesperrt;
    bool sweepFaengt = false;
    int sweepFd = -1; // the sweep's hold of the file it takes
    // Syncs of regular files other than the writer's temporary ones, by inode.
    QList<ino_t> gesyncteDateien;
};
Systemaufrufe aufrufe;

QStringList eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray pfadVon(int fd) {
    return QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd)));
}

bool istSchreibrest(const QByteArray& pfad) {
    return privat::IstSchreibrest(QFileInfo(QFile::decodeName(pfad)).fileName());
}

// As a second program's start-up sweep sees the file: opened anew, locked or not.
void sperreNotieren(const char* schritt, const QByteArray& pfad) {
    const int fd = ::open(pfad.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const bool gesperrt = fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (fd >= 0) ::close(fd);
    aufrufe.sperren.append(QLatin1String(schritt) +
                           (gesperrt ? QStringLiteral(": gesperrt") : QStringLiteral(": frei")));
}

int umbenennen(const char* von, const char* nach, unsigned int flags) {
    if (istSchreibrest(von)) {
        sperreNotieren("Umbenennen", von);
        aufrufe.umbenannt = nach;
        if (const auto vorher = std::exchange(aufrufe.vorDemUmbenennen, {})) vorher(nach);
        if (aufrufe.umbenennenFehler != 0) {
            errno = aufrufe.umbenennenFehler;
            return -1;
        }
    }
    return int(::syscall(SYS_renameat2, AT_FDCWD, von, AT_FDCWD, nach, flags));
}
} // namespace

extern "C" ssize_t pwrite(int fd, const void* daten, size_t n, off_t ab) {
    struct stat st {};
    if (aufrufe.besitzerBeimErstenByte == uid_t(-1) && istSchreibrest(pfadVon(fd)) && ::fstat(fd, &st) == 0) {
        aufrufe.besitzerBeimErstenByte = st.st_uid;
        aufrufe.gruppeBeimErstenByte = st.st_gid;
    }
    return ssize_t(::syscall(SYS_pwrite64, fd, daten, n, ab));
}

// A sweep of another program takes the first temporary file the moment it is made, before the writer
// locks it: it locks it itself and removes it, as the start-up sweep does with a leftover.
extern "C" int flock(int fd, int operation) noexcept {
    const QByteArray pfad = pfadVon(fd);
    if (istSchreibrest(pfad) && operation == (LOCK_EX | LOCK_NB)) {
        aufrufe.gesperrt.append(pfad);
        if (std::exchange(aufrufe.sweepFaengt, false)) {
            aufrufe.sweepFd = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC);
            if (aufrufe.sweepFd >= 0 && ::syscall(SYS_flock, aufrufe.sweepFd, LOCK_EX) == 0)
                ::unlink(pfad.constData());
        }
    }
    return int(::syscall(SYS_flock, fd, operation));
}

extern "C" int rename(const char* von, const char* nach) noexcept {
    return umbenennen(von, nach, 0);
}

extern "C" int renameat2(int vonOrdner, const char* von, int nachOrdner, const char* nach,
                         unsigned int flags) noexcept {
    if (vonOrdner != AT_FDCWD || nachOrdner != AT_FDCWD)
        return int(::syscall(SYS_renameat2, vonOrdner, von, nachOrdner, nach, flags));
    return umbenennen(von, nach, flags);
}

extern "C" int fsync(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        const QString ordner = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
        aufrufe.gesyncteOrdner.append(ordner);
        aufrufe.eintraegeBeimOrdnerSync = eintraege(ordner);
        if (!aufrufe.umbenannt.isEmpty()) sperreNotieren("Ordnersync", std::exchange(aufrufe.umbenannt, {}));
        if (aufrufe.ordnerSyncFehler != 0) {
            errno = aufrufe.ordnerSyncFehler;
            return -1;
        }
    } else if (istSchreibrest(pfadVon(fd))) {
        sperreNotieren("Sync", pfadVon(fd));
    } else if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        aufrufe.gesyncteDateien.append(st.st_ino);
    }
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int fchmod(int fd, mode_t mode) noexcept {
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        aufrufe.modusDatei =
            QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd))).fileName();
        aufrufe.modusVorher = st.st_mode & 07777;
        aufrufe.groesseVorher = st.st_size;
        if (istSchreibrest(pfadVon(fd))) sperreNotieren("Modus", pfadVon(fd));
    }
    if (aufrufe.fchmodFehler != 0) {
        errno = aufrufe.fchmodFehler;
        return -1;
    }
    return int(::syscall(SYS_fchmod, fd, mode));
}

// The list as getfacl shows it, by numbers: the mode bits alone where the file has no list beyond them.
QByteArray liste(const QString& datei) {
    QProcess p;
    p.start(QStringLiteral("getfacl"), {"--omit-header", "--absolute-names", "--numeric", datei});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return "getfacl: " + p.readAllStandardError();
    return p.readAllStandardOutput();
}

bool listeSetzen(const QString& pfad, const QString& liste, bool vorgabe = false) {
    QStringList argumente{QStringLiteral("-m"), liste, pfad};
    if (vorgabe) argumente.prepend(QStringLiteral("-d"));
    return QProcess::execute(QStringLiteral("setfacl"), argumente) == 0;
}

constexpr uid_t kNobody = 65534;
constexpr gid_t kUsers = 100;
constexpr uid_t kDaemon = 1;

// The save a page makes ("seite", in place where it must), the start-up repair ("reparatur") or the
// move of a note to the path after "nach:" of datei, as this process is: "ok", or "nicht: " and the
// reason.
QByteArray speichern(const QString& datei, const QString& art) {
    const privat::Dateischritt schritt =
        art == "reparatur" ? privat::DateiANSI2UTF8(datei)
        : art.startsWith("nach:")
            ? Karteikasten::EintragVerschieben(datei, art.mid(5))
            : privat::Bytes2Datei(datei, "neu\n", privat::Direktschreiben::WennOrdnerGesperrt);
    return schritt.ok ? QByteArray("ok") : "nicht: " + schritt.grund.toUtf8();
}

// speichern in this test program started as nobody, in the group users or in none; its answer.
QByteArray alsNobody(const QString& datei, const QString& art, bool mitglied) {
    // The test binary in a folder nobody may enter.
    QTemporaryDir programm;
    const QString kopie = programm.path() + "/tst";
    if (!QFile::copy(QCoreApplication::applicationFilePath(), kopie) ||
        ::chmod(QFile::encodeName(programm.path()).constData(), 0755) != 0 ||
        ::chmod(QFile::encodeName(kopie).constData(), 0755) != 0)
        return "no copy of the test program";
    QProcess p;
    p.start("setpriv", {"--reuid=65534", "--regid=65534",
                        mitglied ? QString("--groups=%1").arg(kUsers) : "--clear-groups", "--", kopie,
                        "--speichern", datei, art});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return "failed: " + p.readAllStandardError();
    return p.readAllStandardOutput();
}

class TestPrivatSchreiben : public QObject {
    Q_OBJECT
private slots:
    void init() { aufrufe = Systemaufrufe(); }
    void cleanup() {
        if (aufrufe.sweepFd >= 0) ::close(aufrufe.sweepFd);
        aufrufe.sweepFd = -1;
    }

    // A power cut after the save was reported must not bring the old file back: the folder holding
    // the renamed file reaches the disk too.
    void folderIsSyncedAfterTheRename_data() {
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("file replaced") << true;
        QTest::newRow("file created") << false;
    }
    void folderIsSyncedAfterTheRename() {
        QFETCH(bool, vorhanden);
        TempBase base;
        base.mkdir("daten");
        if (vorhanden) base.write("daten/termine.txt", "alt\n");
        QVERIFY(privat::Bytes2Datei(base.file("daten/termine.txt"), "neu\n"));
        QCOMPARE(aufrufe.gesyncteOrdner, QStringList{QFileInfo(base.file("daten")).canonicalFilePath()});
        QCOMPARE(aufrufe.eintraegeBeimOrdnerSync, QStringList{"termine.txt"});
        QCOMPARE(base.read("daten/termine.txt"), QByteArray("neu\n"));
    }

    // Once the new file has its name the save has happened, and the caller shows it as saved: a sync
    // of the folder that fails afterwards is for the log, with the folder and the reason.
    void folderSyncFailureAfterTheRenameIsLogged_data() {
        // clang-format off
        QTest::addColumn<int>("fehler");
        QTest::addColumn<bool>("geloggt");
        QTest::newRow("file system that cannot sync") << EINVAL << false;
        QTest::newRow("I/O error") << EIO << true;
        // clang-format on
    }
    void folderSyncFailureAfterTheRenameIsLogged() {
        QFETCH(int, fehler);
        QFETCH(bool, geloggt);
        TempBase base;
        base.write("termine.txt", "alt\n");
        aufrufe.ordnerSyncFehler = fehler;
        if (geloggt)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(base.path()) + ".*" +
                                                    QRegularExpression::escape(privat::Systemgrund(fehler))));
        const privat::Dateischritt schritt = privat::Bytes2Datei(base.file("termine.txt"), "neu\n");
        QVERIFY(schritt.ok);
        QCOMPARE(schritt.grund, QString());
        QCOMPARE(base.read("termine.txt"), QByteArray("neu\n"));
        QCOMPARE(eintraege(base.path()), QStringList{"termine.txt"});
    }

    // A folder its user may enter and write but not list (0300) can't be opened for its sync; the
    // save has happened all the same. Root opens any folder.
    void folderThatCannotBeOpenedForItsSyncIsSkipped() {
        TempBase base;
        base.write("daten/termine.txt", "alt\n");
        const QString ordner = base.file("daten");
        QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0300) == 0);
        const privat::Dateischritt schritt = privat::Bytes2Datei(ordner + "/termine.txt", "neu\n");
        QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0700) == 0);
        QVERIFY2(schritt.ok, qPrintable(schritt.grund));
        QCOMPARE(base.read("daten/termine.txt"), QByteArray("neu\n"));
        QCOMPARE(eintraege(ordner), QStringList{"termine.txt"});
        if (::geteuid() != 0) QCOMPARE(aufrufe.gesyncteOrdner, QStringList());
    }

    // The replacement must have the file's mode; a file system that refuses it gets no file with
    // other permissions than the user set.
    void failingModeFailsTheWrite() {
        TempBase base;
        base.write("termine.txt", "alt\n");
        QVERIFY(QFile::setPermissions(base.file("termine.txt"), QFile::ReadOwner | QFile::WriteOwner));
        aufrufe.fchmodFehler = EPERM;
        const privat::Dateischritt schritt = privat::Bytes2Datei(base.file("termine.txt"), "neu\n");
        QVERIFY(!schritt.ok);
        QCOMPARE(schritt.grund, privat::Systemgrund(EPERM));
        QCOMPARE(base.read("termine.txt"), QByteArray("alt\n"));
        QCOMPARE(eintraege(base.path()), QStringList{"termine.txt"});
    }

    // The pages' saves, which may write in place, do so where the replacement can't get the mode:
    // the file keeps its permissions and gets the new text.
    void modeThatCannotBeSetWritesInPlace() {
        TempBase base;
        base.write("termine.txt", "alt\n");
        const QByteArray d = QFile::encodeName(base.file("termine.txt"));
        QVERIFY(::chmod(d.constData(), 0640) == 0);
        struct stat vorher {};
        QVERIFY(::stat(d.constData(), &vorher) == 0);
        aufrufe.fchmodFehler = EPERM;
        const privat::Dateischritt schritt = privat::Bytes2Datei(base.file("termine.txt"), "neu\n",
                                                                 privat::Direktschreiben::WennOrdnerGesperrt);
        QVERIFY2(schritt.ok, qPrintable(schritt.grund));
        QCOMPARE(base.read("termine.txt"), QByteArray("neu\n"));
        struct stat nachher {};
        QVERIFY(::stat(d.constData(), &nachher) == 0);
        QCOMPARE(nachher.st_ino, vorher.st_ino);
        QCOMPARE(nachher.st_mode & 07777, mode_t(0640));
        QCOMPARE(eintraege(base.path()), QStringList{"termine.txt"});
    }

    // The start-up repair is nothing the user asked for: where its copy can't get the file's mode it
    // leaves the file as it is, says nothing, and writes nothing in place.
    void repairThatCannotKeepTheModeLeavesTheFile() {
        TempBase base;
        base.write("termine.txt", "15.01.2031=10:00=J\xfcrgen\n");
        const QByteArray d = QFile::encodeName(base.file("termine.txt"));
        QVERIFY(::chmod(d.constData(), 0640) == 0);
        aufrufe.fchmodFehler = EPERM;
        const privat::Dateischritt schritt = privat::DateiANSI2UTF8(base.file("termine.txt"));
        QVERIFY2(schritt.ok, qPrintable(schritt.grund));
        QCOMPARE(base.read("termine.txt"), QByteArray("15.01.2031=10:00=J\xfcrgen\n"));
        QCOMPARE(eintraege(base.path()), QStringList{"termine.txt"});
    }

    // A user's tags on a file (extended attributes) are his data too: a save carries them over.
    void saveKeepsExtendedAttributes() {
        TempBase base;
        base.write("termine.txt", "alt\n");
        const QByteArray d = QFile::encodeName(base.file("termine.txt"));
        if (::setxattr(d.constData(), "user.farbe", "rot", 3, 0) != 0)
            QSKIP("the file system keeps no user attributes here");
        QVERIFY(privat::Bytes2Datei(base.file("termine.txt"), "neu\n"));
        QCOMPARE(base.read("termine.txt"), QByteArray("neu\n"));
        char wert[16] = {};
        QCOMPARE(::getxattr(d.constData(), "user.farbe", wert, sizeof wert), ssize_t(3));
        QCOMPARE(QByteArray(wert), QByteArray("rot"));
    }

    void modeIsKept() {
        TempBase base;
        base.write("termine.txt", "alt\n");
        const QString datei = base.file("termine.txt");
        QVERIFY(::chmod(QFile::encodeName(datei).constData(), 0640) == 0);
        QVERIFY(privat::Bytes2Datei(datei, "neu\n"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(datei).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
    }

    // Another user must never read the new text from the temporary file: it is the user's alone until
    // it holds every byte, and only then gets the file's mode, or a new file's usual one.
    void temporaryFileIsPrivateUntilWritten_data() {
        // clang-format off
        QTest::addColumn<int>("vorher"); // the existing file's mode; -1: no file yet
        QTest::addColumn<int>("umaske");
        QTest::addColumn<int>("nachher");
        QTest::newRow("private file") << 0600 << 022 << 0600;
        QTest::newRow("readable file") << 0644 << 022 << 0644;
        QTest::newRow("group's file, strict umask") << 0640 << 077 << 0640;
        QTest::newRow("new file") << -1 << 022 << 0644;
        QTest::newRow("new file, group umask") << -1 << 027 << 0640;
        // clang-format on
    }
    void temporaryFileIsPrivateUntilWritten() {
        QFETCH(int, vorher);
        QFETCH(int, umaske);
        QFETCH(int, nachher);
        TempBase base;
        const QString datei = base.file("termine.txt");
        const QByteArray d = QFile::encodeName(datei);
        if (vorher >= 0) {
            base.write("termine.txt", "alt\n");
            QVERIFY(::chmod(d.constData(), mode_t(vorher)) == 0);
        }
        const mode_t alteMaske = ::umask(mode_t(umaske));
        const bool geschrieben = privat::Bytes2Datei(datei, "neuer Text\n").ok;
        ::umask(alteMaske);
        QVERIFY(geschrieben);
        QVERIFY2(privat::IstSchreibrest(aufrufe.modusDatei), qPrintable(aufrufe.modusDatei));
        QCOMPARE(aufrufe.modusVorher, mode_t(0600));
        QCOMPARE(aufrufe.groesseVorher, qint64(11));
        struct stat st {};
        QVERIFY(::stat(d.constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(nachher));
        QCOMPARE(base.read("termine.txt"), QByteArray("neuer Text\n"));
    }

    // The temporary file is locked from the moment it is made until it is in place under its name and
    // the folder is synced: another program's start-up sweep reaching the folder through a link never
    // takes a save on its way for a leftover of a killed one.
    void temporaryFileStaysLockedUntilInPlace_data() {
        QTest::addColumn<QString>("wie");
        QTest::newRow("a file replaced") << "ersetzt";
        QTest::newRow("a new file") << "neu";
        QTest::newRow("a note moved to another file system") << "verschoben";
    }
    void temporaryFileStaysLockedUntilInPlace() {
        QFETCH(QString, wie);
        TempBase base;
        if (wie == "verschoben") {
            const std::unique_ptr<QTemporaryDir> anderswo =
                testsupport::folderOnAnotherFileSystem(base.path());
            if (!anderswo) QSKIP("no other file system here");
            base.write("Karteikasten/Privat/n.kkt", "Notiz\n");
            QVERIFY(QFile::link(anderswo->path(), base.file("Karteikasten/Arbeit")));
            const privat::Dateischritt schritt = Karteikasten::EintragVerschieben(
                base.file("Karteikasten/Privat/n.kkt"), base.file("Karteikasten/Arbeit/n.kkt"));
            QVERIFY2(schritt.ok, qPrintable(schritt.grund));
            QCOMPARE(base.read("Karteikasten/Arbeit/n.kkt"), QByteArray("Notiz\n"));
        } else {
            if (wie == "ersetzt") base.write("termine.txt", "alt\n");
            const privat::Dateischritt schritt = privat::Bytes2Datei(base.file("termine.txt"), "neu\n");
            QVERIFY2(schritt.ok, qPrintable(schritt.grund));
            QCOMPARE(base.read("termine.txt"), QByteArray("neu\n"));
        }
        QCOMPARE(aufrufe.sperren, (QStringList{"Modus: gesperrt", "Sync: gesperrt", "Umbenennen: gesperrt",
                                               "Ordnersync: gesperrt"}));
    }

    // Root saving in the user's folder (started with sudo) leaves the file the user's, so the user can
    // save it again; special bits, which a change of owner clears, come back with the mode. Anyone
    // else saves a file that is already theirs. A new file is its saver's.
    void ownerIsKept_data() {
        QTest::addColumn<int>("modus");
        QTest::newRow("private file") << 0600;
        QTest::newRow("set-group-ID file") << 02750;
    }
    void ownerIsKept() {
        QFETCH(int, modus);
        TempBase base;
        base.write("termine.txt", "alt\n");
        const QByteArray d = QFile::encodeName(base.file("termine.txt"));
        if (::geteuid() == 0) QVERIFY(::chown(d.constData(), 65534, 65534) == 0);
        QVERIFY(::chmod(d.constData(), mode_t(modus)) == 0);
        struct stat vorher {};
        QVERIFY(::stat(d.constData(), &vorher) == 0);
        const privat::Dateischritt schritt = privat::Bytes2Datei(base.file("termine.txt"), "neu\n");
        QVERIFY2(schritt.ok, qPrintable(schritt.grund));
        struct stat nachher {};
        QVERIFY(::stat(d.constData(), &nachher) == 0);
        QCOMPARE(nachher.st_uid, vorher.st_uid);
        QCOMPARE(nachher.st_gid, vorher.st_gid);
        QCOMPARE(nachher.st_mode & 07777, mode_t(modus));
        QCOMPARE(base.read("termine.txt"), QByteArray("neu\n"));

        QVERIFY(privat::Bytes2Datei(base.file("neu.txt"), "neu\n"));
        QVERIFY(::stat(QFile::encodeName(base.file("neu.txt")).constData(), &nachher) == 0);
        QCOMPARE(nachher.st_uid, ::geteuid());
    }

    // The start-up sweep deletes what this accepts: only the writer's own temporary names, never a
    // name a person would give a file of theirs.
    void leftoverNamesAreTheWritersOwn_data() {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("rest");
        QTest::newRow("the writer's") << ".ordavix-Ab3dE6g8.tmp~" << true;
        QTest::newRow("digits only") << ".ordavix-00000000.tmp~" << true;
        QTest::newRow("a user's settings") << ".ordavix-settings" << false;
        QTest::newRow("a user's backup") << ".ordavix-Backup01" << false;
        QTest::newRow("no suffix") << ".ordavix-Ab3dE6g8" << false;
        QTest::newRow("other suffix") << ".ordavix-Ab3dE6g8.tmp" << false;
        QTest::newRow("a note of that name") << ".ordavix-Ab3dE6g8.tmp~.kkt" << false;
        QTest::newRow("too short") << ".ordavix-Ab3dE6g.tmp~" << false;
        QTest::newRow("too long") << ".ordavix-Ab3dE6g89.tmp~" << false;
        QTest::newRow("not a letter or digit") << ".ordavix-Ab3d-6g8.tmp~" << false;
        QTest::newRow("umlaut") << QString::fromUtf8(".ordavix-Ab3dÄ6g8.tmp~") << false;
        QTest::newRow("no dot") << "ordavix-Ab3dE6g8.tmp~" << false;
        QTest::newRow("empty") << "" << false;
        // clang-format on
    }
    void leftoverNamesAreTheWritersOwn() {
        QFETCH(QString, name);
        QFETCH(bool, rest);
        QCOMPARE(privat::IstSchreibrest(name), rest);
    }

    // Only a regular file is replaced: a FIFO, a device, a socket or a folder in its place (directly
    // or behind a link) stays what it is, and nothing is left beside it.
    void refusesWhatIsNoRegularFile_data() {
        // clang-format off
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("verlinkt");
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("link to a FIFO") << "fifo" << true;
        QTest::newRow("socket") << "socket" << false;
        QTest::newRow("folder") << "ordner" << false;
        QTest::newRow("link to a folder") << "ordner" << true;
        QTest::newRow("device") << "geraet" << false;
        // clang-format on
    }
    void refusesWhatIsNoRegularFile() {
        QFETCH(QString, art);
        QFETCH(bool, verlinkt);
        TempBase base;
        const QString ziel = base.file(verlinkt ? "ziel" : "termine.txt");
        const QByteArray z = QFile::encodeName(ziel);
        if (art == "fifo") {
            QVERIFY(::mkfifo(z.constData(), 0600) == 0);
        } else if (art == "ordner") {
            QVERIFY(QDir().mkdir(ziel));
        } else if (art == "socket") {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            QVERIFY(size_t(z.size()) < sizeof a.sun_path);
            std::memcpy(a.sun_path, z.constData(), size_t(z.size()));
            QVERIFY(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0);
            ::close(s);
        } else if (::mknod(z.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            QSKIP("making a device needs the right to make one");
        }
        if (verlinkt) QVERIFY(QFile::link(ziel, base.file("termine.txt")));
        const QStringList vorher = eintraege(base.path());
        struct stat st {};
        QVERIFY(::stat(z.constData(), &st) == 0);
        const mode_t artVorher = st.st_mode & S_IFMT;

        const privat::Dateischritt schritt = privat::Bytes2Datei(base.file("termine.txt"), "neu\n",
                                                                 privat::Direktschreiben::WennOrdnerGesperrt);
        QVERIFY(!schritt.ok);
        QVERIFY(!schritt.grund.isEmpty());
        QCOMPARE(eintraege(base.path()), vorher);
        QVERIFY(::stat(z.constData(), &st) == 0);
        QCOMPARE(st.st_mode & S_IFMT, artVorher);
    }

    // Replaced or made fresh (the print file), a failed write leaves nothing behind and says why.
    void failureGivesTheSystemsReason_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<bool>("frisch");
        QTest::newRow("missing folder") << "fehlt/termine.txt" << ENOENT << false;
        QTest::newRow("file too large") << "termine.txt" << EFBIG << false;
        QTest::newRow("fresh file, missing folder") << "fehlt/drucktemp.txt" << ENOENT << true;
        QTest::newRow("fresh file too large") << "drucktemp.txt" << EFBIG << true;
        // clang-format on
    }
    void failureGivesTheSystemsReason() {
        QFETCH(QString, datei);
        QFETCH(int, fehler);
        QFETCH(bool, frisch);
        TempBase base;
        privat::Dateischritt schritt;
        {
            FileSizeLimit limit(10);
            QVERIFY(limit.ok());
            const QByteArray bytes(100, 'x');
            schritt = frisch ? privat::NeueDateiSchreiben(base.file(datei), bytes)
                             : privat::Bytes2Datei(base.file(datei), bytes);
        }
        QVERIFY(!schritt.ok);
        QCOMPARE(schritt.grund, privat::Systemgrund(fehler));
        QVERIFY(eintraege(base.path()).isEmpty());
    }

    // The repair and the line writer hand the reason on.
    void repairAndLineWriterGiveTheReason() {
        TempBase base;
        base.write("termine.txt", "M\xFCller\n");
        privat::Dateischritt reparatur;
        {
            FileSizeLimit limit(7);
            QVERIFY(limit.ok());
            reparatur = privat::DateiANSI2UTF8(base.file("termine.txt"));
        }
        QVERIFY(!reparatur.ok);
        QCOMPARE(reparatur.grund, privat::Systemgrund(EFBIG));
        const privat::Dateischritt zeilen =
            privat::StringArray2Datei(base.file("fehlt/termine.txt"), 0, {"x"});
        QVERIFY(!zeilen.ok);
        QCOMPARE(zeilen.grund, privat::Systemgrund(ENOENT));
        QCOMPARE(base.read("termine.txt"), QByteArray("M\xFCller\n"));
    }

    // Who may read and write a file stays as it was after every save and after the repair: owner,
    // group, mode and access control list. A replacement that can't carry all of them (another user's
    // file, a group this user isn't in, more names than one) would change the file: it is written in
    // place, as in a folder that refuses new files. Where even that can't be done, nothing changes and
    // the save says why; the repair, which nobody asked for, then leaves the file alone. Run as root,
    // which makes the other users' files and saves as the user nobody, in the group users or not.
    void saveKeepsWhoMayReadTheFile_data() {
        // clang-format off
        QTest::addColumn<QString>("wer");    // root, nutzer (nobody), mitglied (nobody in users)
        QTest::addColumn<uint>("besitzer");
        QTest::addColumn<uint>("gruppe");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("acl");    // as setfacl -m takes it
        QTest::addColumn<QString>("ordnerAcl"); // the folder's default list
        QTest::addColumn<bool>("verlinkt");  // a second hard link
        QTest::addColumn<QString>("art");    // seite or reparatur
        QTest::addColumn<QString>("ergebnis"); // ersetzt, anOrt, unveraendert (refused), gelassen (repair skipped)
        const QString acl = "u:daemon:r,g::-,m::rw";
        QTest::newRow("owner, list that shuts the group out") << "nutzer" << uint(kNobody) << uint(kNobody) << 0600 << acl << "" << false << "seite" << "ersetzt";
        QTest::newRow("member keeps the shared group") << "mitglied" << uint(kNobody) << uint(kUsers) << 0660 << "" << "" << false << "seite" << "ersetzt";
        QTest::newRow("member keeps group and list") << "mitglied" << uint(kNobody) << uint(kUsers) << 0640 << acl << "" << false << "seite" << "ersetzt";
        QTest::newRow("root keeps the user's file with its list") << "root" << uint(kNobody) << uint(kUsers) << 0640 << acl << "" << false << "seite" << "ersetzt";
        QTest::newRow("no list, folder with a default list") << "nutzer" << uint(kNobody) << uint(kNobody) << 0640 << "" << "u:daemon:rw" << false << "seite" << "ersetzt";
        QTest::newRow("group the user is not in") << "nutzer" << uint(kNobody) << uint(kUsers) << 0660 << "" << "" << false << "seite" << "anOrt";
        QTest::newRow("another user's file") << "nutzer" << uint(kDaemon) << uint(kDaemon) << 0666 << "" << "" << false << "seite" << "anOrt";
        QTest::newRow("another user's file with a list") << "nutzer" << uint(kDaemon) << uint(kDaemon) << 0600 << "u:nobody:rw" << "" << false << "seite" << "anOrt";
        QTest::newRow("hard-linked note") << "nutzer" << uint(kNobody) << uint(kNobody) << 0600 << "" << "" << true << "seite" << "anOrt";
        QTest::newRow("hard-linked note, root") << "root" << uint(kNobody) << uint(kNobody) << 0600 << "" << "" << true << "seite" << "anOrt";
        QTest::newRow("another user's file it may write, not read") << "nutzer" << uint(kDaemon) << uint(kDaemon) << 0622 << "" << "" << false << "seite" << "unveraendert";
        QTest::newRow("repair, owner with a list") << "nutzer" << uint(kNobody) << uint(kNobody) << 0600 << acl << "" << false << "reparatur" << "ersetzt";
        QTest::newRow("repair, member with a list") << "mitglied" << uint(kNobody) << uint(kUsers) << 0640 << acl << "" << false << "reparatur" << "ersetzt";
        QTest::newRow("repair as root, user's file with a list") << "root" << uint(kNobody) << uint(kUsers) << 0640 << acl << "" << false << "reparatur" << "ersetzt";
        QTest::newRow("repair, hard-linked") << "nutzer" << uint(kNobody) << uint(kNobody) << 0600 << "" << "" << true << "reparatur" << "gelassen";
        QTest::newRow("repair, another user's file") << "nutzer" << uint(kDaemon) << uint(kDaemon) << 0666 << "" << "" << false << "reparatur" << "gelassen";
        QTest::newRow("repair, group the user is not in") << "nutzer" << uint(kNobody) << uint(kUsers) << 0660 << "" << "" << false << "reparatur" << "gelassen";
        // clang-format on
    }
    void saveKeepsWhoMayReadTheFile() {
        QFETCH(QString, wer);
        QFETCH(uint, besitzer);
        QFETCH(uint, gruppe);
        QFETCH(int, modus);
        QFETCH(QString, acl);
        QFETCH(QString, ordnerAcl);
        QFETCH(bool, verlinkt);
        QFETCH(QString, art);
        QFETCH(QString, ergebnis);
        if (::geteuid() != 0) QSKIP("makes files of other users and saves as one: run as root");
        TempBase base;
        const QString ordner = base.path();
        QVERIFY(::chown(QFile::encodeName(ordner).constData(), kNobody, kNobody) == 0);
        QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0755) == 0);
        const QByteArray alt = "M\xFCller\n"; // Windows-1252, so the repair has work
        base.write("termine.txt", alt);
        // Set once the file is there: a file made before the folder had its default list has none.
        if (!ordnerAcl.isEmpty() && !listeSetzen(ordner, ordnerAcl, true))
            QSKIP("this file system keeps no access control lists");
        const QString datei = base.file("termine.txt");
        const QByteArray d = QFile::encodeName(datei);
        QVERIFY(::chown(d.constData(), besitzer, gruppe) == 0);
        QVERIFY(::chmod(d.constData(), mode_t(modus)) == 0);
        if (!acl.isEmpty() && !listeSetzen(datei, acl))
            QSKIP("this file system keeps no access control lists");
        if (verlinkt)
            QVERIFY(::link(d.constData(), QFile::encodeName(base.file("zweiter Name")).constData()) == 0);
        struct stat vorher {};
        QVERIFY(::stat(d.constData(), &vorher) == 0);
        const QByteArray listeVorher = liste(datei);
        const QStringList eintraegeVorher = eintraege(ordner);

        const QByteArray antwort =
            wer == "root" ? speichern(datei, art) : alsNobody(datei, art, wer == "mitglied");

        const bool geschrieben = ergebnis == "ersetzt" || ergebnis == "anOrt";
        if (ergebnis == "unveraendert") {
            QVERIFY2(antwort.startsWith("nicht: ") && antwort.size() > 7, antwort.constData());
        } else {
            QCOMPARE(antwort, QByteArray("ok"));
        }
        const QByteArray neu = art == "reparatur" ? QByteArray("M\xC3\xBCller\n") : QByteArray("neu\n");
        QCOMPARE(base.read("termine.txt"), geschrieben ? neu : alt);
        if (verlinkt) QCOMPARE(base.read("zweiter Name"), geschrieben ? neu : alt);
        struct stat nachher {};
        QVERIFY(::stat(d.constData(), &nachher) == 0);
        QCOMPARE(nachher.st_ino != vorher.st_ino, ergebnis == "ersetzt");
        QCOMPARE(nachher.st_uid, vorher.st_uid);
        QCOMPARE(nachher.st_gid, vorher.st_gid);
        QCOMPARE(nachher.st_mode & 07777, vorher.st_mode & 07777);
        QCOMPARE(nachher.st_nlink, vorher.st_nlink);
        QCOMPARE(liste(datei), listeVorher);
        QCOMPARE(eintraege(ordner), eintraegeVorher);
    }

    // Root's temporary file is the user's before its first byte: a kill halfway leaves a file the
    // user's next start can open, judge and sweep, never one of root's that only root can remove. A new
    // file goes to the base folder's owner the same way.
    void temporaryFileIsTheOwnersFromItsFirstByte_data() {
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("file replaced") << true;
        QTest::newRow("file created") << false;
    }
    void temporaryFileIsTheOwnersFromItsFirstByte() {
        QFETCH(bool, vorhanden);
        TempBase base;
        const uid_t nutzer = ::geteuid() == 0 ? kNobody : ::geteuid();
        const gid_t gruppe = ::geteuid() == 0 ? kUsers : ::getegid();
        if (::geteuid() == 0)
            QVERIFY(::chown(QFile::encodeName(base.path()).constData(), nutzer, gruppe) == 0);
        if (vorhanden) {
            base.write("termine.txt", "alt\n");
            if (::geteuid() == 0)
                QVERIFY(::chown(QFile::encodeName(base.file("termine.txt")).constData(), nutzer, gruppe) ==
                        0);
        }
        QVERIFY(privat::Bytes2Datei(base.file("termine.txt"), "neu\n"));
        QCOMPARE(aufrufe.besitzerBeimErstenByte, nutzer);
        QCOMPARE(aufrufe.gruppeBeimErstenByte, gruppe);
        QCOMPARE(base.read("termine.txt"), QByteArray("neu\n"));
    }

    // Written in place, a write that fails halfway puts the old bytes back, and those reach the disk
    // too: a power cut right after must not bring back the half-written file.
    void failedWriteInPlaceRestoresAndSyncsTheOldBytes() {
        TempBase base;
        base.write("n.kkt", "alt\n");
        const QByteArray d = QFile::encodeName(base.file("n.kkt"));
        QVERIFY(::link(d.constData(), QFile::encodeName(base.file("m.kkt")).constData()) == 0);
        struct stat st {};
        QVERIFY(::stat(d.constData(), &st) == 0);
        privat::Dateischritt schritt;
        {
            FileSizeLimit limit(10);
            QVERIFY(limit.ok());
            schritt = privat::Bytes2Datei(base.file("n.kkt"), QByteArray(100, 'x'),
                                          privat::Direktschreiben::WennOrdnerGesperrt);
        }
        QVERIFY(!schritt.ok);
        QCOMPARE(schritt.grund, privat::Systemgrund(EFBIG));
        QCOMPARE(base.read("n.kkt"), QByteArray("alt\n"));
        QCOMPARE(aufrufe.gesyncteDateien, QList<ino_t>{st.st_ino});
    }

    // A rename the folder refuses is no reason to write in place: that is kept for a folder that
    // refuses the temporary file, and for a file a replacement would change.
    void refusedRenameNeverWritesInPlace_data() {
        QTest::addColumn<int>("fehler");
        QTest::newRow("EACCES") << EACCES;
        QTest::newRow("EPERM") << EPERM;
    }
    void refusedRenameNeverWritesInPlace() {
        QFETCH(int, fehler);
        TempBase base;
        base.write("termine.txt", "alt\n");
        struct stat vorher {};
        QVERIFY(::stat(QFile::encodeName(base.file("termine.txt")).constData(), &vorher) == 0);
        aufrufe.umbenennenFehler = fehler;
        const privat::Dateischritt schritt = privat::Bytes2Datei(base.file("termine.txt"), "neu\n",
                                                                 privat::Direktschreiben::WennOrdnerGesperrt);
        QVERIFY(!schritt.ok);
        QCOMPARE(schritt.grund, privat::Systemgrund(fehler));
        QCOMPARE(base.read("termine.txt"), QByteArray("alt\n"));
        QCOMPARE(eintraege(base.path()), QStringList{"termine.txt"});
        QCOMPARE(aufrufe.gesyncteDateien, QList<ino_t>());
    }

    // Another program's start-up sweep, reaching the folder through a link, may take the temporary
    // file between its making and its lock: the sweep holds it and removes it. The writer then takes
    // a new name, and the save is whole.
    void sweepHoldingTheTemporaryFileMakesTheWriterTakeANewName() {
        TempBase base;
        base.write("termine.txt", "alt\n");
        aufrufe.sweepFaengt = true;
        const privat::Dateischritt schritt = privat::Bytes2Datei(base.file("termine.txt"), "neu\n");
        QVERIFY2(schritt.ok, qPrintable(schritt.grund));
        QCOMPARE(base.read("termine.txt"), QByteArray("neu\n"));
        QCOMPARE(aufrufe.gesperrt.size(), 2);
        QVERIFY(aufrufe.gesperrt[0] != aufrufe.gesperrt[1]);
        QCOMPARE(eintraege(base.path()), QStringList{"termine.txt"});
    }

    // A note moved to another file system is a copy there: it gets the note's list too, so the users
    // the list shuts out stay out and those it names keep their access.
    void moveAcrossFileSystemsKeepsTheList() {
        TempBase base;
        const std::unique_ptr<QTemporaryDir> anderswo = testsupport::folderOnAnotherFileSystem(base.path());
        if (!anderswo) QSKIP("no other file system here");
        base.write("Karteikasten/Privat/n.kkt", "Notiz\n");
        const QString notiz = base.file("Karteikasten/Privat/n.kkt");
        QVERIFY(::chmod(QFile::encodeName(notiz).constData(), 0600) == 0);
        if (!listeSetzen(notiz, "u:daemon:r,g::-,m::rw"))
            QSKIP("this file system keeps no access control lists");
        const QByteArray vorher = liste(notiz);
        QVERIFY(QFile::link(anderswo->path(), base.file("Karteikasten/Arbeit")));
        const privat::Dateischritt schritt =
            Karteikasten::EintragVerschieben(notiz, base.file("Karteikasten/Arbeit/n.kkt"));
        QVERIFY2(schritt.ok, qPrintable(schritt.grund));
        QCOMPARE(base.read("Karteikasten/Arbeit/n.kkt"), QByteArray("Notiz\n"));
        QCOMPARE(liste(anderswo->path() + "/n.kkt"), vorher);
    }

    // A note of another user's moved to another file system would be a copy of the mover's there: the
    // move is refused, and the note stays where it was, as it was.
    void moveAcrossFileSystemsNeverGivesAwayAnotherUsersNote() {
        if (::geteuid() != 0) QSKIP("makes a file of another user and moves it as one: run as root");
        TempBase base;
        const std::unique_ptr<QTemporaryDir> anderswo = testsupport::folderOnAnotherFileSystem(base.path());
        if (!anderswo) QSKIP("no other file system here");
        base.write("Karteikasten/Privat/n.kkt", "Notiz\n");
        for (const QString& ordner :
             {base.path(), base.file("Karteikasten"), base.file("Karteikasten/Privat"), anderswo->path()})
            QVERIFY(::chown(QFile::encodeName(ordner).constData(), kNobody, kNobody) == 0);
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        const QString notiz = base.file("Karteikasten/Privat/n.kkt");
        QVERIFY(::chown(QFile::encodeName(notiz).constData(), kDaemon, kUsers) == 0);
        QVERIFY(::chmod(QFile::encodeName(notiz).constData(), 0660) == 0);
        QVERIFY(QFile::link(anderswo->path(), base.file("Karteikasten/Arbeit")));
        const QByteArray antwort = alsNobody(notiz, "nach:" + base.file("Karteikasten/Arbeit/n.kkt"), true);
        QVERIFY2(antwort.startsWith("nicht: ") && antwort.size() > 7, antwort.constData());
        QCOMPARE(base.read("Karteikasten/Privat/n.kkt"), QByteArray("Notiz\n"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(notiz).constData(), &st) == 0);
        QCOMPARE(st.st_uid, kDaemon);
        QCOMPARE(eintraege(anderswo->path()), QStringList());
    }

    // A note moved to another file system takes its name there only if nothing has it: a file made at
    // that name while the copy filled stays as it is, and the note stays where it was.
    void moveAcrossFileSystemsNeverReplacesAFileMadeMeanwhile() {
        TempBase base;
        const std::unique_ptr<QTemporaryDir> anderswo = testsupport::folderOnAnotherFileSystem(base.path());
        if (!anderswo) QSKIP("no other file system here");
        base.write("Karteikasten/Privat/n.kkt", "Notiz\n");
        QVERIFY(QFile::link(anderswo->path(), base.file("Karteikasten/Arbeit")));
        aufrufe.vorDemUmbenennen = [](const char* nach) {
            QFile f(QFile::decodeName(nach));
            if (f.open(QIODevice::WriteOnly)) f.write("meins\n");
        };
        const privat::Dateischritt schritt = Karteikasten::EintragVerschieben(
            base.file("Karteikasten/Privat/n.kkt"), base.file("Karteikasten/Arbeit/n.kkt"));
        QVERIFY(!schritt.ok);
        QCOMPARE(base.read("Karteikasten/Arbeit/n.kkt"), QByteArray("meins\n"));
        QCOMPARE(base.read("Karteikasten/Privat/n.kkt"), QByteArray("Notiz\n"));
        QCOMPARE(eintraege(anderswo->path()), QStringList{"n.kkt"});
        QCOMPARE(eintraege(base.file("Karteikasten/Privat")), QStringList{"n.kkt"});
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--speichern") == 0) {
        std::fputs(speichern(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])).constData(),
                   stdout);
        return 0;
    }
    TestPrivatSchreiben test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_privat_schreiben.moc"
