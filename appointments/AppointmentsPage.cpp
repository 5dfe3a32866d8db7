// The appointments page's handlers: the list's check boxes and colours, the view filter, adding and
// deleting, and the two reminders.
#include "app/App.h"
#include "app/Window1.h"
#include "appointments/Terminkalender.h"
#include "appointments/ZeitpunktFenster.h"
#include "calendar/Kalender.h"
#include "platform/Seams.h"
#include "platform/Style.h"
#include "util/privat.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

using namespace Terminkalender;

namespace {
const QString kVergangenheit = QStringLiteral("Der Termin liegt in der Vergangenheit");
const QString kErinnerungLaeuft =
    QStringLiteral("Eine Zeitpunkt-Erinnerung läuft noch. Diese muss vorher abgebrochen werden.");
const QString kKeineUhrzeit = QStringLiteral("Bitte eine Uhrzeit zwischen 00:00 und 23:59 eingeben");
const QString kLoeschenTipp = QStringLiteral("Löschen nur möglich, wenn alle Termine angezeigt werden");

// Writes the changed lines; on failure the lines go back to what the file still holds and the user is told.
bool speichernOderZuruecknehmen(const QStringList& vorher) {
    const privat::Dateischritt schritt = Termine_speichern();
    if (schritt.ok) return true;
    Termine = vorher;
    seams::message(MeldungNichtGespeichert(schritt.grund));
    return false;
}

// Timer1 runs as long as the time-of-day reminder is armed, but ticks only while it is due, so an idle
// program sleeps instead of waking ten times a second. A time that waits is left to the wall-clock
// alarm, which wakes Timer1 when the clock reaches that minute, whether it got there by running, by a
// step or across a suspend.
void Timer1Stellen() {
    Window1* w = Window1::instance();
    const QDateTime jetzt = seams::now();
    const QString ziel = w->TextField4->text();
    if (ErinnerungFaellig(ziel, jetzt.time())) {
        w->Timer1Wecker->stop();
        w->Timer1->start(ErinnerungTakt);
        return;
    }
    w->Timer1->start(ErinnerungSchlaf);
    // An invalid moment (nothing can be due) leaves the alarm off.
    w->Timer1Wecker->start(seams::systemTimeOf(ErinnerungWeckzeit(ziel, jetzt)));
}

// A time no clock shows never fires: the time-of-day reminder stops, and the wheel with it unless the
// minutes reminder still runs.
void zeitErinnerungAnhalten() {
    Window1* w = Window1::instance();
    w->Timer1->stop();
    w->Timer1Wecker->stop();
    if (!w->Timer2->isActive()) w->ProgressWheel1->hide();
}

// The time field was left holding a time that can't fire. Told once the click that took the focus is
// over, so that a message box can't take the release from the control the user pressed; by then
// "Stopp" may have emptied the field, or the user come back to it.
void keineUhrzeitMelden() {
    Window1* w = Window1::instance();
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(20, w, keineUhrzeitMelden);
        return;
    }
    const Zeitfeld inhalt = Zeitfeldinhalt(w->TextField4->text());
    if (w->TextField4->hasFocus() || inhalt == Zeitfeld::Leer || inhalt == Zeitfeld::Uhrzeit) return;
    seams::message(kKeineUhrzeit);
}

// Both delete commands: remove, write the whole file, show all appointments.
void entfernenUndZeigen(const QList<qsizetype>& weg) {
    if (weg.isEmpty()) return; // nothing to delete: the file is not rewritten
    const QStringList vorher = Termine;
    entfernen(Termine, weg);
    if (speichernOderZuruecknehmen(vorher)) AlleTermineAnzeigen();
}
} // namespace

// ---- wiring, after every control has its initial values

