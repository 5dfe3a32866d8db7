// Layout of the notes page (content page 2 and tool-bar page 2). Positions are the window's client
// coordinates of the layout table; platform::place converts them to the page's.
#include "app/Window1.h"
#include "platform/Anchor.h"
#include "platform/Style.h"

using namespace platform;

void Window1::createNotesPage() {
    QWidget* content = contentPage(NotesPage);
    QWidget* toolbar = toolbarPage(NotesPage);

    // Content page, in the order of creation, which is also the focus order.
    PopupMenu1 = new PopupMenu(content);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setFont(monoFont(14));
    placeAnchored(PopupMenu1, 20, 84, 387, 28, Left | Top);

    ListBox1 = new ListBox(content, 1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(monoFont(14));
    placeAnchored(ListBox1, 20, 124, 387, 494, Left | Top | Bottom);
    ListBox1->setColumnWidths(QStringLiteral("*"));
    ListBox1->setHeading({});
    ListBox1->setDefaultRowHeight(-1);
    ListBox1->setGridLines(0);
    ListBox1->setMultipleSelection(false);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    TextField2 = new TextField(content);
    TextField2->setObjectName(QStringLiteral("TextField2"));
    setBackgroundColor(TextField2, rgb(0xFFFFFF));
    setTextColor(TextField2, rgb(0x000000));
    TextField2->setFont(monoFont(14));
    placeAnchored(TextField2, 419, 591, 499, 27, Left | Bottom);

    Button3 = new PushButton(QStringLiteral("Suche"), content);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setFont(monoFont(14));
    placeAnchored(Button3, 946, 591, 80, 26, Left | Bottom);

    TextArea1 = new TextArea(content);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    setBackgroundColor(TextArea1, rgb(0xFFFFFF));
    setTextColor(TextArea1, rgb(0x000000));
    TextArea1->setFont(monoFont(14));
    placeAnchored(TextArea1, 419, 122, 913, 457, Left | Top | Right | Bottom);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setLineWrapMode(QTextEdit::WidgetWidth);

    // Tool-bar page.
    Button1 = new PushButton(QStringLiteral("Neue Kategorie"), toolbar);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(monoFont(14));
    placeAnchored(Button1, 20, 14, 144, 35, Left | Top);

    Button2 = new PushButton(QStringLiteral("Neuer Eintrag"), toolbar);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setFont(monoFont(14));
    placeAnchored(Button2, 176, 14, 134, 35, Left | Top);

    Button4 = new PushButton(QStringLiteral("Drucken"), toolbar);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setFont(monoFont(14));
    placeAnchored(Button4, 1260, 14, 84, 35, Top | Right);

    QWidget::setTabOrder(PopupMenu1, ListBox1);
    QWidget::setTabOrder(ListBox1, TextField2);
    QWidget::setTabOrder(TextField2, Button3);
    QWidget::setTabOrder(Button3, TextArea1);
    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, Button4);
}
