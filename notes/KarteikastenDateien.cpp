// The steps on disk of the entry and category commands, and what the user is told when one fails:
// always the path and the system's own reason, so a refused step is never a silent one.
#include "notes/Karteikasten.h"

#include "util/privat.h"

#include <QFile>
#include <QLoggingCategory>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>

Q_LOGGING_CATEGORY(lcNotes, "ordavix.notes")

namespace Karteikasten {

namespace {
QString meldung(const QString& was, const QString& pfade, const QString& grund) {
    return was + QStringLiteral(":\n") + pfade + u'\n' + grund;
}

Dateischritt fehlgeschlagen(const QString& was, const QString& pfade, const QString& grund) {
    qCWarning(lcNotes) << was << pfade << grund;
    return {false, meldung(was, pfade, grund)};
}

QString eintragKonnteNicht(const QString& eintrag, const QString& was) {
    return QStringLiteral("Der Eintrag \"") + eintrag + QStringLiteral("\" konnte nicht ") + was +
           QStringLiteral(" werden");
}
} // namespace

Dateischritt EintragLoeschen(const QString& eintrag, const QString& pfad) {
    QFile datei(pfad);
    if (datei.remove() || privat::vdTest(pfad) == QLatin1String("n")) return {};
    return fehlgeschlagen(eintragKonnteNicht(eintrag, QString::fromUtf8("gelöscht")), pfad,
                          datei.errorString());
}

Dateischritt EintragVerschieben(const QString& eintrag, const QString& quelle, const QString& ziel) {
    // rename(2) itself, never replacing: what it answers is the reason the user reads. QFile::rename
    // would copy when the rename is refused and then report in words of its own.
    const QByteArray von = QFile::encodeName(quelle);
    const QByteArray nach = QFile::encodeName(ziel);
    if (::renameat2(AT_FDCWD, von.constData(), AT_FDCWD, nach.constData(), RENAME_NOREPLACE) == 0) return {};
    const int fehler = errno;
    QString grund = privat::Systemgrund(fehler);
    // Another file system (a category that is a link) or one that can't promise "no replace": Qt's
    // move, which copies, and which refuses an existing target as well.
    if (fehler == EXDEV || fehler == EINVAL || fehler == ENOSYS) {
        QFile datei(quelle);
        if (datei.rename(ziel)) return {};
        grund = datei.errorString();
    }
    return fehlgeschlagen(eintragKonnteNicht(eintrag, QStringLiteral("verschoben")),
                          quelle + QStringLiteral("\nnach ") + ziel, grund);
}

QString AnlageMeldung(const QString& eintrag, const QString& pfad, const QString& grund) {
    return meldung(eintragKonnteNicht(eintrag, QStringLiteral("angelegt")), pfad, grund);
}

QString KategorieBleibtMeldung(const QString& kategorie, const QString& pfad, const QString& ausgabe) {
    const QString was =
        QStringLiteral("Die Kategorie \"") + kategorie + QString::fromUtf8("\" konnte nicht gelöscht werden");
    // rm names every item it could not remove; the first says why, and the box stays readable.
    const QStringList zeilen = ausgabe.trimmed().split(u'\n', Qt::SkipEmptyParts);
    if (zeilen.isEmpty()) return was + QStringLiteral(":\n") + pfad;
    return meldung(was, pfad, zeilen.size() > 1 ? zeilen.first() + QStringLiteral(" …") : zeilen.first());
}

} // namespace Karteikasten
