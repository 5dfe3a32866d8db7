// Handlers of the package page. The listing itself is Paketmanager's; these only react to the page.
#include "app/App.h"
#include "app/Window1.h"
#include "packages/Paketmanager.h"
#include "platform/Seams.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>

namespace {
// Both search fields search the names; an emptied field brings back the whole list, read anew.
void sucheNachFeld(platform::ListBox* liste, const QString& text) {
    // Both branches start from an empty list; for example, erasing "vim" to "" in either field
    // leads through the first branch to the full listing read anew by ZeigePakete.
    liste->removeAllRows();
    if (text.isEmpty())
        Paketmanager::ZeigePakete();
    else
        Paketmanager::PaketnamensucheAnzeigen(text);
}
} // namespace

// Opening the list reads the packages, and a text change in either search field refills ListBox3
// through sucheNachFeld. Button16, Button17 and the two fields also show a tip while the pointer
// is over them; Button18 only reacts to a press.
void Window1::attachPackagesHandlers() {
    ListBox3->onOpening = [this] { ListBox3_Opening(); };
    connect(TextField15, &platform::TextField::mouseEnter, this, &Window1::TextField15_MouseEnter);
    connect(TextField15, &platform::TextField::mouseExit, this, &Window1::TextField15_MouseExit);
    connect(TextField15, &QLineEdit::textChanged, this, &Window1::TextField15_TextChanged);
    connect(TextField16, &platform::TextField::mouseEnter, this, &Window1::TextField16_MouseEnter);
    connect(TextField16, &platform::TextField::mouseExit, this, &Window1::TextField16_MouseExit);
    connect(TextField16, &QLineEdit::textChanged, this, &Window1::TextField16_TextChanged);
    connect(Button18, &QPushButton::clicked, this, &Window1::Button18_Pressed);
    connect(Button16, &platform::PushButton::mouseEnter, this, &Window1::Button16_MouseEnter);
    connect(Button16, &platform::PushButton::mouseExit, this, &Window1::Button16_MouseExit);
    connect(Button16, &QPushButton::clicked, this, &Window1::Button16_Pressed);
    connect(Button17, &platform::PushButton::mouseEnter, this, &Window1::Button17_MouseEnter);
    connect(Button17, &platform::PushButton::mouseExit, this, &Window1::Button17_MouseExit);
    connect(Button17, &QPushButton::clicked, this, &Window1::Button17_Pressed);
}

void Window1::ListBox3_Opening() {
    Paketmanager::ZeigePakete();
}

void Window1::TextField15_TextChanged() {
    sucheNachFeld(ListBox3, TextField15->text());
}

void Window1::TextField16_TextChanged() {
    sucheNachFeld(ListBox3, TextField16->text());
}

// With both fields holding text, emptying them unblocked would run sucheNachFeld twice, each time
// reading the full list, before the reading below: three readings instead of one.
void Window1::Button18_Pressed() {
    // Emptying a field would read the list anew each time; one reading serves both.
    for (platform::TextField* feld : {TextField15, TextField16}) {
        // The blocker lives for one pass of the loop only, so once the button is done the fields'
        // textChanged signals reach sucheNachFeld again.
        const QSignalBlocker still(feld);
        feld->setText(QString());
    }
    Paketmanager::ZeigePakete();
}

void Window1::Button17_Pressed() {
    Paketmanager::ZeigePakete();
}

void Window1::Button16_Pressed() {
    // With no row selected the press does nothing: no message and no change to the clipboard.
    const QString name = ListBox3->selectedText();
    if (name.isEmpty()) return;
    // Only shown and copied: the user runs it in a terminal, never this program.
    const QString befehl = QStringLiteral("sudo apt-get --purge remove ") + name;
    // The same text goes to the message and to the clipboard; for a selected "vim" it is "sudo
    // apt-get --purge remove vim".
    seams::message(befehl);
    QGuiApplication::clipboard()->setText(befehl);
}

// Tips follow the pointer: each MouseEnter shows its text at the mouse, and each MouseExit hides
// it again through App's hideTip.
void Window1::TextField15_MouseEnter() {
    App::instance()->showTipAtMouse(QStringLiteral("Suche nach Paket"));
}

void Window1::TextField15_MouseExit() {
    App::instance()->hideTip();
}

void Window1::TextField16_MouseEnter() {
    App::instance()->showTipAtMouse(QStringLiteral("Suche nach Paketbeschreibung"));
}

void Window1::TextField16_MouseExit() {
    App::instance()->hideTip();
}

void Window1::Button16_MouseEnter() {
    App::instance()->showTipAtMouse(
        QStringLiteral("Zeigt das Script zum Löschen an und kopiert dieses in die Zwischenablage. Diesen "
                       "Befehl dann im Terminal einfügen und ausführen."));
}

void Window1::Button16_MouseExit() {
    App::instance()->hideTip();
}

void Window1::Button17_MouseEnter() {
    App::instance()->showTipAtMouse(QStringLiteral("Liest die Pakete neu ein."));
}

void Window1::Button17_MouseExit() {
    App::instance()->hideTip();
}