void Window1::attachAppointmentsHandlers() {
    connect(Kalender1, &Kalender::Click, this, &Window1::Kalender1_Click);
    TextField3->onKeyDown = [this](const QString& key) { return TextField3_KeyDown(key); };
    connect(ListBox2, &platform::ListBox::rowSelectionChanged, this, &Window1::ListBox2_SelectionChanged);
    ListBox2->onPaintCellBackground = [this](QPainter& g, int row, int column, const QSize& size) {
        return ListBox2_PaintCellBackground(g, row, column, size);
    };
    // The mouse-down handler toggles the boxes itself, on a press anywhere on the row.
    ListBox2->setCheckBoxesToggleByClick(false);
    ListBox2->onMouseDown = [this](int x, int y) { return ListBox2_MouseDown(x, y); };
    ListBox2->onOpening = [this] { ListBox2_Opening(); };
    TextField4->onKeyDown = [this](const QString& key) { return TextField4_KeyDown(key); };
    connect(TextField4, &platform::TextField::focusLost, this, &Window1::TextField4_FocusLost);
    connect(SegmentedButton1, &platform::SegmentedButton::pressed, this, &Window1::SegmentedButton1_Pressed);
    connect(Button8, &QPushButton::clicked, this, &Window1::Button8_Pressed);
    connect(Button9, &QPushButton::clicked, this, &Window1::Button9_Pressed);
    connect(PopupMenu3, &platform::PopupMenu::selectionChanged, this, &Window1::PopupMenu3_SelectionChanged);
    connect(Button5, &QPushButton::clicked, this, &Window1::Button5_Pressed);
    connect(Button6, &QPushButton::clicked, this, &Window1::Button6_Pressed);
    connect(Button6, &platform::PushButton::mouseEnter, this, &Window1::Button6_MouseEnter);
    connect(Button6, &platform::PushButton::mouseExit, this, &Window1::Button6_MouseExit);
    connect(Button7, &QPushButton::clicked, this, &Window1::Button7_Pressed);
    connect(Timer1, &QTimer::timeout, this, &Window1::Timer1_Action);
    // The alarm makes Timer1 tick now: when the waiting time is reached, and when the clock was set,
    // which may have brought the time or moved it.
    const auto wecken = [this] {
        if (Timer1->isActive()) Timer1->start(0);
    };
    connect(Timer1Wecker, &platform::WallClockTimer::timeout, this, wecken);
    connect(Timer1Wecker, &platform::WallClockTimer::clockSet, this, wecken);
    // A time typed while Timer1 runs is watched at once, whether or not "Start" was pressed; one that no
    // clock shows stops it. Nothing is said while the user types.
    connect(TextField4, &QLineEdit::textChanged, this, [this] {
        if (!Timer1->isActive()) return;
        if (Zeitfeldinhalt(TextField4->text()) == Zeitfeld::Unmoeglich)
            zeitErinnerungAnhalten();
        else
            Timer1Stellen();
    });
    if (Timer1->isActive()) Timer1Stellen();
    connect(Timer2, &QTimer::timeout, this, &Window1::Timer2_Action);
}

// ---- the list and the view filter

void Window1::ListBox2_Opening() {
    ListBox2->setColumnType(0, platform::ListBox::ColumnType::CheckBox);
}

void Window1::ListBox2_SelectionChanged() {
    // Appointments are marked by their check boxes only; no row stays selected.
    if (ListBox2->selectedRow() >= 0) ListBox2->setSelectedRow(-1);
}

bool Window1::ListBox2_MouseDown(int x, int y) {
    const int row = ListBox2->rowFromXY(x, y);
    if (row >= 0) ListBox2->setCellCheck(row, 0, !ListBox2->cellCheck(row, 0));
    return false;
}

bool Window1::ListBox2_PaintCellBackground(QPainter& g, int row, int /*column*/, const QSize& size) {
    if (!AlleTermineAngezeigt || row >= Termine.size() || row >= ListBox2->rowCount()) return false;
    const QString datum = ListBox2->cellText(row, 0).trimmed().left(10);
    QColor farbe;
    switch (Lage(datum, seams::now().date())) {
    case Zeitlage::Vergangen:
        farbe = platform::rgb(0x80FFFF);
        break;
    case Zeitlage::Heute:
        farbe = platform::rgb(0xFFFFFF);
        break;
    case Zeitlage::Zukunft:
        farbe = platform::rgb(0xFFFF80);
        break;
    }
    g.fillRect(QRect(QPoint(0, 0), size), farbe);
    return true;
}

void Window1::PopupMenu3_SelectionChanged(int row) {
    const Ansicht ansicht = AnsichtAusText(PopupMenu3->rowText(row));
    if (ansicht == Ansicht::Unbekannt) return;
    ListBox2->setColumnType(0, ansicht == Ansicht::Alle ? platform::ListBox::ColumnType::CheckBox
                                                        : platform::ListBox::ColumnType::Text);
    if (ansicht == Ansicht::Alle) {
        AlleTermineAnzeigen();
        Button6->setEnabled(true);
        Button7->setEnabled(true);
        return;
    }
    Button6->setEnabled(false);
    Button7->setEnabled(false);
    AlleTermineAngezeigt = false;
    TermineAnzeigen(Auswahl(Termine, ansicht, seams::now().date()));
}

