// Layout of the package page (content page 5 and tool-bar page 5).
#include "app/Window1.h"
#include "platform/Control.h"

using namespace platform;

void Window1::createPackagesPage() {
    QWidget* content = contentPage(PackagesPage);

    // This list is built with a column count of 2 in its constructor, so it is made here and then
    // named and placed by setUp().
    ListBox3 = setUp(new ListBox(content, 2), {"ListBox3", 20, 84, 1324, 481, Left | Top | Right | Bottom});
    ListBox3->setColumnWidths(QStringLiteral("40%,*"));
    ListBox3->setHeading({});
    ListBox3->setDefaultRowHeight(-1);
    ListBox3->setGridLines(3);
    ListBox3->setMultipleSelection(false);

    const Row suchfelder[] = {
        {"TextField15", 20, 590, 381, 27, Left | Bottom},
        {"TextField16", 551, 590, 381, 27, Left | Bottom},
    };
    // Controls are assigned in the order of the rows: TextField15 is the left search field and
    // TextField16 the right one.
    assign({&TextField15, &TextField16}, controls<TextField>(content, suchfelder, inputLook()));

    Button18 =
        control<PushButton>(content, {"Button18", 1012, 591, 160, 26, Left | Bottom, "Suche abbrechen"});

    QWidget::setTabOrder(ListBox3, TextField15);
    QWidget::setTabOrder(TextField15, TextField16);
    QWidget::setTabOrder(TextField16, Button18);

    QWidget* toolbar = toolbarPage(PackagesPage);

    const Row leiste[] = {
        {"Button16", 1264, 14, 80, 35, Top | Right, "Löschen"},
        {"Button17", 1121, 14, 131, 35, Top | Right, "Aktualisieren"},
    };
    // Button16 gets the first row ("Löschen") and Button17 the second, whatever their positions on
    // screen.
    assign({&Button16, &Button17}, controls<PushButton>(toolbar, leiste));
    Button16->setToolTip(
        QStringLiteral("zeigt das Script zum Löschen an und kopiert es in die Zwischenablage"));
    // Both are the window's cancel buttons, as the layout has them.
    Button16->setCancel(true);
    Button17->setCancel(true);

    // "Löschen" takes focus before "Aktualisieren", although it lies to the right of it.
    QWidget::setTabOrder(Button16, Button17);
}
