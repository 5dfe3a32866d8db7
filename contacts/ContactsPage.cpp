// Handlers of the contacts page: "Karte", showing a contact, search, field navigation, "Neu",
// "Hinzufügen", "Ändern" and "Löschen".
#include "app/App.h"
#include "app/Window1.h"
#include "contacts/Kontakte.h"
#include "contacts/myListBox.h"
#include "contacts/myMapView.h"
#include "platform/Seams.h"
#include "util/privat.h"

namespace {

// The map display: network test, then the folded town, street and company to myMapView1. As root
// there is no map: "Karte" says so every time, a click on a contact once.
void Karte_anzeigen(bool gedrueckt) {
    Window1* w = Window1::instance();
    if (platform::WebViewBase::runsAsRoot()) {
        w->myMapView1->setVisible(false);
        if (gedrueckt || !w->myMapView1->alsRootGemeldet) {
            w->myMapView1->alsRootGemeldet = true;
            seams::message(QString::fromUtf8(MeldungKarteAlsRoot));
        }
        return;
    }
    if (!privat::IsConnected()) {
        w->myMapView1->setVisible(false);
        return;
    }
    w->myMapView1->Ort = Kontakte::Umlaute_falten(w->TextField10->text());
    w->myMapView1->Street = Kontakte::Umlaute_falten(w->TextField11->text());
    w->myMapView1->Firma = Kontakte::Umlaute_falten(w->TextField6->text());
    w->myMapView1->Show();
}

// Fills the nine fields from the record behind list row r; false when no record stands there.
bool kontaktInFelder(int r) {
    const QStringList& quelle = Kontakte::Kontaktsuche ? Kontakte::KontaktSuchergebnisse : Kontakte::Kontakt;
    if (r < 0 || r + 1 >= quelle.size()) return false;
    const QStringList werte = Kontakte::Felder(quelle.at(r + 1));
    const QList<platform::TextField*> felder = Window1::instance()->Kontaktfelder();
    for (int k = 0; k < felder.size(); ++k)
        felder[k]->setText(werte.at(k));
    return true;
}

void felderLeeren() {
    for (platform::TextField* f : Window1::instance()->Kontaktfelder())
        f->setText(QString());
    Kontakte::KontaktInFeldern = -1;
}

void bearbeitenErlauben(bool an) {
    Window1* w = Window1::instance();
    for (platform::PushButton* b : {w->Button11, w->Button12, w->Button13, w->Button14})
        b->setEnabled(an);
}

// Return or Enter in a contact field moves the focus on; any other key reaches the field.
bool weiterZu(platform::TextField* naechstes, const QString& key) {
    if (!platform::TextField::isReturnKey(key)) return false;
    naechstes->setFocus();
    return true;
}

// The first field holding a "," gets the message and the focus; false when there was one.
bool ohneKommas() {
    const QList<platform::TextField*> felder = Window1::instance()->Kontaktfelder();
    QStringList texte;
    for (const platform::TextField* f : felder)
        texte.append(f->text());
    const int k = Kontakte::KommaFeld(texte);
    if (k < 0) return true;
    seams::message(QString::fromUtf8(Kontakte::MeldungKomma));
    felder[k]->setFocus();
    return false;
}

// The selected row (the lowest of several), when a record stands behind it; -1 otherwise.
int gewaehlterKontakt() {
    const int r = Window1::instance()->myListBox1->selectedRow();
    if (r < 0 || r + 1 >= Kontakte::Kontakt.size()) return -1;
    return r;
}

// The contact "Löschen" removes: the one the fields and the map show, as long as its row is selected
// (a Ctrl- or Shift-click adds rows above it); when they show none, the selected row.
int geloeschterKontakt() {
    const int r = Kontakte::KontaktInFeldern;
    if (r >= 0 && r + 1 < Kontakte::Kontakt.size() && Window1::instance()->myListBox1->isRowSelected(r))
        return r;
    return gewaehlterKontakt();
}

// The contact "Ändern" replaces: the one whose texts a press put into the fields, wherever the
// selection went since; when the fields came from no contact, the selected row.
int geaenderterKontakt() {
    const int r = Kontakte::KontaktInFeldern;
    if (r < 0) return gewaehlterKontakt();
    return r + 1 < Kontakte::Kontakt.size() ? r : -1;
}

} // namespace

