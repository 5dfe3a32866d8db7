// The card box functions that fill the notes page's controls.
#include "app/Window1.h"
#include "notes/Karteikasten.h"
#include "notes/TrefferMarkierung.h"

namespace Karteikasten {

void Kategorien_anzeigen() {
    Window1* w = Window1::instance();
    liste = Kategorien();
    // Emptied also when no category is left, so a deleted category's row can't stay behind.
    w->PopupMenu1->removeAllRows();
    w->PopupMenu1->addRows(liste);
    w->PopupMenu1->setSelectedRow(-1);
}

QString NotizZeigen() {
    Window1* w = Window1::instance();
    const Ladung ladung = Laden(aktuelleKategorie, aktuell);
    if (!ladung.ok) return ladung.meldung;
    w->notesHits->loeschen(); // the last search's colours belong to the last note
    w->TextArea1->setPlainText(ladung.text);
    // The editor turns CR LF into LF and may change more; "unchanged" is measured against what it shows.
    Geladen(Editortext());
    Schreibschutz_anzeigen();
    w->TextArea1->setFocus();
    return QString();
}

void Schreibschutz_anzeigen() {
    Window1::instance()->TextArea1->setReadOnly(!gezeigt.aktiv);
}

void Eintraege_anzeigen() {
    Window1::instance()->ListBox1->setRows(Eintraege(aktuelleKategorie));
}

QString Editortext() {
    return Window1::instance()->TextArea1->text();
}

} // namespace Karteikasten
