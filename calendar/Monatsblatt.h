#pragma once
// What the month calendar shows, as plain values: the 37 day buttons of one month, the bounds of the
// year range and the steps of the arrow buttons. No widgets here, so all of it is table-testable.

#include <QDate>
#include <QString>

#include <array>

namespace Monatsblatt {

inline constexpr int ErstesJahr = 2015;
inline constexpr int LetztesJahr = 2099;
inline constexpr int Knopfzahl = 37;

// Text colours of a day button, &hRRGGBB.
inline constexpr quint32 Schwarz = 0x000000;
inline constexpr quint32 Blau = 0x0000FF;

struct Knopf {
    QString beschriftung; // day number without leading zero; empty on a hidden button
    bool sichtbar = false;
    quint32 farbe = Schwarz; // blue only on today's button, and only while today's month is shown
};

struct Blatt {
    int ersteSpalte = 0; // column of day 1, Monday 0 … Sunday 6
    int laenge = 0;      // days of the month
    std::array<Knopf, Knopfzahl> knoepfe;
};

// Day d of the month stands on button ersteSpalte + d - 1; month 1..12 of any year Qt knows.
[[nodiscard]] Blatt blatt(int jahr, int monat, QDate heute);

[[nodiscard]] int monatslaenge(int jahr, int monat);
[[nodiscard]] int ersteSpalte(int jahr, int monat);

// A year outside the chooser's range is pulled to its nearest end.
[[nodiscard]] int jahrImBereich(int jahr);

struct Monat {
    int jahr = ErstesJahr;
    int monat = 1;
    friend bool operator==(const Monat&, const Monat&) = default;
};

// The month "<<" and ">>" lead to; at January 2015 and December 2099 the same month.
[[nodiscard]] Monat vorherigerMonat(Monat m);
[[nodiscard]] Monat naechsterMonat(Monat m);

// "DD.MM.YYYY" of a pressed day; the year as the chooser writes it.
[[nodiscard]] QString tmjText(int tag, int monat, const QString& jahrText);

// "KW n"
[[nodiscard]] QString kwText(qint64 woche);

} // namespace Monatsblatt