void Window1::attachContactsHandlers() {
    myListBox1->onMouseDown = [this](int x, int y) { return myListBox1_MouseDown(x, y); };
    connect(TextField5, &QLineEdit::textChanged, this, [this] { TextField5_TextChanged(); });
    connect(TextField5, &platform::TextField::mouseEnter, this, &Window1::TextField5_MouseEnter);
    connect(TextField5, &platform::TextField::mouseExit, this, &Window1::TextField5_MouseExit);
    connect(Button10, &QPushButton::clicked, this, &Window1::Button10_Pressed);
    connect(Button10, &platform::PushButton::mouseEnter, this, &Window1::Button10_MouseEnter);
    connect(Button10, &platform::PushButton::mouseExit, this, &Window1::Button10_MouseExit);
    TextField6->onKeyDown = [this](const QString& key) { return TextField6_KeyDown(key); };
    TextField7->onKeyDown = [this](const QString& key) { return TextField7_KeyDown(key); };
    TextField8->onKeyDown = [this](const QString& key) { return TextField8_KeyDown(key); };
    TextField9->onKeyDown = [this](const QString& key) { return TextField9_KeyDown(key); };
    TextField10->onKeyDown = [this](const QString& key) { return TextField10_KeyDown(key); };
    TextField11->onKeyDown = [this](const QString& key) { return TextField11_KeyDown(key); };
    TextField12->onKeyDown = [this](const QString& key) { return TextField12_KeyDown(key); };
    TextField13->onKeyDown = [this](const QString& key) { return TextField13_KeyDown(key); };
    TextField14->onKeyDown = [this](const QString& key) { return TextField14_KeyDown(key); };
    connect(Button11, &QPushButton::clicked, this, &Window1::Button11_Pressed);
    connect(Button11, &platform::PushButton::mouseEnter, this, &Window1::Button11_MouseEnter);
    connect(Button11, &platform::PushButton::mouseExit, this, &Window1::Button11_MouseExit);
    connect(Button15, &QPushButton::clicked, this, &Window1::Button15_Pressed);
    connect(Button15, &platform::PushButton::mouseEnter, this, &Window1::Button15_MouseEnter);
    connect(Button15, &platform::PushButton::mouseExit, this, &Window1::Button15_MouseExit);
    connect(Button13, &QPushButton::clicked, this, &Window1::Button13_Pressed);
    connect(Button13, &platform::PushButton::mouseEnter, this, &Window1::Button13_MouseEnter);
    connect(Button13, &platform::PushButton::mouseExit, this, &Window1::Button13_MouseExit);
    connect(Button12, &QPushButton::clicked, this, &Window1::Button12_Pressed);
    connect(Button12, &platform::PushButton::mouseEnter, this, &Window1::Button12_MouseEnter);
    connect(Button12, &platform::PushButton::mouseExit, this, &Window1::Button12_MouseExit);
    connect(Button14, &QPushButton::clicked, this, &Window1::Button14_Pressed);
    connect(Button14, &platform::PushButton::mouseEnter, this, &Window1::Button14_MouseEnter);
    connect(Button14, &platform::PushButton::mouseExit, this, &Window1::Button14_MouseExit);
}

// ---- "Karte"

void Window1::Button15_Pressed() {
    Karte_anzeigen(true);
}

void Window1::Button15_MouseEnter() {
    App::instance()->showTipAtMouse(QStringLiteral("Direktsuche einer Adresse / Firma"));
}

void Window1::Button15_MouseExit() {
    App::instance()->hideTip();
}

// ---- showing a contact, search, field navigation

// Only a press fills the fields; moving the selection by keys leaves them alone, so a contact being
// typed is never wiped. The pressed row is remembered: "Ändern" replaces that contact.
bool Window1::myListBox1_MouseDown(int x, int y) {
    if (myListBox1->rowCount() == 0) return false;
    const int r = myListBox1->rowFromXY(x, y);
    // a row without its record shows nothing rather than another contact
    if (kontaktInFelder(r)) {
        Kontakte::KontaktInFeldern = Kontakte::Kontaktsuche ? -1 : r; // a hit is only viewed
        Karte_anzeigen(false);
    }
    return false; // the list goes on and selects the row
}

void Window1::TextField5_TextChanged() {
    if (TextField5->text().trimmed().isEmpty()) {
        Kontakte::Kontaktsuche = false;
        bearbeitenErlauben(true);
        Kontakte::Kontaktdaten_in_Listbox_anzeigen();
        return;
    }
    Kontakte::Kontaktsuche = true;
    bearbeitenErlauben(false);
    felderLeeren();
    myMapView1->setVisible(false);
    Kontakte::Kontaktsuche_anzeigen(TextField5->text());
}

void Window1::Button10_Pressed() {
    TextField5->setText(QString());
    Kontakte::Kontaktsuche = false;
    felderLeeren();
    myMapView1->setVisible(false);
    bearbeitenErlauben(true);
    Kontakte::Kontaktdaten_in_Listbox_anzeigen();
}

