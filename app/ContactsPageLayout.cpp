// Layout of the contacts page (content page 4 and tool-bar page 4).
#include "app/Window1.h"
#include "contacts/myListBox.h"
#include "contacts/myMapView.h"
#include "platform/Anchor.h"
#include "platform/Style.h"

using namespace platform;

namespace {

Label* feldLabel(QWidget* page, const char* name, const QString& text, int top) {
    auto* l = new Label(page);
    l->setObjectName(QString::fromLatin1(name));
    setTextColor(l, rgb(0x000000));
    l->setText(text);
    l->setFont(monoFont(14));
    // Right-aligned, so every label ends 4 pixels before its field. A text wider than the label
    // ("Postleitzahl:", "Mobiltelefon:") is drawn smaller by the label itself.
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeAnchored(l, 283, top, 100, 20, Left | Top);
    return l;
}

TextField* textField(QWidget* page, const QString& name, int left, int top, int width, Edges edges) {
    auto* f = new TextField(page);
    f->setObjectName(name);
    setBackgroundColor(f, rgb(0xFFFFFF));
    setTextColor(f, rgb(0x000000));
    f->setFont(monoFont(14));
    placeAnchored(f, left, top, width, 27, edges);
    return f;
}

PushButton* button(QWidget* page, const char* name, const QString& caption, int left, int top, int width,
                   int height, Edges edges) {
    auto* b = new PushButton(page);
    b->setObjectName(QString::fromLatin1(name));
    b->setCaption(caption);
    b->setFont(monoFont(14));
    b->setAutoDefault(false);
    b->setDefault(false);
    placeAnchored(b, left, top, width, height, edges);
    return b;
}

} // namespace

void Window1::createContactsPage() {
    QWidget* page = contentPage(ContactsPage);

    Label11 = feldLabel(page, "Label11", QStringLiteral("Firma:"), 84);

    myListBox1 = new myListBox(page);
    myListBox1->setObjectName(QStringLiteral("myListBox1"));
    myListBox1->AlternateHighlight = true;
    myListBox1->PrimaryRowColor = rgb(0xFFFFFF);
    myListBox1->AlternateRowColor = rgb(0xEDF3FE);
    myListBox1->Zeilenhoehe = 24;
    myListBox1->setFont(monoFont(14));
    myListBox1->setHeading({});
    myListBox1->setGridLines(0);
    myListBox1->setDefaultRowHeight(-1); // the list takes Zeilenhoehe when it opens
    myListBox1->setMultipleSelection(true);
    myListBox1->setSortDirection(0, 0);
    placeAnchored(myListBox1, 20, 81, 249, 510, Left | Top | Bottom);

    TextField5 = textField(page, QStringLiteral("TextField5"), 20, 603, 206, Left | Bottom);
    Button10 = button(page, "Button10", QStringLiteral("X"), 238, 603, 31, 26, Left | Bottom);

    const struct {
        const char* name;
        const char* text;
        int top;
    } labels[] = {{"Label12", "Vorname:", 123},      {"Label13", "Nachname:", 162},
                  {"Label14", "Postleitzahl:", 201}, {"Label15", "Ort:", 239},
                  {"Label16", "Straße:", 277},       {"Label17", "Telefon:", 315},
                  {"Label18", "Mobiltelefon:", 353}, {"Label19", "E-Mail:", 391}};
    Label** labelMembers[] = {&Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19};
    for (int i = 0; i < 8; ++i)
        *labelMembers[i] = feldLabel(page, labels[i].name, QString::fromUtf8(labels[i].text), labels[i].top);

    const int feldTop[] = {80, 119, 158, 197, 235, 273, 311, 349, 387};
    TextField** felder[] = {&TextField6,  &TextField7,  &TextField8,  &TextField9, &TextField10,
                            &TextField11, &TextField12, &TextField13, &TextField14};
    for (int i = 0; i < 9; ++i)
        *felder[i] =
            textField(page, QStringLiteral("TextField%1").arg(6 + i), 387, feldTop[i], 240, Left | Top);

    // Created visible and empty: the web engine starts with the first map, not with the program.
    myMapView1 = new myMapView(page);
    myMapView1->setObjectName(QStringLiteral("myMapView1"));
    myMapView1->Ort = QString();
    myMapView1->Street = QString();
    myMapView1->url = QString();
    myMapView1->Firma = QString();
    placeAnchored(myMapView1, 639, 84, 705, 546, Left | Top | Right | Bottom);

    // Keyboard focus in the order of the tab indices; labels take none.
    QWidget* tabFolge[] = {myListBox1,  TextField5,  Button10,    TextField6,  TextField7,
                           TextField8,  TextField9,  TextField10, TextField11, TextField12,
                           TextField13, TextField14, myMapView1};
    for (size_t i = 1; i < std::size(tabFolge); ++i)
        QWidget::setTabOrder(tabFolge[i - 1], tabFolge[i]);

    QWidget* bar = toolbarPage(ContactsPage);
    Button11 = button(bar, "Button11", QStringLiteral("Neu"), 20, 14, 57, 35, Left | Top);
    Button15 = button(bar, "Button15", QStringLiteral("Karte"), 1264, 14, 80, 35, Top | Right);
    Button13 = button(bar, "Button13", QStringLiteral("Ändern"), 1080, 14, 80, 35, Top | Right);
    Button12 = button(bar, "Button12", QStringLiteral("Hinzufügen"), 959, 14, 109, 35, Top | Right);
    Button14 = button(bar, "Button14", QStringLiteral("Löschen"), 1172, 14, 80, 35, Top | Right);
    QWidget::setTabOrder(Button11, Button15);
    QWidget::setTabOrder(Button15, Button13);
    QWidget::setTabOrder(Button13, Button12);
    QWidget::setTabOrder(Button12, Button14);
}

QList<platform::TextField*> Window1::Kontaktfelder() const {
    return {TextField6,  TextField7,  TextField8,  TextField9, TextField10,
            TextField11, TextField12, TextField13, TextField14};
}
