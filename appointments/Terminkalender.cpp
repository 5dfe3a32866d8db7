#include "appointments/Terminkalender.h"

#include "util/privat.h"

#include <QSet>
#include <algorithm>
#include <numeric>

namespace Terminkalender {

QStringList Termine;
QString TerminDatei;
bool AlleTermineAngezeigt = false;
qint64 weckzeit = 0;
bool TerminDateiUnlesbar = false;
QString TerminDateiGrund;

void reset() {
    Termine.clear();
    TerminDatei.clear();
    AlleTermineAngezeigt = false;
    weckzeit = 0;
    TerminDateiUnlesbar = false;
    TerminDateiGrund.clear();
}

void Termine_sortieren() {
    sortieren(Termine);
}

privat::Dateischritt Termine_speichern() {
    // What the file held is unknown, so writing it would replace the user's appointments unseen.
    if (TerminDateiUnlesbar) return {false, TerminDateiGrund};
    // In a base folder the user can't write, the file itself may still be.
    return privat::StringArray2Datei(TerminDatei, 0, Termine, privat::Direktschreiben::WennOrdnerGesperrt);
}

QString MeldungNichtGespeichert(const QString& grund) {
    if (TerminDateiUnlesbar) return privat::MeldungUnlesbar(TerminDatei, TerminDateiGrund);
    return privat::MitGrund(QStringLiteral("Die Termine konnten nicht gespeichert werden:\n") + TerminDatei,
                            grund);
}

namespace {
// Field k (1-based) as a view into the line; the third field is the rest, '=' included.
QStringView feldAnsicht(QStringView zeile, int k) {
    const qsizetype erstes = zeile.indexOf(u'=');
    if (k == 1) return erstes < 0 ? zeile : zeile.left(erstes);
    if (erstes < 0) return {};
    const qsizetype zweites = zeile.indexOf(u'=', erstes + 1);
    if (k == 2) return zweites < 0 ? zeile.mid(erstes + 1) : zeile.mid(erstes + 1, zweites - erstes - 1);
    if (k == 3) return zweites < 0 ? QStringView() : zeile.mid(zweites + 1);
    return {};
}
} // namespace

QString Feld(const QString& zeile, int k) {
    return feldAnsicht(zeile, k).toString();
}

QString Zeilentext(const QString& zeile) {
    // Made once per appointment when the list is filled: one string, no intermediate ones.
    const QStringView datum = feldAnsicht(zeile, 1), zeit = feldAnsicht(zeile, 2),
                      text = feldAnsicht(zeile, 3);
    const QLatin1String luecke("   ");
    QString s;
    s.reserve(datum.size() + zeit.size() + text.size() + 2 * luecke.size());
    s.append(datum).append(luecke).append(zeit).append(luecke).append(text);
    // A pasted line or paragraph separator would end the row's one line there; it shows as a blank, as a
    // line break does, which becomes one when it is typed. The line itself keeps it.
    for (QChar& c : s)
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
    return s;
}

QString NeueZeile(const QString& datum, const QString& zeit, const QString& text) {
    return datum + u'=' + zeit + u'=' + text;
}

QString Jahrvorn(const QString& datum) {
    if (datum.size() == 10 && datum.at(2) == u'.' && datum.at(5) == u'.') // the usual DD.MM.YYYY, no split
        return datum.mid(6, 4) + u'.' + datum.mid(3, 2) + u'.' + datum.left(2);
    const QStringList teile = datum.split(u'.');
    const auto teil = [&](int i) { return i < teile.size() ? teile.at(i) : QString(); };
    return teil(2) + u'.' + teil(1) + u'.' + teil(0);
}

QString Sortierschluessel(const QString& zeile) {
    const qsizetype erstes = zeile.indexOf(u'=');
    return Jahrvorn(Feld(zeile, 1)) + (erstes < 0 ? QString() : zeile.mid(erstes));
}

void sortieren(QStringList& zeilen) {
    if (zeilen.size() < 2) return;
    // Keys once, then sort positions: a line itself is only ever moved, so hand-edited lines survive.
    QStringList schluessel;
    schluessel.reserve(zeilen.size());
    for (const QString& z : std::as_const(zeilen))
        schluessel.append(Sortierschluessel(z).toCaseFolded()); // folded once, not in every comparison
    QList<qsizetype> reihenfolge(zeilen.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](qsizetype a, qsizetype b) { return schluessel.at(a) < schluessel.at(b); });
    QStringList sortiert;
    sortiert.reserve(zeilen.size());
    for (qsizetype i : std::as_const(reihenfolge))
        sortiert.append(zeilen.at(i));
    zeilen = std::move(sortiert);
}

QString Datumstext(const QDate& datum) {
    return datum.toString(QStringLiteral("dd.MM.yyyy"));
}

Zeitlage Lage(const QString& datum, const QDate& heute) {
    const int c = QString::compare(Jahrvorn(Datumstext(heute)), Jahrvorn(datum), Qt::CaseSensitive);
    if (c > 0) return Zeitlage::Vergangen;
    return c == 0 ? Zeitlage::Heute : Zeitlage::Zukunft;
}

Ansicht AnsichtAusText(const QString& text) {
    if (text == QLatin1String("Alle")) return Ansicht::Alle;
    if (text == QLatin1String("Heute")) return Ansicht::Heute;
    if (text == QLatin1String("Morgen")) return Ansicht::Morgen;
    if (text == QLatin1String("Diese Woche")) return Ansicht::DieseWoche;
    if (text == QStringLiteral("Nächste Woche")) return Ansicht::NaechsteWoche;
    return Ansicht::Unbekannt;
}