// ---- adding and deleting

void Window1::Kalender1_Click() {
    Label4->setText(Kalender1->tmj);
}

bool Window1::TextField3_KeyDown(const QString& key) {
    return platform::TextField::clickOnReturn(key, Button5);
}

void Window1::Button5_Pressed() {
    const QString datum = Label4->text();
    const QString zeit = PopupMenu2->selectedText();
    const QString text = privat::Einzeilig(TextField3->text()); // a pasted break would split the line
    switch (PruefeNeuenTermin(datum, zeit, text, seams::now())) {
    case Pruefung::LeererText:
        return;
    case Pruefung::Vergangenheit:
        seams::message(kVergangenheit);
        Label4->setText(privat::aDatum2());
        PopupMenu2->setSelectedRow(-1);
        TextField3->clear();
        return;
    case Pruefung::Gut:
        break;
    }
    const QStringList vorher = Termine;
    Termine.append(NeueZeile(datum, zeit, text));
    Termine_sortieren();
    // A failed write keeps the inputs, so the typed text is not lost and can be added again.
    if (!speichernOderZuruecknehmen(vorher)) return;
    AlleTermineAnzeigen();
    Label4->setText(privat::aDatum2());
    PopupMenu2->setSelectedRow(0);
    TextField3->clear();
}

void Window1::Button6_Pressed() {
    QStringList zeilentexte;
    QList<bool> markiert;
    for (int r = 0; r < ListBox2->rowCount(); ++r) {
        zeilentexte.append(ListBox2->cellText(r, 0));
        markiert.append(ListBox2->cellCheck(r, 0));
    }
    const bool alleMitKaestchen =
        AlleTermineAngezeigt && ListBox2->columnType(0) == platform::ListBox::ColumnType::CheckBox;
    entfernenUndZeigen(MarkierteTermine(Termine, zeilentexte, markiert, alleMitKaestchen));
}

void Window1::Button6_MouseEnter() {
    App::instance()->showTipAtMouse(kLoeschenTipp);
}

void Window1::Button6_MouseExit() {
    App::instance()->hideTip();
}

void Window1::Button7_Pressed() {
    entfernenUndZeigen(VergangeneTermine(Termine, seams::now().date()));
}

// ---- reminders

void Window1::Button8_Pressed() {
    // The wheel is the only sign of an armed reminder: never for a time no clock reaches.
    if (!IstUhrzeit(TextField4->text())) {
        seams::message(kKeineUhrzeit);
        return;
    }
    Timer1->setSingleShot(false);
    Timer1Stellen();
    ProgressWheel1->show();
}

bool Window1::TextField4_KeyDown(const QString& key) {
    return platform::TextField::clickOnReturn(key, Button8);
}

void Window1::TextField4_FocusLost(Qt::FocusReason reason) {
    // A press on "Start" says it itself; Tab only moves there.
    if (QApplication::focusWidget() == Button8 && reason != Qt::TabFocusReason &&
        reason != Qt::BacktabFocusReason)
        return;
    QTimer::singleShot(0, this, keineUhrzeitMelden);
}

void Window1::Timer1_Action() {
    // One reminder window at a time; while it is open the ticks wait.
    if (!ZeitpunktFenster::offen() && ErinnerungFaellig(TextField4->text(), seams::now().time())) {
        ProgressWheel1->hide();
        ZeitpunktFenster::zeigen(this);
    }
    if (Timer1->isActive()) Timer1Stellen();
}

void Window1::SegmentedButton1_Pressed(int segment) {
    if (!TextField4->isEmptyInput()) {
        seams::message(kErinnerungLaeuft);
        return;
    }
    const qint64 minuten = MinutenFuerSegment(segment);
    if (minuten < 0) return;
    weckzeit = minuten;
    Timer2->setSingleShot(true);
    Timer2->setInterval(static_cast<int>(weckzeit * 60000));
    Timer2->start();
    ProgressWheel1->show();
}

void Window1::Timer2_Action() {
    ProgressWheel1->hide();
    Timer2->stop();
    SegmentedButton1->setSelectedSegment(-1);
    // When a reminder window is already open, this reminder is shown by it; never a second window.
    if (!ZeitpunktFenster::offen()) ZeitpunktFenster::zeigen(this);
}

void Window1::Button9_Pressed() {
    Timer1->stop();
    Timer1Wecker->stop();
    ProgressWheel1->hide();
    TextField4->clear();
    Timer2->stop();
}
