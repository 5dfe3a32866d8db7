#pragma once
// The address book: nine-field contact records joined by ",", kept in Kontakte::Kontakt with an
// empty placeholder at index 0, so list row r shows element r + 1.
//
// The pure part (records, row text, check, duplicate test, search, order, map request) lives in
// Kontakte.cpp and touches no widget. The functions that read the contact fields or fill myListBox1
// live in KontakteFenster.cpp, because they reach Window1.

#include "util/privat.h"

#include <QString>
#include <QStringList>

namespace Kontakte {

// ---- module globals
extern QString KonDatei;                  // path of "Kontaktdaten.dat"
extern QStringList Kontakt;               // placeholder + records
extern QStringList KontaktSuchergebnisse; // placeholder + hits of the last search
extern bool Kontaktsuche;                 // true while myListBox1 lists search hits
extern int KontaktInFeldern;              // list row whose contact a press put into the fields; -1 none
extern bool KonDateiUnlesbar;             // the file is there but could not be read: never written this run
extern QString KonDateiGrund;             // why it could not be read, in the system's words
void reset();

inline constexpr int Feldanzahl = 9;

// The one map service the map view asks; scheme, path and key are fixed.
inline constexpr char KartenHost[] = "www.bing.com";

// ---- records

/// Field k (1-based) of a record, as stored; "" beyond the last comma.
[[nodiscard]] QString Feld(const QString& datensatz, int k);
/// The nine field texts of a record (missing ones empty, extra ones dropped).
[[nodiscard]] QStringList Felder(const QString& datensatz);
/// The nine texts joined by ",", untrimmed.
[[nodiscard]] QString Datensatz(const QStringList& felder);
/// Row text in the list: trimmed company, first name, surname; without company only the two names.
[[nodiscard]] QString Zeilentext(const QString& datensatz);

// ---- checks

/// Index (0-based) of the first of the nine texts that holds a ",", or -1.
[[nodiscard]] int KommaFeld(const QStringList& felder);
/// "" when the typed name and address are complete enough, else the message to show.
[[nodiscard]] QString Pruefung(const QStringList& felder);
/// True when a stored record has exactly this company, first name and surname.
[[nodiscard]] bool Doppelt(const QStringList& kontakt, const QString& firma, const QString& vorname,
                           const QString& nachname);

// ---- search and order

/// Placeholder followed by every record whose "company first surname" (single blanks, untrimmed)
/// contains text, in array order. Letter case is ignored.
[[nodiscard]] QStringList Suchtreffer(const QStringList& kontakt, const QString& text);
/// Sorts the records (index 1 on) ascending; the placeholder stays at index 0.
void Sortieren(QStringList& kontakt);
/// The records among file lines: empty lines are skipped, nothing else is.
[[nodiscard]] QStringList Datensaetze(const QStringList& zeilen);

inline constexpr char MeldungKomma[] = "Es sind keine Kommas im Eingabefeld erlaubt";
inline constexpr char MeldungSchreibfehler[] =
    "Die Kontaktdaten konnten nicht gespeichert werden. Die Datei Kontaktdaten.dat ist unverändert.";
/// The message for a contacts file that could be neither deleted nor emptied; it names the path.
[[nodiscard]] QString MeldungNichtGeloescht(const QString& pfad);

// ---- map

/// The seven umlaut and "ß" replacements that make an address fit for the map query.
[[nodiscard]] QString Umlaute_falten(QString text);
/// The map request for town, street and company, "" without a town. Blanks stay readable;
/// every other character that means something in a web address is percent-encoded.
[[nodiscard]] QString Kartenanfrage(const QString& ort, const QString& street, const QString& firma);

// ---- file (no widgets)

/// Appends the records of KonDatei to Kontakt (repairing its encoding first); answers the message to
/// show about a failed repair or an unreadable file, "" when all went well.
QString Kontaktdaten_einlesen();
/// Replaces KonDatei atomically with Kontakt's records (in place when only the folder is read-only);
/// not done when the old file is still in place. An unreadable KonDatei is never written.
privat::Dateischritt Kontaktdatei_schreiben();
/// Deletes KonDatei with the last contact; where its folder keeps it, empties it in place instead,
/// which reads as no contacts too. A link is never removed: the file it leads to is emptied. Not done
/// when the file still holds its records, with the system's reason (a file the user may not write is
/// never removed). An unreadable KonDatei is left alone.
privat::Dateischritt Kontaktdatei_loeschen();

// ---- working on the main window (KontakteFenster.cpp)

/// Refills myListBox1 with one row per record of Kontakt.
void Kontaktdaten_in_Listbox_anzeigen();
/// The texts of TextField6 .. TextField14; a pasted line break becomes a blank, since it would split
/// the record in the file.
[[nodiscard]] QStringList Eingabefelder();
/// Checks the typed fields; shows the message and answers false when they are incomplete.
[[nodiscard]] bool Kontaktdaten_gueltig();
/// True when the typed company, first name and surname are stored already; shows nothing.
[[nodiscard]] bool Kontaktdaten_doppelt();
/// Adds the typed record, sorts and rewrites the file. On a failed write the message is shown,
/// Kontakt is as before and the answer is false.
[[nodiscard]] bool Kontaktdaten_speichern();
/// Collects the hits of text and lists them (nothing without contacts or for a blank text).
void Kontaktsuche_anzeigen(const QString& text);
/// Rewrites the file; on failure shows the message and answers false.
[[nodiscard]] bool Kontaktdatei_schreiben_melden();
/// Deletes (or empties) the file; on failure shows the message and answers false.
[[nodiscard]] bool Kontaktdatei_loeschen_melden();

} // namespace Kontakte
