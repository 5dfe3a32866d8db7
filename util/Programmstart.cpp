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
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Programmstart {

namespace {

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

void resteEntfernen(const QString& ordner) {
    for (const QString& name : namen(ordner)) {
        if (!privat::IstSchreibrest(name)) continue;
        const QString pfad = ordner + u'/' + name;
        // A link, folder or device of that name is nothing the writer made (and is never opened). A
        // folder reached through a link may be another program's too: a file it still fills is locked,
        // one that can't be opened can't be judged.
        if (lstatArt(pfad) != S_IFREG) continue;
        const privat::Fd fd(
            ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
        if (::unlink(QFile::encodeName(pfad).constData()) == 0)
            qCInfo(lcPrivat) << "removed leftover of a killed save" << pfad;
        else
            qCWarning(lcPrivat) << "cannot remove" << pfad << privat::Systemgrund(errno);
    }
}

// The start of a lock file: QLockFile writes five short lines and reads no more.
QByteArray anfang(const QString& pfad) {
    const int fd =
        ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    char puffer[4096];
    struct stat st {};
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        while ((n = ::read(fd, puffer, sizeof puffer)) < 0 && errno == EINTR) {
        }
    }
    ::close(fd);
    return n > 0 ? QByteArray(puffer, n) : QByteArray();
}

// An earlier version kept its lock in this file through QLockFile and knows nothing of the folder's
// lock. Its owner is judged as QLockFile judges it (the process alive and of that program's name, on
// this machine), but never by age: a live owner's file stays live however old. The judging runs on a
// copy, because on the file itself QLockFile has to remove a stale one as it judges, and a stale file
// it can't remove (root's, after a start with sudo; a read-only file) would pass for a live owner's.
bool fruehereVersionLaeuft(const QString& sperrdatei) {
    // A link or folder names no owner.
    if (lstatArt(sperrdatei) != S_IFREG) return false;
    const QByteArray inhalt = anfang(sperrdatei);
    if (inhalt.isEmpty()) return false;
    const QTemporaryDir ort;
    QFile kopie(ort.filePath(QStringLiteral("sperre")));
    if (!ort.isValid() || !kopie.open(QIODevice::WriteOnly) || kopie.write(inhalt) != inhalt.size()) {
        qCWarning(lcPrivat) << "cannot judge the earlier lock file" << sperrdatei
                            << (ort.isValid() ? kopie.errorString() : ort.errorString());
        return false;
    }
    kopie.close();
    QLockFile pruefung(kopie.fileName());
    pruefung.setStaleLockTime(0);
    if (pruefung.tryLock(0)) return false; // took the copy over: its owner is gone
    qint64 pid = 0;
    QString rechner, programm;
    // An owner QLockFile can't name (an empty or cut-off file) holds nothing either.
    if (pruefung.error() != QLockFile::LockFailedError || !pruefung.getLockInfo(&pid, &rechner, &programm))
        return false;
    // QLockFile can't look at another machine's processes and, without an age limit, would hold such a
    // file live for ever: a folder copied from an old computer would keep the program out at every start.
    // The earlier version itself took it over once it was half a minute old.
    if (!rechner.isEmpty() && rechner != QSysInfo::machineHostName()) {
        qCInfo(lcPrivat) << "earlier lock file of another machine:" << rechner << sperrdatei;
        return false;
    }
    qCInfo(lcPrivat) << "an earlier version runs here:" << programm << pid << "on" << rechner;
    return true;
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

void Dateigrenze_als_Fehler() {
    std::signal(SIGXFSZ, SIG_IGN);
}

Sperre::~Sperre() {
    if (m_ordner >= 0) ::close(m_ordner);
}

QString MeldungOhneSperre(const QString& basisordner, int fehler) {
    return QStringLiteral("Der Ordner \"") + basisordner + QStringLiteral("\" lässt sich nicht sperren (") +
           privat::Systemgrund(fehler) +
           QStringLiteral("). Ordavix startet trotzdem, weist aber ein zweites Ordavix auf diesem Ordner "
                          "nicht ab.");
}

std::unique_ptr<Sperre> Basisordner_sperren(const QString& basisordner) {
    const auto laeuftBereits = [] {
        seams::message(QString::fromUtf8(MeldungLaeuftBereits));
        return nullptr;
    };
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
        // An earlier version still at work here is a second program all the same; it may be saving.
        if (fruehereVersionLaeuft(basisordner + u'/' + QLatin1String(AlteSperrdatei))) return laeuftBereits();
        // No other program can be writing here now.
        alteSperrdateiEntfernen(basisordner);
        Schreibreste_entfernen(basisordner);
        return sperre;
    }
    if (ordner >= 0) ::close(ordner);
    if (fehler == EWOULDBLOCK) return laeuftBereits();
    qCWarning(lcPrivat) << "no lock on" << basisordner << privat::Systemgrund(fehler);
    seams::message(MeldungOhneSperre(basisordner, fehler));
    return std::make_unique<Sperre>();
}

} // namespace Programmstart
