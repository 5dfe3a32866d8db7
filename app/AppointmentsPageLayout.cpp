// Layout of the appointments page (content page 3 and tool-bar page 3) and its two timers.
// Positions are window coordinates; platform::control turns them into the parent's.
#include "app/Window1.h"
#include "appointments/myTextPrinter.h"
#include "calendar/Kalender.h"
#include "platform/Control.h"

#include <QTime>

using namespace platform;

namespace {
void legendenfarbe(Rectangle* kasten, unsigned int fuellung) {
    kasten->setBorderColor(rgb(0x000000));
    kasten->setFillColor(rgb(fuellung));
    kasten->setBorderThickness(1);
    kasten->setCornerSize(0);
}
} // namespace

void Window1::createAppointmentsPage() {
    QWidget* seite = contentPage(AppointmentsPage);

    Kalender1 = control<Kalender>(seite, {"Kalender1", 1044, 84, 300, 310, Top | Right}, plainLook());
    Kalender1->tmj.clear();
    Kalender1->setFocusPolicy(Qt::NoFocus); // its own controls take the focus

    Label4 = control<Label>(seite, {"Label4", 20, 84, 82, 20, Left | Top, "Untitled"}, labelLook());

    PopupMenu2 = control<PopupMenu>(seite, {"PopupMenu2", 110, 81, 84, 28, Left | Top});
    QStringList zeiten;
    for (int i = 0; i < 80; ++i)
        zeiten.append(QTime(4, 0).addSecs(i * 15 * 60).toString(QStringLiteral("HH:mm")));
    PopupMenu2->addRows(zeiten);
    PopupMenu2->setSelectedRow(0);

    TextField3 = control<TextField>(seite, {"TextField3", 20, 121, 915, 27, Left | Top}, inputLook());
    Separator2 =
        control<Separator>(seite, {"Separator2", 20, 150, 1012, 20, Left | Top | Right}, plainLook());

    ListBox2 = control<ListBox>(seite, {"ListBox2", 20, 173, 1012, 401, Left | Top | Right | Bottom});
    ListBox2->setColumnWidths(QString());
    ListBox2->setHeading({QStringLiteral("      Datum     Zeit    Notiz")});
    ListBox2->setSortDirection(0, 0);
    ListBox2->setDefaultRowHeight(30);
    ListBox2->setGridLines(3);
    ListBox2->setMultipleSelection(false);

    // The legend under the list; Rectangle3 comes last, over the end of Label6.
    const Row kaesten[] = {
        {"Rectangle1", 20, 598, 20, 20, Left | Bottom},
        {"Rectangle2", 192, 598, 20, 20, Left | Bottom},
    };
    assign({&Rectangle1, &Rectangle2}, controls<Rectangle>(seite, kaesten, plainLook()));
    const Row legende[] = {
        {"Label5", 48, 600, 100, 20, Left | Bottom, "Alte Termine"},
        {"Label6", 222, 600, 103, 20, Left | Bottom, "Heute"},
        {"Label7", 337, 600, 122, 20, Left | Bottom, "Offene Termine"},
    };
    assign({&Label5, &Label6, &Label7}, controls<Label>(seite, legende, labelLook()));
    Rectangle3 = control<Rectangle>(seite, {"Rectangle3", 310, 598, 20, 20, Left | Bottom}, plainLook());
    legendenfarbe(Rectangle1, 0x50E1FF);
    legendenfarbe(Rectangle2, 0xFFFFFF);
    legendenfarbe(Rectangle3, 0xFFFF80);

    GroupBox1 = control<GroupBox>(
        seite, {"GroupBox1", 1044, 419, 293, 210, Right | Bottom, " Zeitpunkt - Erinnerung "},
        textLook(14, true));

    // The system font at its default size, not the group box's italic Monospace.
    Look zeitfeld = inputLook();
    zeitfeld.font = systemFont();
    TextField4 = control<TextField>(GroupBox1, {"TextField4", 1185, 466, 80, 27, Left | Top}, zeitfeld);
    TextField4->setInputMask(QStringLiteral("99:99")); // "9": digits only ("#" would take + and -)

    SegmentedButton1 =
        control<SegmentedButton>(GroupBox1, {"SegmentedButton1", 1064, 529, 173, 24, Left | Top});
    SegmentedButton1->setFocusPolicy(Qt::NoFocus);
    for (const char* minuten : {"3", "5", "10", "15", "20", "30"})
        SegmentedButton1->addSegment(QString::fromLatin1(minuten), 24);
    SegmentedButton1->fitToWidth();
    SegmentedButton1->setSelectedSegment(-1);

    const Row startStopp[] = {
        {"Button8", 1064, 574, 80, 35, Left | Top, "Start"},
        {"Button9", 1237, 574, 80, 35, Left | Top, "Stopp"},
    };
    assign({&Button8, &Button9}, controls<PushButton>(GroupBox1, startStopp));

    ProgressWheel1 =
        control<ProgressWheel>(GroupBox1, {"ProgressWheel1", 1183, 582, 15, 23, Left | Top}, plainLook());
    ProgressWheel1->setVisible(false);

    const Row gruppenbeschriftung[] = {
        {"Label9", 1064, 470, 123, 20, Left | Top, "zu dieser Zeit"},
        {"Label8", 1249, 529, 59, 20, Right | Bottom, "Minuten"},
    };
    assign({&Label9, &Label8}, controls<Label>(GroupBox1, gruppenbeschriftung, labelLook()));

    // ---- tool bar
    QWidget* leiste = toolbarPage(AppointmentsPage);

    // Its print dialog and the engine's menus show the system font, as everywhere outside the pages.
    myTextPrinter1 =
        control<myTextPrinter>(leiste, {"myTextPrinter1", 20, 16, 50, 35, Left | Top}, systemLook());
    myTextPrinter1->setFocusPolicy(Qt::TabFocus);

    Label3 = control<Label>(leiste, {"Label3", 310, 20, 65, 20, Left | Top, "Anzeige"}, labelLook());

    PopupMenu3 = control<PopupMenu>(leiste, {"PopupMenu3", 378, 16, 135, 28, Left | Top});
    PopupMenu3->addRows({QStringLiteral("Alle"), QStringLiteral("Heute"), QStringLiteral("Morgen"),
                         QStringLiteral("Diese Woche"), QStringLiteral("Nächste Woche")});
    PopupMenu3->setSelectedRow(0);

    const Row knoepfe[] = {
        {"Button5", 900, 14, 106, 35, Top | Right, "Hinzufügen"},
        {"Button6", 1018, 14, 80, 35, Top | Right, "Löschen"},
        {"Button7", 1110, 14, 234, 35, Top | Right, "Alle alten Termine löschen"},
    };
    assign({&Button5, &Button6, &Button7}, controls<PushButton>(leiste, knoepfe));
    Button6->setToolTip(QStringLiteral("Löschen nur möglich, wenn alle Termine angezeigt werden"));

    // ---- timers of the window
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(false);
    Timer1->setInterval(100);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->start(); // watches TextField4 from the start; the handlers let it sleep while nothing can fire
    // A time that waits is watched on the wall clock, which a QTimer ignores after a step or a suspend.
    Timer1Wecker = new platform::WallClockTimer(this);
    Timer1Wecker->setObjectName(QStringLiteral("Timer1Wecker"));

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
}
