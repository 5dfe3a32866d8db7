#include "notes/NamensDialog.h"

#include "notes/Karteikasten.h"
#include "platform/PushButton.h"
#include "platform/Seams.h"
#include "platform/Style.h"
#include "platform/TextField.h"
#include "util/Globale_Werte.h"

#include "platform/Label.h"
#include <QGuiApplication>
#include <QScreen>

using Namenspruefung::Art;
using Namenspruefung::Befund;

void zentrieren(QWidget* dialog) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog->move(frame.topLeft());
    }
}

NamensDialog::NamensDialog(Art art, const QString& titel, QWidget* parent)
    : platform::Dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_art(art) {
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
    Label1 = new platform::Label(QStringLiteral("Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    platform::setTextColor(Label1, platform::rgb(0x000000));
    Label1->setFont(platform::monoFont(14));
    Label1->setGeometry(20, 38, 36, 20);
    Label1->setTextInteractionFlags(Qt::NoTextInteraction);
}

void NamensDialog::createTextField1() {
    TextField1 = new platform::TextField(this);
    TextField1->setObjectName(QStringLiteral("TextField1"));
    platform::setBackgroundColor(TextField1, platform::rgb(0xFFFFFF));
    platform::setTextColor(TextField1, platform::rgb(0x000000));
    TextField1->setFont(platform::monoFont(14));
    TextField1->setGeometry(61, 30, 413, 35);
    TextField1->onKeyDown = [this](const QString& key) { return TextField1_KeyDown(key); };
}

void NamensDialog::createButton1() {
    Button1 = new platform::PushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(platform::monoFont(14));
    Button1->setGeometry(61, 121, 80, 26);
    connect(Button1, &QPushButton::clicked, this, &NamensDialog::Button1_Pressed);
}

void NamensDialog::createButton2(int left) {
    Button2 = new platform::PushButton(QStringLiteral("Abbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setFont(platform::monoFont(14));
    Button2->setGeometry(left, 121, 101, 26);
    connect(Button2, &QPushButton::clicked, this, &NamensDialog::Button2_Pressed);
}

void NamensDialog::Button1_Pressed() {
    const QString name = TextField1->text(); // untrimmed: blanks at either end belong to the name
    const Namenspruefung::Ergebnis e = Namenspruefung::Pruefen(m_art, name, Karteikasten::aktuelleKategorie);
    switch (e.befund) {
    case Befund::Leer:
        TextField1->clear();
        TextField1->setFocus();
        return;
    case Befund::Vergeben:
        seams::message(e.meldung);
        TextField1->clear();
        return;
    case Befund::Ungueltig:
        seams::message(e.meldung);
        TextField1->clear();
        if (m_art == Art::KategorieHinzufuegen) TextField1->setFocus();
        return;
    case Befund::Gut:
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

bool NamensDialog::TextField1_KeyDown(const QString& key) {
    if (platform::TextField::isReturnKey(key)) {
        if (!TextField1->text().isEmpty())
            Button1->click();
        else
            Button2->click();
    }
    return false;
}
