#pragma once
// The notes card box: its state, the paths of the folder tree and the pure work on notes.
// Nothing here includes QtWidgets or Window1; the functions that fill controls are declared at the end
// and defined in KarteikastenAnzeige.cpp.

#include "util/privat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Karteikasten {

// ---- state of the notes page
extern QStringList liste;         // category names of the last listing, sorted
extern QString aktuelleKategorie; // the chosen category
extern QString aktuell;           // the current entry, without ".kkt"
extern QList<qint64> Pos;         // hits of the last search, 0-based, overlapping ones included

// The note the editor shows. A save writes only here, never to whatever row happens to be selected,
// so a selection that moves on its own (keyboard, right-click, a removed row) can't redirect a note.
struct GezeigteNotiz {
    bool aktiv = false;
    QString kategorie;
    QString eintrag;
    QByteArray geladeneBytes; // the file's bytes as read (or as last written)
    QString geladenerText;    // the editor's text right after loading (or after the last save)
    // The last command a failed save stopped, and the text that could not be saved then: the same
    // command again, with that text still in the editor, gives the edit up once it goes ahead.
    QString gestoppterBefehl;
    QString ungesicherterText;
};
extern GezeigteNotiz gezeigt;
// True while the message of a failed save is on screen: its box takes the focus from the editor, and
// that focus loss must not save again.
extern bool meldetGerade;

/// Restores the initial state (tests).
void reset();

// ---- paths, built afresh from the base folder on every call
[[nodiscard]] QString Wurzel(); // base folder + "/Karteikasten"
[[nodiscard]] QString KategoriePfad(const QString& kategorie);
[[nodiscard]] QString EintragPfad(const QString& kategorie, const QString& eintrag);

// ---- listings
/// The file name with its first ".kkt" removed, wherever it stands.
[[nodiscard]] QString Anzeigename(const QString& dateiname);
/// The folder whose children are listed for pfad: the folder a symbolic link there leads to (a synced
/// folder linked in), else pfad itself.
[[nodiscard]] QString Ordnerpfad(const QString& pfad);
/// The number of category folders in the notes root (links to folders included); -1 when the notes
/// root is no folder.
[[nodiscard]] qint64 Kategorienzahl();
/// True when the category's folder exists, or a link to a folder of that name.
[[nodiscard]] bool KategorieExistiert(const QString& kategorie);
/// The category folders of the notes root, sorted; empty when there is none.
[[nodiscard]] QStringList Kategorien();
/// The entry names of a category: its plain files sorted by full name, then shown without ".kkt".
[[nodiscard]] QStringList Eintraege(const QString& kategorie);
/// The category folders in the platform's order, the given category left out (the move dialog).
[[nodiscard]] QStringList Zielkategorien(const QString& ohne);

// ---- reading and writing notes
/// A note's text: UTF-16/32 with a byte-order mark as such; otherwise UTF-8, where each byte that is
/// no part of a valid UTF-8 sequence is read as its Windows-1252 character (no replacement characters).
[[nodiscard]] QString NotizText(const QByteArray& bytes);
/// The bytes a save writes for text: the loaded bytes unchanged while the editor still holds exactly
/// the loaded text; otherwise UTF-8, every line break the first kind the loaded note holds (LF, CR LF
/// or CR; LF when it holds none). NUL characters are dropped first.
[[nodiscard]] QByteArray Speicherbytes(const QString& text, const GezeigteNotiz& notiz);

/// Creates an empty file; anything already at path (a link, a FIFO) is never opened nor truncated: the
/// step is then not done, for the system's "file exists".
privat::Dateischritt LeereDateiAnlegen(const QString& path);

/// The shown note's path, "" while the editor shows none.
[[nodiscard]] QString GezeigterPfad();
struct Ladung {
    bool ok = true;
    QString text;    // for the editor when ok (a missing file reads as "")
    QString meldung; // for the user when !ok: the file is there but can't be read
};
/// Reads the note of kategorie/eintrag. Read, it is the shown note from now on; a note that can't be
/// read is never shown (nothing typed could be saved into it), and the shown note stays as it was.
[[nodiscard]] Ladung Laden(const QString& kategorie, const QString& eintrag);
/// Remembers what the editor holds right after loading (the editor may normalise line ends), as the
/// text on disk with no failed save behind it.
void Geladen(const QString& editorText);
/// Starts showing a newly created, empty note.
void Angelegt(const QString& kategorie, const QString& eintrag);
/// The editor shows no note any more.
void Vergessen();

/// True while the editor holds an edit of the shown note that is not on disk: after a failed save
/// that a repeated command let go ahead, until the command gives it up or a save writes it.
[[nodiscard]] bool UngesicherteAenderung(const QString& editorText);

