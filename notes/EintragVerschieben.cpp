#include "notes/EintragVerschieben.h"

#include "notes/Karteikasten.h"
#include "notes/NamensDialog.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/Style.h"
#include "util/Globale_Werte.h"

#include "platform/Label.h"

EintragVerschieben::EintragVerschieben(QWidget* parent)
    : platform::Dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    Globale_Werte::eingabe.clear();
    setObjectName(QStringLiteral("EintragVerschieben"));
    setWindowTitle(QStringLiteral("Eintrag in Kategorie verschieben"));
    setFixedSize(397, 310);
    setModal(true);

    Label1 = new platform::Label(QStringLiteral("Eintrag"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    platform::setTextColor(Label1, platform::rgb(0x000000));
    Label1->setFont(platform::monoFont(14));
    Label1->setGeometry(30, 27, 89, 20);
    Label1->setTextInteractionFlags(Qt::NoTextInteraction);

    Button1 = new platform::PushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(platform::monoFont(14));
    Button1->setGeometry(39, 247, 80, 26);
    connect(Button1, &QPushButton::clicked, this, &EintragVerschieben::Button1_Pressed);

    Button2 = new platform::PushButton(QStringLiteral("Abbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setFont(platform::monoFont(14));
    Button2->setGeometry(245, 247, 101, 26);
    connect(Button2, &QPushButton::clicked, this, &EintragVerschieben::Button2_Pressed);

    Label2 = new platform::Label(QStringLiteral("verschieben nach"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    platform::setTextColor(Label2, platform::rgb(0x000000));
    Label2->setGeometry(30, 79, 347, 20);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setTextInteractionFlags(Qt::NoTextInteraction);

    PopupMenu1 = new platform::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setGeometry(39, 163, 307, 28);

    Event_Opening();
    zentrieren(this);
}

void EintragVerschieben::Event_Opening() {
    // In the folders' own order, as the platform lists them; the user has to pick one.
    const QStringList ziele = Karteikasten::Zielkategorien(Karteikasten::aktuelleKategorie);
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

void EintragVerschieben::reject() {
    Globale_Werte::eingabe.clear();
    QDialog::reject();
}
