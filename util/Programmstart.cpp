#include "util/Programmstart.h"

#include "platform/Seams.h"
#include "util/privat.h"
#include "util/privat_log.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Programmstart {

namespace {

extern "C" void keinAbbruch(int) {}

int lstatArt(const QString& pfad) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? int(st.st_mode & S_IFMT) : 0;
}

// The names in a folder, whatever they are (or only its links, told by the type its listing gives,
// without a look at each file); none when it can't be listed.
QStringList namen(const QString& ordner, bool nurVerweise = false) {
    QStringList out;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (!nurVerweise || it.fileInfo().isSymLink()) out.append(it.fileName());
    }
    return out;
}

// Opened to read, never through a link nor waiting for a FIFO's writer.
privat::Fd lesend(const QString& pfad) {
    return privat::Fd(
        ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

void resteEntfernen(const QString& ordner) {
    for (const QString& name : namen(ordner)) {
        if (!privat::IstSchreibrest(name)) continue;
        const QString pfad = ordner + u'/' + name;
        // A link, folder or device of that name is nothing the writer made (and is never opened). A
        // folder reached through a link may be another program's too: a file it still fills is locked,
        // one that can't be opened can't be judged.
        if (lstatArt(pfad) != S_IFREG) continue;
        const privat::Fd fd = lesend(pfad);
        struct stat st {};
        if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
        if (::unlink(QFile::encodeName(pfad).constData()) == 0)
            qCInfo(lcPrivat) << "removed leftover of a killed save" << pfad;
        else
            qCWarning(lcPrivat) << "cannot remove" << pfad << privat::Systemgrund(errno);
    }
}

// What an earlier version's lock file tells of its owner.
enum class Besitzer { Keiner, Laeuft, Unklar };

struct Urteil {
    Besitzer besitzer = Besitzer::Keiner;
    QString grund; // why it can't be judged, in the system's words
};

Urteil unklar(const char* was, const QString& pfad, int fehler) {
    const QString grund = privat::Systemgrund(fehler);
    qCWarning(lcPrivat) << "cannot judge the earlier lock file" << pfad << was << grund;
    return {Besitzer::Unklar, grund};
}

// A small file whole (a lock file, what /proc tells of a process). False, with the errno in fehler,
// when it can't be read.
bool lesen(const QString& pfad, QByteArray& inhalt, int& fehler) {
    const privat::Fd fd = lesend(pfad);
    const bool ok = fd && privat::AllesLesen(fd.get(), inhalt);
    fehler = ok ? 0 : errno;
    return ok;
}

// QLockFile also holds a kernel lock on its file from the moment it makes it, before it writes a line:
// a lock held there means a live owner on this computer, whatever the lines say or don't say yet.
bool gehalten(const QString& pfad) {
    const privat::Fd fd = lesend(pfad);
    if (!fd) return false;
    int r;
    while ((r = ::flock(fd.get(), LOCK_SH | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return r != 0 && errno == EWOULDBLOCK;
}

// The program's name as any user may read it: the file name of its first argument and the kernel's
// short name (15 bytes at most). "/proc/<pid>/exe" is root's and its owner's only.
bool istProgramm(pid_t pid, const QString& programm, int& fehler) {
    QByteArray argument, kurz;
    int fehlerArgument = 0;
    const bool argumentGelesen = lesen(QStringLiteral("/proc/%1/cmdline").arg(pid), argument, fehlerArgument);
    const bool kurzGelesen = lesen(QStringLiteral("/proc/%1/comm").arg(pid), kurz, fehler);
    if (!argumentGelesen && !kurzGelesen) {
        if (fehler == 0) fehler = fehlerArgument;
        return false;
    }
    fehler = 0;
    const QByteArray erstes = argument.left(argument.indexOf('\0'));
    const QByteArray name = programm.toUtf8();
    if (!erstes.isEmpty() && erstes.mid(erstes.lastIndexOf('/') + 1) == name) return true;
    if (kurz.endsWith('\n')) kurz.chop(1);
    return !kurz.isEmpty() && kurz == name.left(15);
}

// An earlier version kept its lock in this file through QLockFile and knows nothing of the folder's
// lock. It runs when the process the file names lives on this machine (host name, machine and boot as
// QLockFile records them), is not this one, and is that program, or when it holds the file's kernel
// lock (one in another container, or still writing the file); never judged by age, as a live
// owner's file stays live however old. What can't be judged counts as running: the file is only ever
// removed once it is known to be stale.
Urteil fruehereVersion(const QString& sperrdatei) {
    struct stat st {};
    if (::lstat(QFile::encodeName(sperrdatei).constData(), &st) != 0)
        return errno == ENOENT ? Urteil{} : unklar("lstat", sperrdatei, errno);
    // A link or folder names no owner.
    if (!S_ISREG(st.st_mode)) return {};
    QByteArray inhalt;
    int fehler = 0;
    if (!lesen(sperrdatei, inhalt, fehler))
        return fehler == ENOENT ? Urteil{} : unklar("read", sperrdatei, fehler);
    if (gehalten(sperrdatei)) {
        qCInfo(lcPrivat) << "an earlier version holds its lock file:" << sperrdatei;
        return {Besitzer::Laeuft, {}};
    }
    // pid, program, host, machine, boot; files of older versions end after the host.
    const QList<QByteArray> zeilen = inhalt.split('\n');
    const auto zeile = [&zeilen](int i) { return zeilen.value(i).trimmed(); };
    bool zahl = false;
    const qint64 pid = zeile(0).toLongLong(&zahl);
    // An empty or cut-off file names no owner.
    if (!zahl || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return {};
    const QString programm = QString::fromUtf8(zeile(1));
    const QString rechner = QString::fromUtf8(zeile(2));
    const QByteArray maschine = zeile(3);
    const QByteArray start = zeile(4);
    // A folder copied from another computer, a restored backup, a reinstalled system, a container: no
    // owner recorded there runs here, and its process id means nothing on this machine or this boot.
    if (!rechner.isEmpty() && rechner != QSysInfo::machineHostName()) return {};
    const QByteArray unsereMaschine = QSysInfo::machineUniqueId();
    if (!maschine.isEmpty() && !unsereMaschine.isEmpty() && maschine != unsereMaschine) return {};
    const QByteArray unserStart = QSysInfo::bootUniqueId();
    if (!start.isEmpty() && !unserStart.isEmpty() && start != unserStart) return {};
    // A container gives the program the same process id at every start.
    if (pid == ::getpid()) return {};
    // EPERM: it lives, as another user's (root's, after a start with sudo).
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return errno == ESRCH ? Urteil{} : unklar("kill", sperrdatei, errno);
    if (istProgramm(pid_t(pid), programm, fehler)) {
        qCInfo(lcPrivat) << "an earlier version runs here:" << programm << pid << sperrdatei;
        return {Besitzer::Laeuft, {}};
    }
    if (fehler == 0) return {}; // the process id is another program's now
    // Gone in the meantime, or hidden from this user (/proc mounted with hidepid).
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return {};
    return unklar("process", sperrdatei, fehler);
}

// Whatever an earlier version left under its lock file's name goes; a folder of that name only when
// it is empty, and a link never leads anywhere else.
void alteSperrdateiEntfernen(const QString& basisordner) {
    const QString pfad = basisordner + u'/' + QLatin1String(AlteSperrdatei);
    const int art = lstatArt(pfad);
    if (art == 0) return;
    const QByteArray name = QFile::encodeName(pfad);
    const int ok = art == S_IFDIR ? ::rmdir(name.constData()) : ::unlink(name.constData());
    if (ok != 0) qCInfo(lcPrivat) << "earlier lock file left in place:" << pfad << privat::Systemgrund(errno);
}

// The writer's temporary files (privat::IstSchreibrest; regular files only, links never followed) in
// every folder a save reaches: the base folder, each category folder (a linked one is the folder it
// leads to), and the folder a linked data file or note leads to, since a save writes through a link.
void Schreibreste_entfernen(const QString& basisordner) {
    QStringList ordner{basisordner};
    const auto durchLink = [&ordner](const QString& pfad) {
        if (lstatArt(pfad) == S_IFLNK) ordner.append(QFileInfo(privat::Schreibziel(pfad)).absolutePath());
    };
    for (const char* datendatei : {"termine.txt", "Kontaktdaten.dat"})
        durchLink(basisordner + u'/' + QLatin1String(datendatei));
    // Saves write into the base folder and into category folders, never deeper.
    const QString wurzel = basisordner + QStringLiteral("/Karteikasten");
    for (const QString& kategorie : namen(wurzel)) {
        const QString pfad = wurzel + u'/' + kategorie;
        if (!QFileInfo(pfad).isDir()) continue;
        ordner.append(pfad);
        for (const QString& eintrag : namen(pfad, true))
            ordner.append(QFileInfo(privat::Schreibziel(pfad + u'/' + eintrag)).absolutePath());
    }
    QSet<QString> gefegt; // one folder reached on several ways is swept once
    for (const QString& o : ordner) {
        const QString echt = QFileInfo(o).canonicalFilePath();
        if (!echt.isEmpty() && !gefegt.contains(echt)) {
            gefegt.insert(echt);
            resteEntfernen(echt);
        }
    }
}

} // namespace

QByteArray Programmordner() {
    QByteArray datei(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", datei.data(), size_t(datei.size()));
        if (n < 0) return {};
        if (n < datei.size()) {
            datei.truncate(n);
            break;
        }
        datei.resize(datei.size() * 2);
    }
    const qsizetype schnitt = datei.lastIndexOf('/');
    if (schnitt < 0) return {};
    return schnitt == 0 ? QByteArray("/") : datei.left(schnitt);
}

QString MeldungOrdnerOhneNamen(const QByteArray& ordner) {
    if (ordner.isEmpty() || QByteArrayView(ordner).isValidUtf8())
        return QStringLiteral("Ordavix findet den Ordner nicht, in dem es liegt, und startet nicht.");
    return QStringLiteral("Ordavix liegt im Ordner \"") + QString::fromUtf8(ordner) +
           QStringLiteral("\", dessen Name kein gültiges UTF-8 ist, und kann dort nicht arbeiten. Bitte "
                          "verschieben Sie Ordavix in einen Ordner, dessen Name gültiges UTF-8 ist.");
}

namespace {
// A handler that does nothing, rather than SIG_IGN, which every command started would inherit: the
// call that raised the signal fails with its error instead (EFBIG, EPIPE), and each command starts with
// the usual action, since a handler is not carried into a new program.
void keinAbbruchBei(int signal) {
    struct sigaction action = {};
    action.sa_handler = keinAbbruch;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}
} // namespace

void Dateigrenze_als_Fehler() {
    keinAbbruchBei(SIGXFSZ);
}

void Ausgabe_ohne_Leser_als_Fehler() {
    keinAbbruchBei(SIGPIPE);
}

Sperre::Sperre(int ordner) : m_ordner(ordner) {}

Sperre::~Sperre() {
    m_datei.reset(); // removes the lock file while the folder is still held
    if (m_ordner >= 0) ::close(m_ordner);
}

QString MeldungSperrdateiUnklar(const QString& sperrdatei, const QString& grund) {
    return QStringLiteral("Ordavix startet nicht: Eine frühere Version könnte noch laufen, denn ihre "
                          "Sperrdatei \"") +
           sperrdatei + QStringLiteral("\" lässt sich nicht prüfen (") + grund +
           QStringLiteral("). Läuft keine frühere Version, löschen Sie diese Datei und starten Sie "
                          "Ordavix neu.");
}

QString MeldungOhneSperre(const QString& basisordner, int fehler) {
    return QStringLiteral("Der Ordner \"") + basisordner + QStringLiteral("\" lässt sich nicht sperren (") +
           privat::Systemgrund(fehler) +
           QStringLiteral("). Ordavix startet trotzdem, weist aber ein zweites Ordavix auf diesem Ordner "
                          "nicht ab.");
}

namespace {

// Refuses the start when an earlier version runs or can't be judged; true when none runs.
bool keineFruehereVersion(const QString& sperrdatei) {
    const Urteil urteil = fruehereVersion(sperrdatei);
    if (urteil.besitzer == Besitzer::Keiner) return true;
    seams::message(urteil.besitzer == Besitzer::Laeuft ? QString::fromUtf8(MeldungLaeuftBereits)
                                                       : MeldungSperrdateiUnklar(sperrdatei, urteil.grund));
    return false;
}

// The lock file an earlier version looks at, held for the program's life so that one started later
// stays out. Where it can't be made (a folder the user may only read) the folder's lock still guards
// against this version: the start goes on. False when an earlier version took it in the meantime.
bool sperrdateiHalten(Sperre& sperre, const QString& sperrdatei) {
    auto datei = std::make_unique<QLockFile>(sperrdatei);
    // Never taken over by age: whatever stands there now was judged a moment ago.
    datei->setStaleLockTime(0);
    if (datei->tryLock(0)) {
        privat::BesitzerWieBasisordner(sperrdatei);
        sperre.sperrdateiHalten(std::move(datei));
        return true;
    }
    qCInfo(lcPrivat) << "lock file not held:" << sperrdatei << datei->error();
    return datei->error() != QLockFile::LockFailedError || keineFruehereVersion(sperrdatei);
}

} // namespace

void Sperre::sperrdateiHalten(std::unique_ptr<QLockFile> datei) {
    m_datei = std::move(datei);
}

std::unique_ptr<Sperre> Basisordner_sperren(const QString& basisordner) {
    // Read-only and close-on-exec: the lock needs no write permission, and no command the program
    // starts inherits it and keeps the folder locked after the program has ended.
    const int ordner = ::open(QFile::encodeName(basisordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int fehler = ordner < 0 ? errno : 0;
    if (ordner >= 0) {
        int r;
        while ((r = ::flock(ordner, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        if (r != 0) fehler = errno;
    }
    if (fehler == 0) {
        auto sperre = std::make_unique<Sperre>(ordner);
        const QString sperrdatei = basisordner + u'/' + QLatin1String(AlteSperrdatei);
        // An earlier version still at work here is a second program all the same; it may be saving.
        if (!keineFruehereVersion(sperrdatei)) return nullptr;
        // No other program can be writing here now.
        alteSperrdateiEntfernen(basisordner);
        if (!sperrdateiHalten(*sperre, sperrdatei)) return nullptr;
        Schreibreste_entfernen(basisordner);
        return sperre;
    }
    if (ordner >= 0) ::close(ordner);
    if (fehler == EWOULDBLOCK) {
        seams::message(QString::fromUtf8(MeldungLaeuftBereits));
        return nullptr;
    }
    qCWarning(lcPrivat) << "no lock on" << basisordner << privat::Systemgrund(fehler);
    seams::message(MeldungOhneSperre(basisordner, fehler));
    return std::make_unique<Sperre>();
}

} // namespace Programmstart
