// Layout of the contacts page (content page 4 and tool-bar page 4).
#include "app/Window1.h"
#include "contacts/myListBox.h"
#include "contacts/myMapView.h"
#include "platform/Control.h"

using namespace platform;

namespace {
// Right-aligned, so every label ends 4 pixels before its field. A text wider than the label
// ("Postleitzahl:", "Mobiltelefon:") is drawn smaller by the label itself.
Look feldbeschriftung() {
    Look look = labelLook();
    look.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return look;
}
} // namespace

void Window1::createContactsPage() {
    QWidget* page = contentPage(ContactsPage);

    Label11 = control<Label>(page, {"Label11", 283, 84, 100, 20, Left | Top, "Firma:"}, feldbeschriftung());

    myListBox1 = control<myListBox>(page, {"myListBox1", 20, 81, 249, 510, Left | Top | Bottom});
    myListBox1->AlternateHighlight = true;
    myListBox1->PrimaryRowColor = rgb(0xFFFFFF);
    myListBox1->AlternateRowColor = rgb(0xEDF3FE);
    myListBox1->Zeilenhoehe = 24;
    myListBox1->setHeading({});
    myListBox1->setGridLines(0);
    myListBox1->setDefaultRowHeight(-1); // the list takes Zeilenhoehe when it opens
    myListBox1->setMultipleSelection(true);
    myListBox1->setSortDirection(0, 0);

    TextField5 = control<TextField>(page, {"TextField5", 20, 603, 206, 27, Left | Bottom}, inputLook());
    Button10 = control<PushButton>(page, {"Button10", 238, 603, 31, 26, Left | Bottom, "X"});

    const Row beschriftungen[] = {
        {"Label12", 283, 123, 100, 20, Left | Top, "Vorname:"},
        {"Label13", 283, 162, 100, 20, Left | Top, "Nachname:"},
        {"Label14", 283, 201, 100, 20, Left | Top, "Postleitzahl:"},
        {"Label15", 283, 239, 100, 20, Left | Top, "Ort:"},
        {"Label16", 283, 277, 100, 20, Left | Top, "Straße:"},
        {"Label17", 283, 315, 100, 20, Left | Top, "Telefon:"},
        {"Label18", 283, 353, 100, 20, Left | Top, "Mobiltelefon:"},
        {"Label19", 283, 391, 100, 20, Left | Top, "E-Mail:"},
    };
    assign({&Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19},
           controls<Label>(page, beschriftungen, feldbeschriftung()));

    // The fields of a contact record, in its order.
    // clang-format off
    const Row felder[] = {
        {"TextField6", 387, 80, 240, 27, Left | Top},
        {"TextField7", 387, 119, 240, 27, Left | Top},
        {"TextField8", 387, 158, 240, 27, Left | Top},
        {"TextField9", 387, 197, 240, 27, Left | Top},
        {"TextField10", 387, 235, 240, 27, Left | Top},
        {"TextField11", 387, 273, 240, 27, Left | Top},
        {"TextField12", 387, 311, 240, 27, Left | Top},
        {"TextField13", 387, 349, 240, 27, Left | Top},
        {"TextField14", 387, 387, 240, 27, Left | Top},
    };
    // clang-format on
    assign({&TextField6, &TextField7, &TextField8, &TextField9, &TextField10, &TextField11, &TextField12,
            &TextField13, &TextField14},
           controls<TextField>(page, felder, inputLook()));

    // Created visible and empty: the web engine starts with the first map, not with the program.
    myMapView1 = control<myMapView>(page, {"myMapView1", 639, 84, 705, 546, Left | Top | Right | Bottom});
    myMapView1->Ort = QString();
    myMapView1->Street = QString();
    myMapView1->url = QString();
    myMapView1->Firma = QString();

    // Keyboard focus in the order of the tab indices; labels take none.
    QWidget* tabFolge[] = {myListBox1,  TextField5,  Button10,    TextField6,  TextField7,
                           TextField8,  TextField9,  TextField10, TextField11, TextField12,
                           TextField13, TextField14, myMapView1};
    for (size_t i = 1; i < std::size(tabFolge); ++i)
        QWidget::setTabOrder(tabFolge[i - 1], tabFolge[i]);

    QWidget* bar = toolbarPage(ContactsPage);
    const Row leiste[] = {
        {"Button11", 20, 14, 57, 35, Left | Top, "Neu"},
        {"Button15", 1264, 14, 80, 35, Top | Right, "Karte"},
        {"Button13", 1080, 14, 80, 35, Top | Right, "Ändern"},
        {"Button12", 959, 14, 109, 35, Top | Right, "Hinzufügen"},
        {"Button14", 1172, 14, 80, 35, Top | Right, "Löschen"},
    };
    assign({&Button11, &Button15, &Button13, &Button12, &Button14}, controls<PushButton>(bar, leiste));
    QWidget::setTabOrder(Button11, Button15);
    QWidget::setTabOrder(Button15, Button13);
    QWidget::setTabOrder(Button13, Button12);
    QWidget::setTabOrder(Button12, Button14);
}

QList<platform::TextField*> Window1::Kontaktfelder() const {
    return {TextField6,  TextField7,  TextField8,  TextField9, TextField10,
            TextField11, TextField12, TextField13, TextField14};
}
