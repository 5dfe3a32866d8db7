/*
 * Builds and runs the shared name dialog that asks for one category or entry name. The constructor
 * empties Globale_Werte::eingabe, creates the four controls in the order the kind chooses, then
 * centres the window. OK strips NUL characters from the typed text and checks it with
 * Namenspruefung::Pruefen against the current category. Only a Gut finding writes the name to
 * eingabe and accepts; every other finding clears the field and keeps the dialog open. Return in
 * the field presses OK or Abbrechen, and every reject empties eingabe again.
 */
#include "notes/NamensDialog.h"

#include "notes/Karteikasten.h"
#include "platform/Control.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/Seams.h"
#include "platform/TextField.h"
#include "util/Globale_Werte.h"

#include <QGuiApplication>
#include <QScreen>

using namespace platform;
using Namenspruefung::Art;
using Namenspruefung::Befund;

// Moves the frame's top-left corner so its centre lands on the centre of the primary screen's
// available area; with no primary screen the dialog stays where it is.
void zentrieren(QWidget* dialog) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog->move(frame.topLeft());
    }
}

NamensDialog::NamensDialog(Art art, const QString& titel, QWidget* parent)
    : platform::Dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_art(art) {
    // A name left over from an earlier dialog can then never pass for this one's result.
    Globale_Werte::eingabe.clear();
    setWindowTitle(titel);
    setFixedSize(494, 176);
    setModal(true);

    // The creation order is the focus order: "Kategorie hinzufügen" has its field after the buttons.
    if (art == Art::KategorieHinzufuegen) {
        createButton1();
        createButton2(373);
        createTextField1();
        createLabel1();
    } else {
        createLabel1();
        createTextField1();
        createButton1();
        createButton2(372);
    }
    zentrieren(this);
}

void NamensDialog::createLabel1() {
    Label1 = control<Label>(this, {"Label1", 20, 38, 36, 20, {}, "Name"}, labelLook());
    Label1->setTextInteractionFlags(Qt::NoTextInteraction);
}

void NamensDialog::createTextField1() {
    TextField1 = control<TextField>(this, {"TextField1", 61, 30, 413, 35}, inputLook());
    // The field's handler passes on whatever TextField1_KeyDown answers, which is always false.
    TextField1->onKeyDown = [this](const QString& key) { return TextField1_KeyDown(key); };
}

void NamensDialog::createButton1() {
    Button1 = control<PushButton>(this, {"Button1", 61, 121, 80, 26, {}, "OK"});
    connect(Button1, &QPushButton::clicked, this, &NamensDialog::Button1_Pressed);
}

void NamensDialog::createButton2(int left) {
    Button2 = control<PushButton>(this, {"Button2", left, 121, 101, 26, {}, "Abbrechen"});
    connect(Button2, &QPushButton::clicked, this, &NamensDialog::Button2_Pressed);
}

void NamensDialog::Button1_Pressed() {
    // Untrimmed: blanks at either end belong to the name. A NUL from a paste is no part of it, and
    // would cut the name short on its way to the file system.
    const QString name = QString(TextField1->text()).remove(QChar(0));
    // For entry kinds the taken test looks inside aktuelleKategorie; for category kinds that
    // argument plays no part.
    const Namenspruefung::Ergebnis e = Namenspruefung::Pruefen(m_art, name, Karteikasten::aktuelleKategorie);
    switch (e.befund) {
    // A name of blanks only: no message, the field is emptied and takes the focus for a new try.
    case Befund::Leer:
        TextField1->clear();
        TextField1->setFocus();
        return;
    // The name is in use: the message is shown and the field emptied, but the focus is not moved.
    case Befund::Vergeben:
        seams::message(e.meldung);
        TextField1->clear();
        return;
    // Only the add-category dialog gives the field its focus back after this message.
    case Befund::Ungueltig:
        seams::message(e.meldung);
        TextField1->clear();
        if (m_art == Art::KategorieHinzufuegen) TextField1->setFocus();
        return;
    case Befund::Gut:
        // This is the only place the dialog writes a name to eingabe, right before closing as
        // accepted.
        Globale_Werte::eingabe = name;
        accept();
        return;
    }
}

void NamensDialog::Button2_Pressed() {
    reject();
}

void NamensDialog::reject() {
    Globale_Werte::eingabe.clear();
    QDialog::reject();
}

// Return with "  " in the field clicks OK, because the text is not empty, and Pruefen then answers
// Leer; only a truly empty field clicks Abbrechen.
bool NamensDialog::TextField1_KeyDown(const QString& key) {
    if (platform::TextField::isReturnKey(key)) {
        if (!TextField1->text().isEmpty())
            Button1->click();
        else
            Button2->click();
    }
    return false;
}
