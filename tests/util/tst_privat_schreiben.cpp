// The atomic writer against what the system answers: the folder synced after the rename, the mode
// kept, only regular files replaced, and the system's own reason for every failure.
// fsync and fchmod are replaced in this program (its own definitions win over the C library's), so a
// test can see which folder was synced and make a call fail as a file system would.
#include "tests/support/Fakes.h"
#include "tests/support/FileSizeLimit.h"
#include "util/privat.h"

#include <QtTest>

#include <cerrno>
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
};
Systemaufrufe aufrufe;

QStringList eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
} // namespace

extern "C" int fsync(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        const QString ordner = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
        aufrufe.gesyncteOrdner.append(ordner);
        aufrufe.eintraegeBeimOrdnerSync = eintraege(ordner);
        if (aufrufe.ordnerSyncFehler != 0) {
            errno = aufrufe.ordnerSyncFehler;
            return -1;
        }
    }
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int fchmod(int fd, mode_t mode) noexcept {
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

    void folderSyncFailure_data() {
        // clang-format off
        QTest::addColumn<int>("fehler");
        QTest::addColumn<bool>("geschrieben");
        QTest::newRow("file system that cannot sync") << EINVAL << true;
        QTest::newRow("I/O error") << EIO << false;
        // clang-format on
    }
    void folderSyncFailure() {
        QFETCH(int, fehler);
        QFETCH(bool, geschrieben);
        TempBase base;
        base.write("termine.txt", "alt\n");
        aufrufe.ordnerSyncFehler = fehler;
        QString grund = "unberührt";
        QCOMPARE(privat::Bytes2Datei(base.file("termine.txt"), "neu\n", privat::Direktschreiben::Nie, &grund),
                 geschrieben);
        QCOMPARE(grund, geschrieben ? QString("unberührt") : privat::Systemgrund(fehler));
        QCOMPARE(eintraege(base.path()), QStringList{"termine.txt"});
    }

    // The replacement must have the file's mode; a file system that refuses it gets no file with
    // other permissions than the user set.
    void failingModeFailsTheWrite() {
        TempBase base;
        base.write("termine.txt", "alt\n");
        QVERIFY(QFile::setPermissions(base.file("termine.txt"), QFile::ReadOwner | QFile::WriteOwner));
        aufrufe.fchmodFehler = EPERM;
        QString grund;
        QVERIFY(
            !privat::Bytes2Datei(base.file("termine.txt"), "neu\n", privat::Direktschreiben::Nie, &grund));
        QCOMPARE(grund, privat::Systemgrund(EPERM));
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

        QString grund;
        QVERIFY(!privat::Bytes2Datei(base.file("termine.txt"), "neu\n",
                                     privat::Direktschreiben::WennOrdnerGesperrt, &grund));
        QVERIFY(!grund.isEmpty());
        QCOMPARE(eintraege(base.path()), vorher);
        QVERIFY(::stat(z.constData(), &st) == 0);
        QCOMPARE(st.st_mode & S_IFMT, artVorher);
    }

    void failureGivesTheSystemsReason_data() {
        // clang-format off
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("fehler");
        QTest::newRow("missing folder") << "fehlt/termine.txt" << ENOENT;
        QTest::newRow("file too large") << "termine.txt" << EFBIG;
        // clang-format on
    }
    void failureGivesTheSystemsReason() {
        QFETCH(QString, datei);
        QFETCH(int, fehler);
        TempBase base;
        QString grund;
        bool geschrieben = true;
        {
            FileSizeLimit limit(10);
            QVERIFY(limit.ok());
            geschrieben = privat::Bytes2Datei(base.file(datei), QByteArray(100, 'x'),
                                              privat::Direktschreiben::Nie, &grund);
        }
        QVERIFY(!geschrieben);
        QCOMPARE(grund, privat::Systemgrund(fehler));
        QVERIFY(eintraege(base.path()).isEmpty());
    }

    // The repair and the line writer hand the reason on.
    void repairAndLineWriterGiveTheReason() {
        TempBase base;
        base.write("termine.txt", "M\xFCller\n");
        QString grund;
        {
            FileSizeLimit limit(7);
            QVERIFY(limit.ok());
            QVERIFY(!privat::DateiANSI2UTF8(base.file("termine.txt"), &grund));
        }
        QCOMPARE(grund, privat::Systemgrund(EFBIG));
        grund.clear();
        QVERIFY(!privat::StringArray2Datei(base.file("fehlt/termine.txt"), 0, {"x"},
                                           privat::Direktschreiben::Nie, &grund));
        QCOMPARE(grund, privat::Systemgrund(ENOENT));
        QCOMPARE(base.read("termine.txt"), QByteArray("M\xFCller\n"));
    }
};

QTEST_GUILESS_MAIN(TestPrivatSchreiben)
#include "tst_privat_schreiben.moc"
