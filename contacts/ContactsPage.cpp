// Handlers of the contacts page: showing a contact, search, field navigation, "Neu", "Hinzufügen",
// "Ändern", "Löschen" and "Karte".
#include "app/App.h"
#include "app/Window1.h"
#include "contacts/Kontakte.h"
#include "contacts/myListBox.h"
#include "contacts/myMapView.h"
#include "platform/Seams.h"
#include "util/privat.h"

using namespace platform;

namespace {

void tip(const QString& text) {
    App::instance()->showTipAtMouse(text);
}

void hideTip() {
    App::instance()->hideTip();
}

bool istEnter(const QString& key) {
    return key == QString(QChar(13)) || key == QString(QChar(3));
}

} // namespace

void Window1::attachContactsHandlers() {
    myListBox1->onMouseDown = [this](int x, int y) { return myListBox1_MouseDown(x, y); };
    connect(TextField5, &QLineEdit::textChanged, this, [this] { TextField5_TextChanged(); });
    connect(TextField5, &TextField::mouseEnter, this, &Window1::TextField5_MouseEnter);
    connect(TextField5, &TextField::mouseExit, this, &Window1::TextField5_MouseExit);
    connect(Button10, &QPushButton::clicked, this, &Window1::Button10_Pressed);
    connect(Button10, &PushButton::mouseEnter, this, &Window1::Button10_MouseEnter);
    connect(Button10, &PushButton::mouseExit, this, &Window1::Button10_MouseExit);

    bool (Window1::*keyDown[])(const QString&) = {
        &Window1::TextField6_KeyDown,  &Window1::TextField7_KeyDown,  &Window1::TextField8_KeyDown,
        &Window1::TextField9_KeyDown,  &Window1::TextField10_KeyDown, &Window1::TextField11_KeyDown,
        &Window1::TextField12_KeyDown, &Window1::TextField13_KeyDown, &Window1::TextField14_KeyDown};
    const QList<TextField*> felder = Kontaktfelder();
    for (int i = 0; i < felder.size(); ++i) {
        const auto handler = keyDown[i];
        felder[i]->onKeyDown = [this, handler](const QString& key) { return (this->*handler)(key); };
    }

    const auto knopf = [this](PushButton* b, void (Window1::*pressed)(), void (Window1::*enter)(),
                              void (Window1::*exit)()) {
        connect(b, &QPushButton::clicked, this, pressed);
        connect(b, &PushButton::mouseEnter, this, enter);
        connect(b, &PushButton::mouseExit, this, exit);
    };
    knopf(Button11, &Window1::Button11_Pressed, &Window1::Button11_MouseEnter, &Window1::Button11_MouseExit);
    knopf(Button15, &Window1::Button15_Pressed, &Window1::Button15_MouseEnter, &Window1::Button15_MouseExit);
    knopf(Button13, &Window1::Button13_Pressed, &Window1::Button13_MouseEnter, &Window1::Button13_MouseExit);
    knopf(Button12, &Window1::Button12_Pressed, &Window1::Button12_MouseEnter, &Window1::Button12_MouseExit);
    knopf(Button14, &Window1::Button14_Pressed, &Window1::Button14_MouseEnter, &Window1::Button14_MouseExit);
}

namespace {

void felderLeeren(const QList<TextField*>& felder) {
    for (TextField* f : felder)
        f->setText(QString());
    Kontakte::KontaktInFeldern = -1;
}

// The first field holding a "," gets the message and the focus; false when there was one.
bool ohneKommas(const QList<TextField*>& felder) {
    QStringList texte;
    for (const TextField* f : felder)
        texte.append(f->text());
    const int k = Kontakte::KommaFeld(texte);
    if (k < 0) return true;
    seams::message(QString::fromUtf8(Kontakte::MeldungKomma));
    felder[k]->setFocus();
    return false;
}

// The contact on which "Löschen" acts: the lowest selected row, when a record stands behind it;
// -1 otherwise.
int gewaehlterKontakt(const myListBox* liste) {
    const int r = liste->selectedRow();
    if (r < 0 || r + 1 >= Kontakte::Kontakt.size()) return -1;
    return r;
}

// The contact "Ändern" replaces: the one whose texts a press put into the fields, wherever the
// selection went since; when the fields came from no contact, the selected row.
int geaenderterKontakt(const myListBox* liste) {
    const int r = Kontakte::KontaktInFeldern;
    if (r < 0) return gewaehlterKontakt(liste);
    return r + 1 < Kontakte::Kontakt.size() ? r : -1;
}

} // namespace

