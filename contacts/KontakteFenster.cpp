// The parts of Kontakte that read the contact fields or fill the contact list of the main window.

#include "app/Window1.h"
#include "contacts/Kontakte.h"
#include "contacts/myListBox.h"
#include "platform/Seams.h"
#include "util/privat.h"

namespace Kontakte {

namespace {
// myListBox1 shows one row per record of the array, from element 1 on, so row r is element r + 1.
// After a refill a row may stand for another record, so the fields no longer name one.
void zeigen(const QStringList& datensaetze) {
    KontaktInFeldern = -1;
    QStringList zeilen;
    zeilen.reserve(datensaetze.size());
    for (qsizetype i = 1; i < datensaetze.size(); ++i)
        zeilen.append(Zeilentext(datensaetze.at(i)));
    Window1::instance()->myListBox1->Zeilen_setzen(zeilen);
}
} // namespace

void Kontaktdaten_in_Listbox_anzeigen() {
    // Always from the array, never depending on the file: a row must show the record it acts on.
    zeigen(Kontakt);
}

QStringList Eingabefelder() {
    QStringList felder;
    for (const platform::TextField* f : Window1::instance()->Kontaktfelder())
        felder.append(privat::Einzeilig(f->text()));
    return felder;
}

bool Kontaktdaten_gueltig() {
    const QString meldung = Pruefung(Eingabefelder());
    if (meldung.isEmpty()) return true;
    seams::message(meldung);
    return false;
}

bool Kontaktdaten_doppelt() {
    const QStringList felder = Eingabefelder();
    return Doppelt(Kontakt, felder.at(0), felder.at(1), felder.at(2));
}

bool Kontaktdaten_speichern() {
    const QStringList vorher = Kontakt;
    Kontakt.append(Datensatz(Eingabefelder()));
    Sortieren(Kontakt);
    if (Kontaktdatei_schreiben_melden()) return true;
    Kontakt = vorher;
    return false;
}

void Kontaktsuche_anzeigen(const QString& text) {
    if (Kontakt.size() <= 1 || text.trimmed().isEmpty()) return;
    KontaktSuchergebnisse = Suchtreffer(Kontakt, text);
    zeigen(KontaktSuchergebnisse);
}

bool Kontaktdatei_schreiben_melden() {
    const privat::Dateischritt schritt = Kontaktdatei_schreiben();
    if (schritt.ok) return true;
    seams::message(KonDateiUnlesbar
                       ? privat::MeldungUnlesbar(KonDatei, schritt.grund)
                       : privat::MitGrund(QString::fromUtf8(MeldungSchreibfehler), schritt.grund));
    return false;
}

bool Kontaktdatei_loeschen_melden() {
    const privat::Dateischritt schritt = Kontaktdatei_loeschen();
    if (schritt.ok) return true;
    seams::message(KonDateiUnlesbar ? privat::MeldungUnlesbar(KonDatei, schritt.grund)
                                    : privat::MitGrund(MeldungNichtGeloescht(KonDatei), schritt.grund));
    return false;
}

} // namespace Kontakte
