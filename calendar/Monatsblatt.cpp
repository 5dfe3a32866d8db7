/*
 * Derives the plain values behind the month calendar: where each day of a month sits among the day
 * buttons, the clamping of years to the chooser's range, the arrow steps, and the day and week
 * texts. Nothing here keeps state between calls.
 */
#include "calendar/Monatsblatt.h"

#include <algorithm>

namespace Monatsblatt {

int monatslaenge(int jahr, int monat) {
    return QDate(jahr, monat, 1).daysInMonth();
}

int ersteSpalte(int jahr, int monat) {
    return QDate(jahr, monat, 1).dayOfWeek() - 1; // Qt: Monday 1 … Sunday 7
}

Blatt blatt(int jahr, int monat, QDate heute) {
    Blatt b;
    if (monat < 1 || monat > 12 || !QDate(jahr, monat, 1).isValid())
        return b; // nothing to show; every button hidden
    b.ersteSpalte = ersteSpalte(jahr, monat);
    b.laenge = monatslaenge(jahr, monat);
    // An invalid heute, as Kalender::Update passes, leaves every day black.
    const bool heutigerMonat = heute.isValid() && heute.year() == jahr && heute.month() == monat;
    // Button i shows day i − ersteSpalte + 1; with day 1 on a Wednesday (column 2) and 31 days,
    // buttons 0, 1 and 33 … 36 stay hidden.
    for (int i = 0; i < Knopfzahl; ++i) {
        const int tag = i - b.ersteSpalte + 1;
        Knopf& k = b.knoepfe[static_cast<std::size_t>(i)];
        if (tag < 1 || tag > b.laenge) continue;
        k.beschriftung = QString::number(tag);
        k.sichtbar = true;
        k.farbe = heutigerMonat && tag == heute.day() ? Blau : Schwarz;
    }
    return b;
}

int jahrImBereich(int jahr) {
    return std::clamp(jahr, ErstesJahr, LetztesJahr);
}

Monat vorherigerMonat(Monat m) {
    // January of ErstesJahr and December of LetztesJahr return m unchanged.
    if (m.monat == 1 && m.jahr > ErstesJahr) return {m.jahr - 1, 12};
    if (m.monat > 1) return {m.jahr, m.monat - 1};
    return m;
}

Monat naechsterMonat(Monat m) {
    if (m.monat == 12 && m.jahr < LetztesJahr) return {m.jahr + 1, 1};
    if (m.monat < 12) return {m.jahr, m.monat + 1};
    return m;
}

// Day and month are zero-padded to two digits, so 3 and 7 give "03.07." and then the year text as
// given.
QString tmjText(int tag, int monat, const QString& jahrText) {
    return QStringLiteral("%1.%2.%3")
        .arg(tag, 2, 10, QLatin1Char('0'))
        .arg(monat, 2, 10, QLatin1Char('0'))
        .arg(jahrText);
}

QString kwText(qint64 woche) {
    return QStringLiteral("KW ") + QString::number(woche);
}

} // namespace Monatsblatt