// ---- showing a contact, search, navigation

namespace {
// Fills the nine fields from the record behind list row r; false when no record stands there.
bool kontaktInFelder(Window1* w, int r) {
    const QStringList& quelle = Kontakte::Kontaktsuche ? Kontakte::KontaktSuchergebnisse : Kontakte::Kontakt;
    if (r < 0 || r + 1 >= quelle.size()) return false;
    const QStringList werte = Kontakte::Felder(quelle.at(r + 1));
    const QList<TextField*> felder = w->Kontaktfelder();
    for (int k = 0; k < felder.size(); ++k)
        felder[k]->setText(werte.at(k));
    return true;
}
} // namespace

// Only a press fills the fields; moving the selection by keys leaves them alone, so a contact being
// typed is never wiped. The pressed row is remembered: "Ändern" replaces that contact.
bool Window1::myListBox1_MouseDown(int x, int y) {
    if (myListBox1->rowCount() == 0) return false;
    const int r = myListBox1->rowFromXY(x, y);
    // a row without its record shows nothing rather than another contact
    if (kontaktInFelder(this, r)) {
        Kontakte::KontaktInFeldern = Kontakte::Kontaktsuche ? -1 : r; // a hit is only viewed
        Karte_anzeigen();
    }
    return false; // the list goes on and selects the row
}

void Window1::Karte_anzeigen() {
    if (!privat::IsConnected()) {
        myMapView1->setVisible(false);
        return;
    }
    myMapView1->Ort = Kontakte::Umlaute_falten(TextField10->text());
    myMapView1->Street = Kontakte::Umlaute_falten(TextField11->text());
    myMapView1->Firma = Kontakte::Umlaute_falten(TextField6->text());
    myMapView1->Show();
}

namespace {
void bearbeitenErlauben(Window1* w, bool an) {
    for (PushButton* b : {w->Button11, w->Button12, w->Button13, w->Button14})
        b->setEnabled(an);
}
} // namespace

void Window1::TextField5_TextChanged() {
    if (TextField5->text().trimmed().isEmpty()) {
        Kontakte::Kontaktsuche = false;
        bearbeitenErlauben(this, true);
        Kontakte::Kontaktdaten_in_Listbox_anzeigen();
        return;
    }
    Kontakte::Kontaktsuche = true;
    bearbeitenErlauben(this, false);
    felderLeeren(Kontaktfelder());
    myMapView1->setVisible(false);
    Kontakte::Kontaktsuche_anzeigen(TextField5->text());
}

void Window1::TextField5_MouseEnter() {
    tip(QStringLiteral("Nach Firma, Name oder Nachname suchen"));
}

void Window1::TextField5_MouseExit() {
    hideTip();
}

void Window1::Button10_Pressed() {
    TextField5->setText(QString());
    Kontakte::Kontaktsuche = false;
    felderLeeren(Kontaktfelder());
    myMapView1->setVisible(false);
    bearbeitenErlauben(this, true);
    Kontakte::Kontaktdaten_in_Listbox_anzeigen();
}

void Window1::Button10_MouseEnter() {
    tip(QStringLiteral("Suche beenden"));
}

void Window1::Button10_MouseExit() {
    hideTip();
}

#define ORDAVIX_ENTER_TO(from, to)                                                                           \
    bool Window1::TextField##from##_KeyDown(const QString& key) {                                            \
        if (!istEnter(key)) return false;                                                                    \
        TextField##to->setFocus();                                                                           \
        return true;                                                                                         \
    }
ORDAVIX_ENTER_TO(6, 7)
ORDAVIX_ENTER_TO(7, 8)
ORDAVIX_ENTER_TO(8, 9)
ORDAVIX_ENTER_TO(9, 10)
ORDAVIX_ENTER_TO(10, 11)
ORDAVIX_ENTER_TO(11, 12)
ORDAVIX_ENTER_TO(12, 13)
ORDAVIX_ENTER_TO(13, 14)
ORDAVIX_ENTER_TO(14, 6)
#undef ORDAVIX_ENTER_TO

