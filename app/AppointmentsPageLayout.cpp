// Layout of the appointments page (content page 3 and tool-bar page 3) and its two timers.
// Positions are window coordinates; placeAnchored() turns them into the parent's.
#include "app/Window1.h"
#include "appointments/myTextPrinter.h"
#include "calendar/Kalender.h"
#include "platform/Anchor.h"
#include "platform/Style.h"

#include <QFontDatabase>
#include <QTime>

using namespace platform;

namespace {
template <typename T> T* erzeuge(QWidget* parent, const char* name) {
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

Label* beschriftung(QWidget* parent, const char* name, const QString& text) {
    auto* l = erzeuge<Label>(parent, name);
    setTextColor(l, rgb(0x000000));
    l->setFont(monoFont(14));
    l->setText(text);
    return l;
}

Rectangle* legendenkasten(QWidget* parent, const char* name, unsigned int fuellung) {
    auto* r = erzeuge<Rectangle>(parent, name);
    r->setBorderColor(rgb(0x000000));
    r->setFillColor(rgb(fuellung));
    r->setBorderThickness(1);
    r->setCornerSize(0);
    return r;
}

void eingabefeld(TextField* f) {
    setBackgroundColor(f, rgb(0xFFFFFF));
    setTextColor(f, rgb(0x000000));
}
} // namespace

void Window1::createAppointmentsPage() {
    QWidget* seite = contentPage(AppointmentsPage);

    Kalender1 = erzeuge<Kalender>(seite, "Kalender1");
    Kalender1->tmj.clear();
    Kalender1->setFocusPolicy(Qt::NoFocus); // its own controls take the focus
    placeAnchored(Kalender1, 1044, 84, 300, 310, Top | Right);

    Label4 = beschriftung(seite, "Label4", QStringLiteral("Untitled"));
    placeAnchored(Label4, 20, 84, 82, 20, Left | Top);

    PopupMenu2 = erzeuge<PopupMenu>(seite, "PopupMenu2");
    PopupMenu2->setFont(monoFont(14));
    placeAnchored(PopupMenu2, 110, 81, 84, 28, Left | Top);
    QStringList zeiten;
    for (int i = 0; i < 80; ++i)
        zeiten.append(QTime(4, 0).addSecs(i * 15 * 60).toString(QStringLiteral("HH:mm")));
    PopupMenu2->addRows(zeiten);
    PopupMenu2->setSelectedRow(0);

    TextField3 = erzeuge<TextField>(seite, "TextField3");
    eingabefeld(TextField3);
    TextField3->setFont(monoFont(14));
    placeAnchored(TextField3, 20, 121, 915, 27, Left | Top);

    Separator2 = erzeuge<Separator>(seite, "Separator2");
    placeAnchored(Separator2, 20, 150, 1012, 20, Left | Top | Right);

    ListBox2 = erzeuge<ListBox>(seite, "ListBox2");
    ListBox2->setFont(monoFont(14));
    placeAnchored(ListBox2, 20, 173, 1012, 401, Left | Top | Right | Bottom);
    ListBox2->setColumnWidths(QString());
    ListBox2->setHeading({QStringLiteral("      Datum     Zeit    Notiz")});
    ListBox2->setSortDirection(0, 0);
    ListBox2->setDefaultRowHeight(30);
    ListBox2->setGridLines(3);
    ListBox2->setMultipleSelection(false);

    Rectangle1 = legendenkasten(seite, "Rectangle1", 0x50E1FF);
    placeAnchored(Rectangle1, 20, 598, 20, 20, Left | Bottom);
    Rectangle2 = legendenkasten(seite, "Rectangle2", 0xFFFFFF);
    placeAnchored(Rectangle2, 192, 598, 20, 20, Left | Bottom);
    Label5 = beschriftung(seite, "Label5", QStringLiteral("Alte Termine"));
    placeAnchored(Label5, 48, 600, 100, 20, Left | Bottom);
    Label6 = beschriftung(seite, "Label6", QStringLiteral("Heute"));
    placeAnchored(Label6, 222, 600, 103, 20, Left | Bottom);
    Label7 = beschriftung(seite, "Label7", QStringLiteral("Offene Termine"));
    placeAnchored(Label7, 337, 600, 122, 20, Left | Bottom);
    Rectangle3 = legendenkasten(seite, "Rectangle3", 0xFFFF80);
    placeAnchored(Rectangle3, 310, 598, 20, 20, Left | Bottom);

    GroupBox1 = erzeuge<GroupBox>(seite, "GroupBox1");
    GroupBox1->setFont(monoFont(14, true));
    GroupBox1->setTitle(QStringLiteral(" Zeitpunkt - Erinnerung "));
    placeAnchored(GroupBox1, 1044, 419, 293, 210, Right | Bottom);

    TextField4 = erzeuge<TextField>(GroupBox1, "TextField4");
    eingabefeld(TextField4);
    // The system font at its default size, every property its own: a font that leaves one unset
    // takes it from the group box, which is italic Monospace.
    QFont systemschrift = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    systemschrift.setResolveMask(QFont::AllPropertiesResolved);
    TextField4->setFont(systemschrift);
    placeAnchored(TextField4, 1185, 466, 80, 27, Left | Top);
    TextField4->setInputMask(QStringLiteral("99:99")); // "9": digits only ("#" would take + and -)

    SegmentedButton1 = erzeuge<SegmentedButton>(GroupBox1, "SegmentedButton1");
    SegmentedButton1->setFont(monoFont(14));
    placeAnchored(SegmentedButton1, 1064, 529, 173, 24, Left | Top);
    SegmentedButton1->setFocusPolicy(Qt::NoFocus);
    for (const char* minuten : {"3", "5", "10", "15", "20", "30"})
        SegmentedButton1->addSegment(QString::fromLatin1(minuten), 24);
    SegmentedButton1->fitToWidth();
    SegmentedButton1->setSelectedSegment(-1);

    Button8 = erzeuge<PushButton>(GroupBox1, "Button8");
    Button8->setFont(monoFont(14));
    placeAnchored(Button8, 1064, 574, 80, 35, Left | Top);
    Button8->setCaption(QStringLiteral("Start"));

    Button9 = erzeuge<PushButton>(GroupBox1, "Button9");
    Button9->setFont(monoFont(14));
    placeAnchored(Button9, 1237, 574, 80, 35, Left | Top);
    Button9->setCaption(QStringLiteral("Stopp"));

    ProgressWheel1 = erzeuge<ProgressWheel>(GroupBox1, "ProgressWheel1");
    placeAnchored(ProgressWheel1, 1183, 582, 15, 23, Left | Top);
    ProgressWheel1->setVisible(false);

    Label9 = beschriftung(GroupBox1, "Label9", QStringLiteral("zu dieser Zeit"));
    placeAnchored(Label9, 1064, 470, 123, 20, Left | Top);
    Label8 = beschriftung(GroupBox1, "Label8", QStringLiteral("Minuten"));
    placeAnchored(Label8, 1249, 529, 59, 20, Right | Bottom);

    // ---- tool bar
    QWidget* leiste = toolbarPage(AppointmentsPage);

    myTextPrinter1 = erzeuge<myTextPrinter>(leiste, "myTextPrinter1");
    placeAnchored(myTextPrinter1, 20, 16, 50, 35, Left | Top);
    myTextPrinter1->setFocusPolicy(Qt::TabFocus);

    Label3 = beschriftung(leiste, "Label3", QStringLiteral("Anzeige"));
    placeAnchored(Label3, 310, 20, 65, 20, Left | Top);

    PopupMenu3 = erzeuge<PopupMenu>(leiste, "PopupMenu3");
    PopupMenu3->setFont(monoFont(14));
    placeAnchored(PopupMenu3, 378, 16, 135, 28, Left | Top);
    PopupMenu3->addRows({QStringLiteral("Alle"), QStringLiteral("Heute"), QStringLiteral("Morgen"),
                         QStringLiteral("Diese Woche"), QStringLiteral("Nächste Woche")});
    PopupMenu3->setSelectedRow(0);

    Button5 = erzeuge<PushButton>(leiste, "Button5");
    Button5->setFont(monoFont(14));
    placeAnchored(Button5, 900, 14, 106, 35, Top | Right);
    Button5->setCaption(QStringLiteral("Hinzufügen"));

    Button6 = erzeuge<PushButton>(leiste, "Button6");
    Button6->setFont(monoFont(14));
    placeAnchored(Button6, 1018, 14, 80, 35, Top | Right);
    Button6->setCaption(QStringLiteral("Löschen"));
    Button6->setToolTip(QStringLiteral("Löschen nur möglich, wenn alle Termine angezeigt werden"));

    Button7 = erzeuge<PushButton>(leiste, "Button7");
    Button7->setFont(monoFont(14));
    placeAnchored(Button7, 1110, 14, 234, 35, Top | Right);
    Button7->setCaption(QStringLiteral("Alle alten Termine löschen"));

    // ---- timers of the window
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(false);
    Timer1->setInterval(100);
    // It sleeps up to a minute boundary: a coarse timer could be seconds late there.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->start(); // watches TextField4 from the start; the handlers let it sleep while nothing can fire

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
}
