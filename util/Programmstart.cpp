#include "util/Programmstart.h"

#include "platform/Seams.h"
#include "util/privat.h"
#include "util/privat_log.h"

#include <QDirIterator>
#include <QFile>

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

// The names in a folder, whatever they are; none when it can't be listed.
QStringList namen(const QString& ordner) {
    QStringList out;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        out.append(it.fileName());
    }
    return out;
}

void resteEntfernen(const QString& ordner) {
    for (const QString& name : namen(ordner)) {
        if (!privat::IstSchreibrest(name)) continue;
        const QString pfad = ordner + u'/' + name;
        // A link or folder of that name is nothing the writer made.
        if (lstatArt(pfad) != S_IFREG) continue;
        if (::unlink(QFile::encodeName(pfad).constData()) == 0)
            qCInfo(lcPrivat) << "removed leftover of a killed save" << pfad;
        else
            qCWarning(lcPrivat) << "cannot remove" << pfad << privat::Systemgrund(errno);
    }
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
// the base folder and in each category folder of its notes root.
void Schreibreste_entfernen(const QString& basisordner) {
    resteEntfernen(basisordner);
    // Saves write into the base folder and into category folders, never deeper.
    const QString wurzel = basisordner + QStringLiteral("/Karteikasten");
    for (const QString& kategorie : namen(wurzel)) {
        const QString pfad = wurzel + u'/' + kategorie;
        if (lstatArt(pfad) == S_IFDIR) resteEntfernen(pfad);
    }
}

} // namespace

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
        // No other program can be writing here now.
        alteSperrdateiEntfernen(basisordner);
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
