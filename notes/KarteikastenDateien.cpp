// The steps on disk of the entry and category commands, and what the user is told when one fails:
// always the path and the system's own reason, so a refused step is never a silent one.
#include "notes/Karteikasten.h"

#include "util/privat.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcNotes, "ordavix.notes")

namespace Karteikasten {

namespace {
QString meldung(const QString& was, const QString& pfade, const QString& grund) {
    return privat::MitGrund(was + QStringLiteral(":\n") + pfade, grund);
}

privat::Dateischritt fehlgeschlagen(const char* was, const QString& pfade, int fehler) {
    const QString grund = privat::Systemgrund(fehler);
    qCWarning(lcNotes) << was << pfade << grund;
    return {false, grund};
}

QString eintragKonnteNicht(const QString& eintrag, const QString& was) {
    return QStringLiteral("Der Eintrag \"") + eintrag + QStringLiteral("\" konnte nicht ") + was +
           QStringLiteral(" werden");
}

// A file copied whole and on the disk; errno tells what failed.
bool allesKopieren(int von, int nach) {
    char puffer[65536];
    for (qint64 ab = 0;;) {
        const ssize_t n = ::read(von, puffer, sizeof puffer);
        if (n == 0) return privat::AufPlatte(nach);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || !privat::AllesSchreiben(nach, puffer, n, ab)) return false;
        ab += n;
    }
}

bool ordnerAufPlatte(const QByteArray& datei) {
    return privat::OrdnerAufPlatte(QFile::encodeName(QFileInfo(QFile::decodeName(datei)).absolutePath()));
}

// A note's file onto another file system (a category linked in from there): copied, the copy on the
// disk, then the original removed; whatever fails leaves the note where it was, and only there.
int ueberDateisysteme(const QByteArray& von, const QByteArray& nach) {
    const int quelle = ::open(von.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A link (ELOOP here) or anything but a plain file is no note to copy: it stays on its file system.
    if (quelle < 0) return errno == ELOOP ? EXDEV : errno;
    struct stat art {};
    const int artFehler = ::fstat(quelle, &art) != 0 ? errno : S_ISREG(art.st_mode) ? 0 : EXDEV;
    if (artFehler != 0) {
        ::close(quelle);
        return artFehler;
    }
    const int ziel = ::open(nach.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (ziel < 0) {
        const int fehler = errno;
        ::close(quelle);
        return fehler;
    }
    bool ok = allesKopieren(quelle, ziel) && ::fchmod(ziel, art.st_mode & 07777) == 0;
    int fehler = errno;
    ::close(quelle);
    if (::close(ziel) != 0 && ok) {
        ok = false;
        fehler = errno;
    }
    if (ok && !ordnerAufPlatte(nach)) {
        ok = false;
        fehler = errno;
    }
    if (ok && ::unlink(von.constData()) != 0) {
        ok = false;
        fehler = errno;
    }
    if (!ok) {
        ::unlink(nach.constData()); // never the same note twice
        return fehler;
    }
    (void)ordnerAufPlatte(von);
    return 0;
}

// rename(2) itself, never replacing anything at ziel: 0, or the error the system gave.
int verschieben(const QString& quelle, const QString& ziel) {
    const QByteArray von = QFile::encodeName(quelle);
    const QByteArray nach = QFile::encodeName(ziel);
    if (::renameat2(AT_FDCWD, von.constData(), AT_FDCWD, nach.constData(), RENAME_NOREPLACE) == 0) return 0;
    const int fehler = errno;
    if (fehler == EXDEV) return ueberDateisysteme(von, nach);
    // A file system that can't promise "no replace": the test first, then the plain rename.
    if (fehler == EINVAL || fehler == ENOSYS) {
        struct stat da {};
        if (::lstat(nach.constData(), &da) == 0) return EEXIST;
        if (::rename(von.constData(), nach.constData()) == 0) return 0;
        return errno == EXDEV ? ueberDateisysteme(von, nach) : errno;
    }
    return fehler;
}
} // namespace

privat::Dateischritt EintragLoeschen(const QString& pfad) {
    return privat::DateiEntfernen(pfad); // a link is removed, never what it leads to
}

privat::Dateischritt EintragVerschieben(const QString& quelle, const QString& ziel) {
    const int fehler = verschieben(quelle, ziel);
    if (fehler == 0) return {};
    return fehlgeschlagen("cannot move", quelle + QStringLiteral(" -> ") + ziel, fehler);
}

QString Umbenennungsziel(const QString& pfad, const QString& neuerName) {
    return QFileInfo(pfad).path() + u'/' + neuerName + QStringLiteral(".kkt");
}

privat::Dateischritt EintragUmbenennen(const QString& pfad, const QString& neuerName) {
    const QString ziel = Umbenennungsziel(pfad, neuerName);
    const int fehler = verschieben(pfad, ziel);
    if (fehler == 0) return {};
    return fehlgeschlagen("cannot rename", pfad + QStringLiteral(" -> ") + ziel, fehler);
}

privat::Dateischritt KategorieAnlegen(const QString& pfad) {
    if (::mkdir(QFile::encodeName(pfad).constData(), 0777) != 0)
        return fehlgeschlagen("cannot create the category", pfad, errno);
    privat::BesitzerWieBasisordner(pfad);
    return {};
}

QString LoeschMeldung(const QString& eintrag, const QString& pfad, const QString& grund) {
    return meldung(eintragKonnteNicht(eintrag, QString::fromUtf8("gelöscht")), pfad, grund);
}

QString VerschiebeMeldung(const QString& eintrag, const QString& quelle, const QString& ziel,
                          const QString& grund) {
    return meldung(eintragKonnteNicht(eintrag, QStringLiteral("verschoben")),
                   quelle + QStringLiteral("\nnach ") + ziel, grund);
}

QString UmbenennMeldung(const QString& eintrag, const QString& pfad, const QString& neuerName,
                        const QString& grund) {
    return meldung(eintragKonnteNicht(eintrag, QStringLiteral("umbenannt")),
                   pfad + QStringLiteral("\nin ") + Umbenennungsziel(pfad, neuerName), grund);
}

QString KategorieAnlageMeldung(const QString& kategorie, const QString& pfad, const QString& grund) {
    return meldung(QStringLiteral("Die Kategorie \"") + kategorie +
                       QStringLiteral("\" konnte nicht angelegt werden"),
                   pfad, grund);
}

QString AnlageMeldung(const QString& eintrag, const QString& pfad, const QString& grund) {
    return meldung(eintragKonnteNicht(eintrag, QStringLiteral("angelegt")), pfad, grund);
}

QString KategorieBleibtMeldung(const QString& kategorie, const QString& pfad, const QString& ausgabe) {
    const QString was =
        QStringLiteral("Die Kategorie \"") + kategorie + QString::fromUtf8("\" konnte nicht gelöscht werden");
    // rm names every item it could not remove; the first says why, and the box stays readable.
    const QStringList zeilen = ausgabe.trimmed().split(u'\n', Qt::SkipEmptyParts);
    if (zeilen.isEmpty()) return meldung(was, pfad, QString());
    return meldung(was, pfad, zeilen.size() > 1 ? zeilen.first() + QStringLiteral(" …") : zeilen.first());
}

QString Wurzelmeldung() {
    const QString wurzel = Wurzel();
    const QByteArray name = QFile::encodeName(wurzel);
    struct stat da {};
    if (::lstat(name.constData(), &da) != 0) return QString();
    // Without blocking on a FIFO; a link is followed to the folder it leads to, if any.
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    int fehler = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // Listed, a folder without search permission still shows no category as a folder.
        if (::faccessat(AT_FDCWD, name.constData(), R_OK | X_OK, AT_EACCESS) != 0) fehler = errno;
        ::close(fd);
    }
    if (fehler == 0) return QString();
    qCWarning(lcNotes) << "notes root unusable" << wurzel << privat::Systemgrund(fehler);
    return meldung(QStringLiteral("Der Notizordner konnte nicht gelesen werden"), wurzel,
                   privat::Systemgrund(fehler));
}

} // namespace Karteikasten
