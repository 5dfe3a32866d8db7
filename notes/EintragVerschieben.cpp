/*
 * Builds a fixed-size modal dialog that offers the target categories in a popup menu and leaves
 * the chosen one in Globale_Werte::eingabe. The constructor clears eingabe, lays out the labels,
 * buttons and menu, fills the menu through Event_Opening and centres the dialog. OK copies the
 * menu's selected text and accepts. Abbrechen goes through the overridden reject, which clears
 * eingabe again, so leaving by any path but OK leaves it empty.
 */
#include "notes/EintragVerschieben.h"

#include "notes/Karteikasten.h"
#include "notes/NamensDialog.h"
#include "platform/Control.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "util/Globale_Werte.h"

using namespace platform;

EintragVerschieben::EintragVerschieben(QWidget* parent)
    : platform::Dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // Cleared before anything else, so a value left by an earlier dialog is never read as this
    // dialog's choice.
    Globale_Werte::eingabe.clear();
    setObjectName(QStringLiteral("EintragVerschieben"));
    setWindowTitle(QStringLiteral("Eintrag in Kategorie verschieben"));
    setFixedSize(397, 310);
    setModal(true);

    Label1 = control<Label>(this, {"Label1", 30, 27, 89, 20, {}, "Eintrag"}, labelLook());
    Label1->setTextInteractionFlags(Qt::NoTextInteraction);

    const Row knoepfe[] = {
        {"Button1", 39, 247, 80, 26, {}, "OK"},
        {"Button2", 245, 247, 101, 26, {}, "Abbrechen"},
    };
    assign({&Button1, &Button2}, controls<PushButton>(this, knoepfe));
    connect(Button1, &QPushButton::clicked, this, &EintragVerschieben::Button1_Pressed);
    connect(Button2, &QPushButton::clicked, this, &EintragVerschieben::Button2_Pressed);

    // In the system font, as the layout leaves it.
    Label2 = control<Label>(this, {"Label2", 30, 79, 347, 20, {}, "verschieben nach"},
                            {.font = std::nullopt, .text = rgb(0x000000), .alignment = Qt::AlignCenter});
    Label2->setTextInteractionFlags(Qt::NoTextInteraction);

    PopupMenu1 = control<PopupMenu>(this, {"PopupMenu1", 39, 163, 307, 28}, plainLook());

    // Run from the constructor, so the menu is filled before the dialog is centred.
    Event_Opening();
    zentrieren(this);
}

void EintragVerschieben::Event_Opening() {
    // In the folders' own order, as the platform lists them; the user has to pick one.
    const QStringList ziele = Karteikasten::Zielkategorien(Karteikasten::aktuelleKategorie);
    // Without target categories the menu keeps the rows it had. With some, the old rows are
    // removed first, so a repeated call does not list a category twice.
    if (ziele.isEmpty()) return;
    PopupMenu1->removeAllRows();
    PopupMenu1->addRows(ziele);
    PopupMenu1->setSelectedRow(-1);
}

void EintragVerschieben::Button1_Pressed() {
    Globale_Werte::eingabe = PopupMenu1->selectedText();
    accept();
}

void EintragVerschieben::Button2_Pressed() {
    reject();
}

// Escape also ends up here, not only Abbrechen, so eingabe is emptied on every cancel.
void EintragVerschieben::reject() {
    Globale_Werte::eingabe.clear();
    QDialog::reject();
}