// ---- "Neu", "Hinzufügen", "Ändern", "Löschen"

void Window1::Button11_Pressed() {
    if (Kontakte::Kontaktsuche) return;
    myListBox1->setSelectedRow(-1);
    felderLeeren(Kontaktfelder());
    TextField6->setFocus();
    myMapView1->setVisible(false);
}

void Window1::Button11_MouseEnter() {
    tip(QStringLiteral("Löscht alle Eingabefelder"));
}

void Window1::Button11_MouseExit() {
    hideTip();
}

void Window1::Button12_Pressed() {
    if (Kontakte::Kontaktsuche) return;
    if (!ohneKommas(Kontaktfelder())) return;
    if (!Kontakte::Kontaktdaten_gueltig()) return;
    if (Kontakte::Kontaktdaten_doppelt()) return; // refused without a word, the fields keep their texts
    if (!Kontakte::Kontaktdaten_speichern())
        return; // the message was shown; the typed contact stays in the fields
    Kontakte::Kontaktdaten_in_Listbox_anzeigen();
    felderLeeren(Kontaktfelder());
    TextField6->setFocus();
}

void Window1::Button12_MouseEnter() {
    tip(QStringLiteral("Fügt den Datensatz hinzu"));
}

void Window1::Button12_MouseExit() {
    hideTip();
}

void Window1::Button13_Pressed() {
    if (Kontakte::Kontaktsuche) return;
    const int r = geaenderterKontakt(myListBox1);
    if (r < 0) return;
    if (!ohneKommas(Kontaktfelder())) return;
    if (!Kontakte::Kontaktdaten_gueltig()) return;
    const QStringList vorher = Kontakte::Kontakt;
    Kontakte::Kontakt[r + 1] = Kontakte::Datensatz(Kontakte::Eingabefelder());
    Kontakte::Sortieren(Kontakte::Kontakt);
    if (!Kontakte::Kontaktdatei_schreiben_melden()) {
        Kontakte::Kontakt = vorher; // nothing changed: the list, the selection and the fields stay
        return;
    }
    felderLeeren(Kontaktfelder());
    TextField6->setFocus();
    myListBox1->setSelectedRow(-1);
    myMapView1->setVisible(false);
    Kontakte::Kontaktdaten_in_Listbox_anzeigen();
}

void Window1::Button13_MouseEnter() {
    tip(QStringLiteral("Speichert den geänderten Datensatz"));
}

void Window1::Button13_MouseExit() {
    hideTip();
}

void Window1::Button14_Pressed() {
    if (Kontakte::Kontaktsuche) return;
    const int r = gewaehlterKontakt(myListBox1);
    if (r < 0) return;
    if (Kontakte::Kontakt.size() == 2) {
        // The last contact: the file goes with it, as when the program starts without one.
        if (!Kontakte::Kontaktdatei_loeschen_melden()) return;
        Kontakte::Kontakt = {QString()};
        myListBox1->Clear();
        felderLeeren(Kontaktfelder());
        TextField6->setFocus();
        return;
    }
    const QStringList vorher = Kontakte::Kontakt;
    Kontakte::Kontakt.removeAt(r + 1);
    if (!Kontakte::Kontaktdatei_schreiben_melden()) {
        Kontakte::Kontakt = vorher;
        return;
    }
    Kontakte::Kontaktdaten_in_Listbox_anzeigen();
    felderLeeren(Kontaktfelder());
    TextField6->setFocus();
    myMapView1->setVisible(false);
}

void Window1::Button14_MouseEnter() {
    tip(QStringLiteral("Löscht den aktuellen Datensatz"));
}

void Window1::Button14_MouseExit() {
    hideTip();
}

// ---- "Karte"

void Window1::Button15_Pressed() {
    Karte_anzeigen();
}

void Window1::Button15_MouseEnter() {
    tip(QStringLiteral("Direktsuche einer Adresse / Firma"));
}

void Window1::Button15_MouseExit() {
    hideTip();
}
