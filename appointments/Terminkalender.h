#pragma once
// The appointments: lines "date=time=text" in termine.txt, kept in chronological order.
// Everything here works on values; filling ListBox2 is the job of the few functions marked below,
// which live in TerminkalenderAnzeige.cpp so this header and Terminkalender.cpp stay widget-free.

#include "util/privat.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Terminkalender {

// ---- module globals
extern QStringList Termine;       // the appointment lines, element 0 first, no placeholder
extern QString TerminDatei;       // full path of termine.txt, set at start-up
extern bool AlleTermineAngezeigt; // true while ListBox2 row r shows Termine[r]
extern qint64 weckzeit;           // minutes of the minutes reminder
extern bool TerminDateiUnlesbar;  // termine.txt is there but could not be read: never written this run
extern QString TerminDateiGrund;  // why it could not be read, in the system's words

void reset();

// ---- fill the list (need the main window)
/// Reads TerminDatei into Termine and lists it; answers the message to show ("" when all went well).
QString Termine_einlesen();
void AlleTermineAnzeigen();
/// Refills ListBox2 with the row texts of the given lines of Termine, in this order.
void TermineAnzeigen(const QList<qsizetype>& indizes);

// ---- work on the globals
void Termine_sortieren();
/// Writes Termine whole to TerminDatei in one atomic replace (in place when only the folder is
/// read-only); not done leaves the old file as it was. An unreadable TerminDatei is never written.
privat::Dateischritt Termine_speichern();
/// The message of a refused or failed save, with the system's reason for a failed one.
[[nodiscard]] QString MeldungNichtGespeichert(const QString& grund = QString());

// ---- one appointment line
/// Field k (1 date, 2 time, 3 text) split at "="; the text is everything after the second "=".
[[nodiscard]] QString Feld(const QString& zeile, int k);
/// The list row: date, three blanks, time, three blanks, text.
[[nodiscard]] QString Zeilentext(const QString& zeile);
/// date + "=" + time + "=" + text, nothing escaped.
[[nodiscard]] QString NeueZeile(const QString& datum, const QString& zeit, const QString& text);

// ---- order
/// The date turned year-first followed by the rest of the line from its first "=".
[[nodiscard]] QString Sortierschluessel(const QString& zeile);
/// Stable sort by Sortierschluessel (letter case ignored); lines are moved, never rebuilt.
void sortieren(QStringList& zeilen);

// ---- dates
/// "dd.MM.yyyy", the form stored in the file.
[[nodiscard]] QString Datumstext(const QDate& datum);
/// "DD.MM.YYYY" <-> "YYYY.MM.DD": the three "."-fields reversed, a missing field empty.
[[nodiscard]] QString Jahrvorn(const QString& datum);

enum class Zeitlage { Vergangen, Heute, Zukunft };
/// Compares the year-first texts of date and today, as the stored dates have always been compared.
[[nodiscard]] Zeitlage Lage(const QString& datum, const QDate& heute);

// ---- the view filter
enum class Ansicht { Alle, Heute, Morgen, DieseWoche, NaechsteWoche, Unbekannt };
[[nodiscard]] Ansicht AnsichtAusText(const QString& text);
/// The seven date texts Monday..Sunday of the week holding heute, or of the week after it.
[[nodiscard]] QStringList Wochendaten(const QDate& heute, bool naechsteWoche);
/// Indices of the lines the view lists, in file order, each at most once.
[[nodiscard]] QList<qsizetype> Auswahl(const QStringList& zeilen, Ansicht ansicht, const QDate& heute);

// ---- adding and deleting
enum class Pruefung { LeererText, Vergangenheit, Gut };
[[nodiscard]] Pruefung PruefeNeuenTermin(const QString& datum, const QString& zeit, const QString& text,
                                         const QDateTime& jetzt);
/// Indices of the lines whose date lies before heute, ascending.
[[nodiscard]] QList<qsizetype> VergangeneTermine(const QStringList& zeilen, const QDate& heute);
/// Indices to delete for the checked rows, ascending; empty unless every row is the row text of its
/// line, so a list that does not show all appointments row for row can never delete anything.
[[nodiscard]] QList<qsizetype> MarkierteTermine(const QStringList& zeilen, const QStringList& zeilentexte,
                                                const QList<bool>& markiert, bool alleAngezeigt);
/// Removes the given indices (any order, duplicates ignored).
void entfernen(QStringList& zeilen, QList<qsizetype> indizes);

// ---- reminders
/// True for a time of day as the time field holds it: "HH:mm", hours 00 to 23, minutes 00 to 59.
[[nodiscard]] bool IstUhrzeit(const QString& ziel);
/// What the time field holds: no digit, a time still being typed, four digits no clock shows, a time.
enum class Zeitfeld { Leer, Unvollstaendig, Unmoeglich, Uhrzeit };
[[nodiscard]] Zeitfeld Zeitfeldinhalt(const QString& ziel);
/// The time-of-day reminder is due once the target is a time of day and now is not earlier.
[[nodiscard]] bool ErinnerungFaellig(const QString& ziel, const QTime& jetzt);
/// The wall-clock moment at which the time-of-day reminder becomes due: jetzt while it is due, else
/// the start of the target's minute today (in an hour the clock skips, the moment it jumps); invalid
/// while the target is no time of day, since only typing can change that.
[[nodiscard]] QDateTime ErinnerungWeckzeit(const QString& ziel, const QDateTime& jetzt);
/// Timer1's period while the reminder is due: a window closed by its close box comes back this soon.
inline constexpr int ErinnerungTakt = 100;
/// Timer1's period while a time waits or none is complete: the wall-clock alarm wakes it, or typing.
inline constexpr int ErinnerungSchlaf = 24 * 60 * 60 * 1000;
/// Minutes of segment 0..5 (3, 5, 10, 15, 20, 30); -1 for any other index.
[[nodiscard]] qint64 MinutenFuerSegment(qint64 segment);

} // namespace Terminkalender
