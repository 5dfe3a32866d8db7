/*
 * Shows the one modal reminder window and ends the reminders when its button is pressed. zeigen
 * hands back the window offen() finds visible, or else creates one, records it in the static
 * QPointer, centres it on the primary screen and shows it without waiting. Closing deletes the
 * window later (WA_DeleteOnClose), and the pointer then clears itself. Button1_Pressed stops the
 * main window's three timers and clears TextField4 before it closes the window.
 */
#include "appointments/ZeitpunktFenster.h"

#include "app/Window1.h"
#include "platform/Control.h"
#include "platform/Label.h"
#include "platform/PushButton.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

QPointer<ZeitpunktFenster> ZeitpunktFenster::s_instanz;

ZeitpunktFenster* ZeitpunktFenster::offen() {
    // A closed window waits for its deferred delete; it no longer counts as open.
    return s_instanz && s_instanz->isVisible() ? s_instanz.data() : nullptr;
}

ZeitpunktFenster* ZeitpunktFenster::zeigen(QWidget* parent) {
    // A second call while the window is visible only returns it, so repeated timer ticks never
    // stack windows.
    if (ZeitpunktFenster* w = offen()) return w;
    auto* w = new ZeitpunktFenster(parent);
    s_instanz = w;
    // With no primary screen, the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        w->move(screen->availableGeometry().center() - w->rect().center());
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

ZeitpunktFenster::ZeitpunktFenster(QWidget* parent)
    : QWidget(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("ZeitpunktFenster"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Wichtige Mitteilung"));
    setFixedSize(600, 284);
    CreateControls();
}

void ZeitpunktFenster::CreateControls() {
    using namespace platform;

    QFont titel = monoFont(24);
    titel.setBold(true);
    Label1 = control<Label>(this, {"Label1", 20, 59, 553, 53, {}, "Z e i t p u n k t - E r i n n e r u n g"},
                            {.font = titel, .text = rgb(0xFF0000)});
    Button1 = control<PushButton>(this, {"Button1", 440, 193, 97, 35, {}, "Schließen"});

    connect(Button1, &QPushButton::clicked, this, &ZeitpunktFenster::Button1_Pressed);
}

void ZeitpunktFenster::Button1_Pressed() {
    // Whichever reminder opened the window, "Schließen" ends both.
    Window1* w = Window1::instance();
    w->Timer1->stop();
    w->Timer1Wecker->stop();
    w->TextField4->clear();
    w->Timer2->stop();
    close();
}
