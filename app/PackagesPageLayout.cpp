// Layout of the package page (content page 5 and tool-bar page 5).
#include "app/Window1.h"
#include "platform/Anchor.h"
#include "platform/Style.h"

using platform::Bottom;
using platform::Left;
using platform::Right;
using platform::Top;

void Window1::createPackagesPage() {
    QWidget* content = contentPage(PackagesPage);

    ListBox3 = new platform::ListBox(content, 2);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    platform::placeAnchored(ListBox3, 20, 84, 1324, 481, Left | Top | Right | Bottom);
    ListBox3->setFont(platform::monoFont(14));
    ListBox3->setColumnWidths(QStringLiteral("40%,*"));
    ListBox3->setHeading({});
    ListBox3->setDefaultRowHeight(-1);
    ListBox3->setGridLines(3);
    ListBox3->setMultipleSelection(false);

    const auto searchField = [content](const char* name, int left) {
        auto* field = new platform::TextField(content);
        field->setObjectName(QLatin1String(name));
        platform::setBackgroundColor(field, platform::rgb(0xFFFFFF));
        platform::setTextColor(field, platform::rgb(0x000000));
        platform::placeAnchored(field, left, 590, 381, 27, Left | Bottom);
        field->setFont(platform::monoFont(14));
        return field;
    };
    TextField15 = searchField("TextField15", 20);
    TextField16 = searchField("TextField16", 551);

    Button18 = new platform::PushButton(QStringLiteral("Suche abbrechen"), content);
    Button18->setObjectName(QStringLiteral("Button18"));
    platform::placeAnchored(Button18, 1012, 591, 160, 26, Left | Bottom);
    Button18->setFont(platform::monoFont(14));

    QWidget::setTabOrder(ListBox3, TextField15);
    QWidget::setTabOrder(TextField15, TextField16);
    QWidget::setTabOrder(TextField16, Button18);

    QWidget* toolbar = toolbarPage(PackagesPage);

    Button16 = new platform::PushButton(QStringLiteral("Löschen"), toolbar);
    Button16->setObjectName(QStringLiteral("Button16"));
    platform::placeAnchored(Button16, 1264, 14, 80, 35, Top | Right);
    Button16->setFont(platform::monoFont(14));
    Button16->setCancel(true);
    Button16->setToolTip(
        QStringLiteral("zeigt das Script zum Löschen an und kopiert es in die Zwischenablage"));

    Button17 = new platform::PushButton(QStringLiteral("Aktualisieren"), toolbar);
    Button17->setObjectName(QStringLiteral("Button17"));
    platform::placeAnchored(Button17, 1121, 14, 131, 35, Top | Right);
    Button17->setFont(platform::monoFont(14));
    Button17->setCancel(true);

    QWidget::setTabOrder(Button16, Button17);
}
