// The atomic writer against what the system answers: the folder synced after the rename, the mode
// and owner kept, only regular files replaced, and the system's own reason for every failure.
// fsync, fchmod and the renames are replaced in this program (its own definitions win over the C
// library's), so a test can see which folder was synced, what the file was like just before its mode
// was set, whether the temporary file was still locked at each step, and make a call fail as a file
// system would. Built twice: run as root, and as an ordinary user, whom file
// permissions stop.
#include "notes/Karteikasten.h"
#include "tests/support/Fakes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"
#include "util/privat.h"

#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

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
    }
    return int(::syscall(SYS_renameat2, AT_FDCWD, von, AT_FDCWD, nach, flags));
}
} // namespace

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

class TestPrivatSchreiben : public QObject {
    Q_OBJECT
private slots:
    void init() { aufrufe = Systemaufrufe(); }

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
};

QTEST_GUILESS_MAIN(TestPrivatSchreiben)
#include "tst_privat_schreiben.moc"
