#include "contacts/Kontakte.h"

#include "util/privat.h"

#include <QFile>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcKontakte, "ordavix.contacts")

namespace Kontakte {

QString KonDatei;
QStringList Kontakt;
QStringList KontaktSuchergebnisse;
bool Kontaktsuche = false;
int KontaktInFeldern = -1;
bool KonDateiUnlesbar = false;
QString KonDateiGrund;

void reset() {
    KonDatei.clear();
    Kontakt.clear();
    KontaktSuchergebnisse.clear();
    Kontaktsuche = false;
    KontaktInFeldern = -1;
    KonDateiUnlesbar = false;
    KonDateiGrund.clear();
}

namespace {
// Field k (1-based) as a view into the record; empty beyond the last comma. Called for every record
// on every search keystroke, so it scans instead of splitting.
QStringView feldAnsicht(QStringView datensatz, int k) {
    qsizetype anfang = 0;
    for (int i = 1; i < k; ++i) {
        const qsizetype komma = datensatz.indexOf(u',', anfang);
        if (komma < 0) return {};
        anfang = komma + 1;
    }
    const qsizetype ende = datensatz.indexOf(u',', anfang);
    return datensatz.mid(anfang, ende < 0 ? -1 : ende - anfang);
}
} // namespace

QString Feld(const QString& datensatz, int k) {
    if (k < 1) return QString();
    return feldAnsicht(datensatz, k).toString();
}

QStringList Felder(const QString& datensatz) {
    QStringList felder = datensatz.split(u',');
    felder.resize(Feldanzahl);
    return felder;
}

QString Datensatz(const QStringList& felder) {
    QStringList neun = felder;
    neun.resize(Feldanzahl);
    return neun.join(u',');
}

QString Zeilentext(const QString& datensatz) {
    // Made once per contact when the list is filled: one string, no intermediate ones.
    const QStringView f1 = feldAnsicht(datensatz, 1).trimmed();
    const QStringView f2 = feldAnsicht(datensatz, 2).trimmed();
    const QStringView f3 = feldAnsicht(datensatz, 3).trimmed();
    QString s;
    s.reserve(f1.size() + f2.size() + f3.size() + 2);
    if (!f1.isEmpty()) s.append(f1).append(u' ');
    s.append(f2).append(u' ').append(f3);
    return s;
}

int KommaFeld(const QStringList& felder) {
    for (int i = 0; i < std::min<int>(felder.size(), Feldanzahl); ++i)
        if (felder.at(i).contains(u',')) return i;
    return -1;
}

QString Pruefung(const QStringList& felder) {
    // A field of blanks counts as filled: only the empty text is missing.
    const auto gefuellt = [&](int i) { return !felder.value(i).isEmpty(); };
    const int name = (gefuellt(0) ? 1 : 0) + (gefuellt(1) ? 2 : 0) + (gefuellt(2) ? 4 : 0);
    const int adresse = (gefuellt(3) ? 8 : 0) + (gefuellt(4) ? 16 : 0) + (gefuellt(5) ? 32 : 0);
    if (name == 0) return QStringLiteral("Es wurde kein Name / Firmenname eingegeben");
    if (name == 2) return QStringLiteral("Es wurde nur der Vorname eingegeben.");
    if (adresse == 8) return QStringLiteral("Es wurde nur die PLZ eingegeben, der Ort fehlt jedoch.");
    if (adresse == 32) return QStringLiteral("Es wurde nur eine Straße eingegeben, der Ort fehlt jedoch.");
    if (adresse == 40) return QStringLiteral("Es wurde kein Ort eingegeben.");
    return QString();
}

bool Doppelt(const QStringList& kontakt, const QString& firma, const QString& vorname,
             const QString& nachname) {
    // Compared field by field: "Anna Berg" is not a duplicate of "Anna Bergmann".
    for (qsizetype i = 1; i < kontakt.size(); ++i) {
        const QString& d = kontakt.at(i);
        if (feldAnsicht(d, 1) == firma && feldAnsicht(d, 2) == vorname && feldAnsicht(d, 3) == nachname)
            return true;
    }
    return false;
}

QStringList Suchtreffer(const QStringList& kontakt, const QString& text) {
    QStringList treffer{QString()};
    QString suchtext;
    for (qsizetype j = 1; j < kontakt.size(); ++j) {
        const QString& d = kontakt.at(j);
        suchtext.clear();
        suchtext.append(feldAnsicht(d, 1)).append(u' ').append(feldAnsicht(d, 2)).append(u' ');
        suchtext.append(feldAnsicht(d, 3));
        if (suchtext.contains(text, Qt::CaseInsensitive)) treffer.append(d);
    }
    return treffer;
}

void Sortieren(QStringList& kontakt) {
    if (kontakt.size() < 3) return;
    // Letter case is ignored so "anna" stands beside "Anna"; ties fall back to the exact text, so the
    // order never depends on where a record stood before.
    std::sort(kontakt.begin() + 1, kontakt.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

QStringList Datensaetze(const QStringList& zeilen) {
    QStringList datensaetze;
    datensaetze.reserve(zeilen.size());
    for (const QString& z : zeilen)
        if (!z.isEmpty()) datensaetze.append(z);
    return datensaetze;
}

QString Umlaute_falten(QString text) {
    text.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    text.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    text.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    text.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    text.replace(QStringLiteral("Ä"), QStringLiteral("Ae"));
    text.replace(QStringLiteral("Ö"), QStringLiteral("Oe"));
    text.replace(QStringLiteral("Ü"), QStringLiteral("Ue"));
    return text;
}

QString Kartenanfrage(const QString& ort, const QString& street, const QString& firma) {
    if (ort.isEmpty()) return QString();
    QString anfrage = ort;
    if (!firma.isEmpty())
        anfrage += u' ' + firma; // the company finds the place better than its street
    else if (!street.isEmpty())
        anfrage += u' ' + street;
    // "&", "#", "%" or "+" in a company name must reach the service as typed, not split the query.
    const QByteArray wert = QUrl::toPercentEncoding(anfrage, " ");
    return QStringLiteral("https://") + QLatin1String(KartenHost) +
           QStringLiteral("/maps/default.aspx?where1=") + QString::fromLatin1(wert);
}

QString Kontaktdaten_einlesen() {
    // A folder or FIFO of that name is read too, and so told as unreadable.
    if (privat::vdTest(KonDatei) == QLatin1String("n")) return QString();
    const privat::Dateischritt umwandlung = privat::DateiANSI2UTF8(KonDatei);
    QStringList zeilen;
    const privat::Lesung lesung = privat::Datei2StringArray(KonDatei, zeilen);
    if (lesung.status == privat::Lesbarkeit::Unlesbar) {
        KonDateiUnlesbar = true;
        KonDateiGrund = lesung.grund;
        return privat::MeldungUnlesbar(KonDatei, KonDateiGrund);
    }
    // An empty line written by another program must neither hide the records after it nor let the
    // next save drop them, so it is skipped rather than taken as the end.
    Kontakt += Datensaetze(zeilen);
    return umwandlung.ok ? QString() : privat::MeldungUmwandlung(KonDatei, umwandlung.grund);
}

privat::Dateischritt Kontaktdatei_schreiben() {
    // What the file held is unknown, so writing it would replace the user's contacts unseen.
    if (KonDateiUnlesbar) return {false, KonDateiGrund};
    // In a base folder the user can't write, the file itself may still be.
    return privat::StringArray2Datei(KonDatei, 1, Kontakt, privat::Direktschreiben::WennOrdnerGesperrt);
}

privat::Dateischritt Kontaktdatei_loeschen() {
    if (KonDateiUnlesbar) return {false, KonDateiGrund};
    // The delete acts on the address book, never on its link or its protection: a linked file (synced
    // in from elsewhere) is emptied and stays linked, one the user may not write stays as it is.
    const QByteArray name = QFile::encodeName(KonDatei);
    struct stat art {};
    if (::lstat(name.constData(), &art) != 0)
        return errno == ENOENT ? privat::Dateischritt{}
                               : privat::Dateischritt{false, privat::Systemgrund(errno)};
    if (S_ISLNK(art.st_mode))
        return privat::Bytes2Datei(KonDatei, QByteArray(), privat::Direktschreiben::WennOrdnerGesperrt);
    if (::access(name.constData(), W_OK) != 0) return {false, privat::Systemgrund(errno)};
    const privat::Dateischritt entfernt = privat::DateiEntfernen(KonDatei);
    if (entfernt.ok) return entfernt;
    // A folder that refuses changes to its entries may still let the file be written, as every other
    // save in it is; an empty file reads as no contacts, as a missing one does.
    if (privat::Bytes2Datei(KonDatei, QByteArray(), privat::Direktschreiben::WennOrdnerGesperrt)) return {};
    qCWarning(lcKontakte) << "could neither delete nor empty" << KonDatei;
    return entfernt; // the refused delete is what the user asked for, and its reason what he reads
}

QString MeldungNichtGeloescht(const QString& pfad) {
    return QStringLiteral("Die Datei \"") + pfad +
           QStringLiteral("\" konnte nicht gelöscht werden. Der Kontakt bleibt gespeichert.");
}

} // namespace Kontakte
