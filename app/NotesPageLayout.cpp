// Layout of the notes page (content page 2 and tool-bar page 2). Positions are the window's client
// coordinates of the layout table; platform::control converts them to the page's.
#include "app/Window1.h"
#include "platform/Control.h"

using namespace platform;

void Window1::createNotesPage() {
    QWidget* content = contentPage(NotesPage);
    QWidget* toolbar = toolbarPage(NotesPage);

    // Content page, in the order of creation, which is also the focus order.
    PopupMenu1 = control<PopupMenu>(content, {"PopupMenu1", 20, 84, 387, 28, Left | Top});

    ListBox1 = control<ListBox>(content, {"ListBox1", 20, 124, 387, 494, Left | Top | Bottom});
    ListBox1->setColumnWidths(QStringLiteral("*"));
    ListBox1->setHeading({});
    ListBox1->setDefaultRowHeight(-1);
    ListBox1->setGridLines(0);
    ListBox1->setMultipleSelection(false);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    TextField2 = control<TextField>(content, {"TextField2", 419, 591, 499, 27, Left | Bottom}, inputLook());
    Button3 = control<PushButton>(content, {"Button3", 946, 591, 80, 26, Left | Bottom, "Suche"});

    TextArea1 = control<TextArea>(content, {"TextArea1", 419, 122, 913, 457, Left | Top | Right | Bottom},
                                  inputLook());
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    // Tool-bar page.
    const Row leiste[] = {
        {"Button1", 20, 14, 144, 35, Left | Top, "Neue Kategorie"},
        {"Button2", 176, 14, 134, 35, Left | Top, "Neuer Eintrag"},
        {"Button4", 1260, 14, 84, 35, Top | Right, "Drucken"},
    };
    assign({&Button1, &Button2, &Button4}, controls<PushButton>(toolbar, leiste));

    QWidget::setTabOrder(PopupMenu1, ListBox1);
    QWidget::setTabOrder(ListBox1, TextField2);
    QWidget::setTabOrder(TextField2, Button3);
    QWidget::setTabOrder(Button3, TextArea1);
    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, Button4);
}