bool Window1::TextField6_KeyDown(const QString& key) {
    return weiterZu(TextField7, key);
}
bool Window1::TextField7_KeyDown(const QString& key) {
    return weiterZu(TextField8, key);
}
bool Window1::TextField8_KeyDown(const QString& key) {
    return weiterZu(TextField9, key);
}
bool Window1::TextField9_KeyDown(const QString& key) {
    return weiterZu(TextField10, key);
}
bool Window1::TextField10_KeyDown(const QString& key) {
    return weiterZu(TextField11, key);
}
bool Window1::TextField11_KeyDown(const QString& key) {
    return weiterZu(TextField12, key);
}
bool Window1::TextField12_KeyDown(const QString& key) {
    return weiterZu(TextField13, key);
}
bool Window1::TextField13_KeyDown(const QString& key) {
    return weiterZu(TextField14, key);
}
bool Window1::TextField14_KeyDown(const QString& key) {
    return weiterZu(TextField6, key);
}

void Window1::TextField5_MouseEnter() {
    App::instance()->showTipAtMouse(QStringLiteral("Nach Firma, Name oder Nachname suchen"));
}

void Window1::TextField5_MouseExit() {
    App::instance()->hideTip();
}

void Window1::Button10_MouseEnter() {
    App::instance()->showTipAtMouse(QStringLiteral("Suche beenden"));
}

void Window1::Button10_MouseExit() {
    App::instance()->hideTip();
}

// ---- "Neu", "Hinzufügen", "Ändern", "Löschen"

void Window1::Button11_Pressed() {
    if (Kontakte::Kontaktsuche) return;
    myListBox1->setSelectedRow(-1);
    felderLeeren();
    TextField6->setFocus();
    myMapView1->setVisible(false);
}

void Window1::Button12_Pressed() {
    if (Kontakte::Kontaktsuche) return;
    if (!ohneKommas()) return;
    if (!Kontakte::Kontaktdaten_gueltig()) return;
    if (Kontakte::Kontaktdaten_doppelt()) return; // refused without a word, the fields keep their texts
    if (!Kontakte::Kontaktdaten_speichern())
        return; // the message was shown; the typed contact stays in the fields
    Kontakte::Kontaktdaten_in_Listbox_anzeigen();
    felderLeeren();
    TextField6->setFocus();
}

void Window1::Button13_Pressed() {
    if (Kontakte::Kontaktsuche) return;
    const int r = geaenderterKontakt();
    if (r < 0) return;
    if (!ohneKommas()) return;
    if (!Kontakte::Kontaktdaten_gueltig()) return;
    const QStringList vorher = Kontakte::Kontakt;
    Kontakte::Kontakt[r + 1] = Kontakte::Datensatz(Kontakte::Eingabefelder());
    Kontakte::Sortieren(Kontakte::Kontakt);
    if (!Kontakte::Kontaktdatei_schreiben_melden()) {
        Kontakte::Kontakt = vorher; // nothing changed: the list, the selection and the fields stay
        return;
    }
    felderLeeren();
    TextField6->setFocus();
    myListBox1->setSelectedRow(-1);
    myMapView1->setVisible(false);
    Kontakte::Kontaktdaten_in_Listbox_anzeigen();
}

void Window1::Button14_Pressed() {
    if (Kontakte::Kontaktsuche) return;
    const int r = geloeschterKontakt();
    if (r < 0) return;
    if (Kontakte::Kontakt.size() == 2) {
        // The last contact: the file goes with it (or is emptied where the folder keeps it), as when
        // the program starts without one.
        if (!Kontakte::Kontaktdatei_loeschen_melden()) return;
        Kontakte::Kontakt = {QString()};
        myListBox1->Clear();
        felderLeeren();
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
    felderLeeren();
    TextField6->setFocus();
    myMapView1->setVisible(false);
}

void Window1::Button11_MouseEnter() {
    App::instance()->showTipAtMouse(QStringLiteral("Löscht alle Eingabefelder"));
}

void Window1::Button11_MouseExit() {
    App::instance()->hideTip();
}

void Window1::Button12_MouseEnter() {
    App::instance()->showTipAtMouse(QStringLiteral("Fügt den Datensatz hinzu"));
}

void Window1::Button12_MouseExit() {
    App::instance()->hideTip();
}

void Window1::Button13_MouseEnter() {
    App::instance()->showTipAtMouse(QStringLiteral("Speichert den geänderten Datensatz"));
}

void Window1::Button13_MouseExit() {
    App::instance()->hideTip();
}

void Window1::Button14_MouseEnter() {
    App::instance()->showTipAtMouse(QStringLiteral("Löscht den aktuellen Datensatz"));
}

void Window1::Button14_MouseExit() {
    App::instance()->hideTip();
}