struct Sicherung {
    bool ok = true;
    QString meldung; // for the user when !ok
};
/// Writes the editor's text into the shown note's file; nothing while no note is shown or while the
/// text is the one on disk.
[[nodiscard]] Sicherung Sichern(const QString& editorText);

enum class Vorab {
    Weiter,   // saved, or nothing to save: the command goes ahead
    Halt,     // the save failed: the command stops, the user is told meldung
    Aufgeben, // the same command again after a failed save, text unchanged: it may go ahead without the
              // edit. Nothing is given up yet: the command gives it up only once its own step has
              // succeeded, so that a cancelled dialog or a failed step leaves the note and its edit.
};
struct VorabSicherung {
    Vorab was = Vorab::Weiter;
    QString meldung; // for the user when was == Halt
};
/// The save a command needs before it replaces, moves or ends the shown note. befehl names the command,
/// so that repeating it can be told from another one.
[[nodiscard]] VorabSicherung VorBefehlSichern(const QString& befehl, const QString& editorText);

// ---- search
/// Every occurrence of begriff in text, overlapping ones included; none for an empty term.
[[nodiscard]] QList<qint64> Treffer(const QString& text, const QString& begriff);

// ---- safety
/// A category name that may be handed to "rm -r": never "", "." or "..", never holding a "/".
[[nodiscard]] bool LoeschbareKategorie(const QString& kategorie);

// ---- steps on disk of the entry and category commands (KarteikastenDateien.cpp)
// Each step answers whether it was done and, if not, the system's reason; the ...Meldung beside it
// makes of that reason what the user reads: what failed, the path, then "Grund: " and the reason.
/// Deletes the entry's file at pfad; a file that is gone already counts as deleted.
privat::Dateischritt EintragLoeschen(const QString& pfad);
[[nodiscard]] QString LoeschMeldung(const QString& eintrag, const QString& pfad, const QString& grund);
/// Moves the entry's file from quelle to ziel, never over anything at ziel; to another file system
/// by a copy, synced before the file at quelle goes.
privat::Dateischritt EintragVerschieben(const QString& quelle, const QString& ziel);
[[nodiscard]] QString VerschiebeMeldung(const QString& eintrag, const QString& quelle, const QString& ziel,
                                        const QString& grund);
/// Gives the entry's file at pfad the name neuerName + ".kkt" in its folder, never over anything there.
privat::Dateischritt EintragUmbenennen(const QString& pfad, const QString& neuerName);
[[nodiscard]] QString UmbenennMeldung(const QString& eintrag, const QString& pfad, const QString& neuerName,
                                      const QString& grund);
/// Creates the category's folder at pfad.
privat::Dateischritt KategorieAnlegen(const QString& pfad);
[[nodiscard]] QString KategorieAnlageMeldung(const QString& kategorie, const QString& pfad,
                                             const QString& grund);
/// The message for an entry whose file at pfad could not be created (LeereDateiAnlegen).
[[nodiscard]] QString AnlageMeldung(const QString& eintrag, const QString& pfad, const QString& grund);
/// The message for a category whose folder could not be renamed from alterPfad to neuerPfad.
[[nodiscard]] QString KategorieUmbenennMeldung(const QString& kategorie, const QString& alterPfad,
                                               const QString& neuerPfad, const QString& grund);
/// The message for a category folder at pfad that is still there after rm, which said ausgabe.
[[nodiscard]] QString KategorieBleibtMeldung(const QString& kategorie, const QString& pfad,
                                             const QString& ausgabe);
/// The message for a notes root that is there but can't be listed (a file, a FIFO, a link leading
/// nowhere, a folder the user may not read); "" when it can, or when nothing is there.
[[nodiscard]] QString Wurzelmeldung();
/// The same for a category's folder; "" when it can be listed, or when it is gone.
[[nodiscard]] QString Kategoriemeldung(const QString& kategorie);

// ---- filling the notes page (KarteikastenAnzeige.cpp)
/// Lists the category folders in the category chooser, with no row selected.
void Kategorien_anzeigen();
/// Lists the entries of aktuelleKategorie in the entry list.
void Eintraege_anzeigen();
/// Shows the note of aktuelleKategorie/aktuell in the editor and gives the editor the focus; "" then.
/// A note that can't be read is not shown: the answer is the message, and the editor stays as it was.
QString NotizZeigen();
/// The editor takes typing only while it shows a note: what is typed with none open could never be saved.
void Schreibschutz_anzeigen();
/// The editor's whole text, line breaks as LF, every other character as it stands.
[[nodiscard]] QString Editortext();

} // namespace Karteikasten
