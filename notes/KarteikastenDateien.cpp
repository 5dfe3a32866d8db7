// The steps on disk of the entry and category commands, and what the user is told when one fails:
// always the path and the system's own reason, so a refused step is never a silent one.
#include "notes/Karteikasten.h"

#include "util/privat.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cerrno>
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

QByteArray ordnerVon(const QByteArray& datei) {
    return QFile::encodeName(QFileInfo(QFile::decodeName(datei)).absolutePath());
}

// A note's file onto another file system (a category linked in from there). The writer puts the copy
// in place whole, as the note was (its group, ACL, mode, time of change and, as root, its owner), never over
// anything at its name; a copy killed halfway is the writer's leftover, which the start-up sweep removes.
// Only then the original goes. Whatever fails leaves the note where it was, and only there.
int ueberDateisysteme(const QByteArray& von, const QByteArray& nach) {
    const privat::Fd quelle(::open(von.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // A link (ELOOP here) or anything but a plain file is no note to copy: it stays on its file system.
    if (!quelle) return errno == ELOOP ? EXDEV : errno;
    struct stat art {};
    if (::fstat(quelle.get(), &art) != 0) return errno;
    if (!S_ISREG(art.st_mode)) return EXDEV;
    // Not even a copy where the name is taken.
    struct stat da {};
    if (::lstat(nach.constData(), &da) == 0) return EEXIST;
    QByteArray inhalt;
    if (!privat::AllesLesen(quelle.get(), inhalt)) return errno;
    const privat::Einsetzung kopie = privat::AtomarSchreiben(
        nach, inhalt, {.wie = &art, .zeitBehalten = true, .ersetzen = false, .wieFd = quelle.get()});
    if (kopie.fehler != 0) return kopie.fehler;
    // The original goes only once the copy's name is on the disk.
    const int fehler = kopie.ordnerFehler != 0          ? kopie.ordnerFehler
                       : ::unlink(von.constData()) != 0 ? errno
                                                        : 0;
    if (fehler != 0) {
        ::unlink(nach.constData()); // never the same note twice
        return fehler;
    }
    (void)privat::OrdnerAufPlatte(ordnerVon(von));
    return 0;
}

// rename(2) itself, never replacing anything at ziel: 0, or the error the system gave.
int verschieben(const QString& quelle, const QString& ziel) {
    const QByteArray von = QFile::encodeName(quelle);
    const QByteArray nach = QFile::encodeName(ziel);
    const int fehler = privat::UmbenennenOhneErsetzen(von, nach);
    return fehler == EXDEV ? ueberDateisysteme(von, nach) : fehler;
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

QString KategorieUmbenennMeldung(const QString& kategorie, const QString& alterPfad, const QString& neuerPfad,
                                 const QString& grund) {
    return meldung(QStringLiteral("Die Kategorie \"") + kategorie +
                       QStringLiteral("\" konnte nicht umbenannt werden"),
                   alterPfad + QStringLiteral("\nin ") + neuerPfad, grund);
}

QString KategorieBleibtMeldung(const QString& kategorie, const QString& pfad, const QString& ausgabe) {
    const QString was =
        QStringLiteral("Die Kategorie \"") + kategorie + QString::fromUtf8("\" konnte nicht gelöscht werden");
    // rm names every item it could not remove; the first says why, and the box stays readable.
    const QStringList zeilen = ausgabe.trimmed().split(u'\n', Qt::SkipEmptyParts);
    if (zeilen.isEmpty()) return meldung(was, pfad, QString());
    return meldung(was, pfad, zeilen.size() > 1 ? zeilen.first() + QStringLiteral(" …") : zeilen.first());
}

namespace {
// Why the folder at pfad can't be listed, as an errno; 0 when it can or nothing is there.
int ordnerFehler(const QString& pfad) {
    const QByteArray name = QFile::encodeName(pfad);
    struct stat da {};
    if (::lstat(name.constData(), &da) != 0) return 0;
    // Without blocking on a FIFO; a link is followed to the folder it leads to, if any.
    const privat::Fd fd(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    int fehler = fd ? 0 : errno;
    // Without search permission its names can be listed, but nothing in it can be opened.
    if (fd && ::faccessat(AT_FDCWD, name.constData(), R_OK | X_OK, AT_EACCESS) != 0) fehler = errno;
    if (fehler != 0) qCWarning(lcNotes) << "folder unusable" << pfad << privat::Systemgrund(fehler);
    return fehler;
}
} // namespace

QString Wurzelmeldung() {
    const QString wurzel = Wurzel();
    const int fehler = ordnerFehler(wurzel);
    if (fehler == 0) return QString();
    return meldung(QStringLiteral("Der Notizordner konnte nicht gelesen werden"), wurzel,
                   privat::Systemgrund(fehler));
}

QString Kategoriemeldung(const QString& kategorie) {
    const QString pfad = KategoriePfad(kategorie);
    const int fehler = ordnerFehler(pfad);
    if (fehler == 0) return QString();
    return meldung(QStringLiteral("Die Kategorie \"") + kategorie +
                       QStringLiteral("\" konnte nicht gelesen werden"),
                   pfad, privat::Systemgrund(fehler));
}

} // namespace Karteikasten