QStringList Wochendaten(const QDate& heute, bool naechsteWoche) {
    // Weeks run Monday to Sunday.
    const QDate montag = heute.addDays(1 - heute.dayOfWeek() + (naechsteWoche ? 7 : 0));
    QStringList daten;
    for (int i = 0; i < 7; ++i)
        daten.append(Datumstext(montag.addDays(i)));
    return daten;
}

QList<qsizetype> Auswahl(const QStringList& zeilen, Ansicht ansicht, const QDate& heute) {
    QList<qsizetype> treffer;
    switch (ansicht) {
    case Ansicht::Alle:
        treffer.resize(zeilen.size());
        std::iota(treffer.begin(), treffer.end(), 0);
        break;
    case Ansicht::Heute:
    case Ansicht::Morgen: {
        const QString tag = Datumstext(ansicht == Ansicht::Heute ? heute : heute.addDays(1));
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            if (Feld(zeilen.at(i), 1) == tag) treffer.append(i);
        break;
    }
    case Ansicht::DieseWoche:
    case Ansicht::NaechsteWoche: {
        // A line naming a date of the week anywhere (its own date or one in its text) belongs to it,
        // but it is listed once however many of the week's dates it names.
        const QStringList woche = Wochendaten(heute, ansicht == Ansicht::NaechsteWoche);
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const QString& z = zeilen.at(i);
            if (std::any_of(woche.cbegin(), woche.cend(), [&](const QString& d) { return z.contains(d); }))
                treffer.append(i);
        }
        break;
    }
    case Ansicht::Unbekannt:
        break;
    }
    return treffer;
}

Pruefung PruefeNeuenTermin(const QString& datum, const QString& zeit, const QString& text,
                           const QDateTime& jetzt) {
    if (text.isEmpty()) return Pruefung::LeererText;
    const Zeitlage lage = Lage(datum, jetzt.date());
    if (lage == Zeitlage::Vergangen) return Pruefung::Vergangenheit;
    // The whole present minute still counts; an empty time lies before every time.
    if (lage == Zeitlage::Heute && QString::compare(jetzt.time().toString(QStringLiteral("HH:mm")), zeit) > 0)
        return Pruefung::Vergangenheit;
    return Pruefung::Gut;
}

QList<qsizetype> VergangeneTermine(const QStringList& zeilen, const QDate& heute) {
    QList<qsizetype> treffer;
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (Lage(zeilen.at(i).left(10), heute) == Zeitlage::Vergangen) treffer.append(i);
    return treffer;
}

QList<qsizetype> MarkierteTermine(const QStringList& zeilen, const QStringList& zeilentexte,
                                  const QList<bool>& markiert, bool alleAngezeigt) {
    if (!alleAngezeigt || zeilentexte.size() != zeilen.size() || markiert.size() != zeilen.size()) return {};
    QList<qsizetype> treffer;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (zeilentexte.at(i) != Zeilentext(zeilen.at(i))) return {};
        if (markiert.at(i)) treffer.append(i);
    }
    return treffer;
}

void entfernen(QStringList& zeilen, QList<qsizetype> indizes) {
    std::sort(indizes.begin(), indizes.end(), std::greater<>());
    indizes.erase(std::unique(indizes.begin(), indizes.end()), indizes.end());
    // From the back, so a removal never shifts an index still to come.
    for (qsizetype i : std::as_const(indizes))
        if (i >= 0 && i < zeilen.size()) zeilen.removeAt(i);
}

namespace {
bool ziffer(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Two digits, ":", two digits.
bool vierZiffern(const QString& ziel) {
    return ziel.size() == 5 && ziel.at(2) == u':' && ziffer(ziel.at(0)) && ziffer(ziel.at(1)) &&
           ziffer(ziel.at(3)) && ziffer(ziel.at(4));
}

// The minute of the day that the time field's text names; -1 for anything but a time of day.
int Tagesminute(const QString& ziel) {
    if (!vierZiffern(ziel)) return -1;
    const int stunde = ziel.left(2).toInt(), minute = ziel.mid(3).toInt();
    return stunde <= 23 && minute <= 59 ? stunde * 60 + minute : -1;
}
} // namespace

bool IstUhrzeit(const QString& ziel) {
    return Tagesminute(ziel) >= 0;
}

Zeitfeld Zeitfeldinhalt(const QString& ziel) {
    if (Tagesminute(ziel) >= 0) return Zeitfeld::Uhrzeit;
    if (vierZiffern(ziel)) return Zeitfeld::Unmoeglich;
    return std::any_of(ziel.cbegin(), ziel.cend(), ziffer) ? Zeitfeld::Unvollstaendig : Zeitfeld::Leer;
}

bool ErinnerungFaellig(const QString& ziel, const QTime& jetzt) {
    // "Start" refuses what is no time of day; typed without it, such a text never fires either.
    const int zielminute = Tagesminute(ziel);
    return zielminute >= 0 && jetzt.hour() * 60 + jetzt.minute() >= zielminute;
}

QDateTime ErinnerungWeckzeit(const QString& ziel, const QDateTime& jetzt) {
    const int zielminute = Tagesminute(ziel);
    if (zielminute < 0) return QDateTime();
    if (ErinnerungFaellig(ziel, jetzt.time())) return jetzt;
    // The target's minute, later today; one that the change to summer time skips does not exist, the
    // first one after the jump does.
    for (int m = zielminute; m < 24 * 60; ++m) {
        const QDateTime wann(jetzt.date(), QTime(m / 60, m % 60));
        if (wann.isValid()) return wann;
    }
    return QDateTime();
}

qint64 MinutenFuerSegment(qint64 segment) {
    static constexpr qint64 minuten[] = {3, 5, 10, 15, 20, 30};
    return segment >= 0 && segment < 6 ? minuten[segment] : -1;
}

} // namespace Terminkalender
