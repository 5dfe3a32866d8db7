// The reference for the start-up benchmark: a bare Qt window of the program's make (a menu bar with
// three menus, a tool-bar strip and a content area as two stacked panels of six pages, and about 150
// plain controls of the kinds the pages use), with no data, no files and no commands behind it.
//   ordavix_bare_window [--quit-when-shown]
#include "bench/QuietMessages.h"
#include "platform/QuitWhenShown.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// Places each new control on its parent in reading order, like a layout table written as data.
class Page {
public:
    // Page holds only a pointer and a cursor and is passed by value, so each build function's copy
    // starts at (10, 10) and moves its own cursor.
    explicit Page(QWidget* page) : m_page(page) {}
    template <typename T> T* add(int width, int height, const QString& text = QString()) {
        // Wraps to a new row when the control would pass x = 1340: x goes back to 10, and y moves
        // down by the tallest control of the finished row plus 6. For example, at x = 1200 a
        // 200-wide control starts the next row.
        if (m_x + width > 1340) {
            m_x = 10;
            m_y += m_rowHeight + 6;
            m_rowHeight = 0;
        }
        auto* w = new T(m_page);
        // The setText call is compiled only for types that have one, such as labels, line edits
        // and buttons. An empty text leaves the control's own text as it is.
        if constexpr (requires { w->setText(text); })
            if (!text.isEmpty()) w->setText(text);
        w->setGeometry(m_x, m_y, width, height);
        // Each control leaves a 6-pixel gap to the next one in its row.
        m_x += width + 6;
        m_rowHeight = qMax(m_rowHeight, height);
        return w;
    }
    // Combo boxes are 28 high; an empty row list gives an empty box.
    QComboBox* combo(int width, const QStringList& rows) {
        auto* c = add<QComboBox>(width, 28);
        c->addItems(rows);
        return c;
    }
    QTableWidget* table(int width, int height, int columns) {
        auto* t = add<QTableWidget>(width, height);
        t->setColumnCount(columns);
        // The row-number column is hidden, so only the given data columns show.
        t->verticalHeader()->hide();
        return t;
    }
    // make receives each index from 0 to count - 1 in turn.
    void repeat(int count, const std::function<void(int)>& make) {
        for (int i = 0; i < count; ++i)
            make(i);
    }

private:
    QWidget* m_page;
    int m_x = 10, m_y = 10, m_rowHeight = 0;
};

// Both ends are inclusive. For example, ("%1:00", 0, 79) gives 80 rows, "0:00" to "79:00".
QStringList numbered(const QString& pattern, int from, int to) {
    QStringList rows;
    for (int i = from; i <= to; ++i)
        rows << pattern.arg(i);
    return rows;
}

void buildMenus(QMenuBar* bar) {
    QMenu* datei = bar->addMenu(QStringLiteral("Datei"));
    datei->addAction(QStringLiteral("Dateimanager"));
    datei->addSeparator();
    datei->addAction(QStringLiteral("Herunterfahren"));
    datei->addAction(QStringLiteral("Neu starten"));
    datei->addSeparator();
    datei->addAction(QStringLiteral("Beenden"));
    QMenu* anwendungen = bar->addMenu(QStringLiteral("Anwendungen"));
    for (const char* item : {"Notizen", "Termine", "Kontakte"})
        anwendungen->addAction(QString::fromLatin1(item));
    bar->addMenu(QStringLiteral("Tools"))->addAction(QStringLiteral("Paketmanager"));
}

// Each build function fills one pair of pages with the same index: the content page gets the
// controls and the tool page its buttons, both placed by Page's row wrapping.
void buildNotes(Page content, Page tools) {
    content.combo(300, {});
    content.table(300, 450, 1);
    content.add<QLineEdit>(300, 27);
    content.add<QPushButton>(80, 35, QStringLiteral("Suche"));
    content.add<QPlainTextEdit>(700, 450);
    for (const char* caption : {"Neue Kategorie", "Neuer Eintrag", "Drucken"})
        tools.add<QPushButton>(150, 35, QString::fromLatin1(caption));
}

void buildAppointments(Page content, Page tools) {
    content.add<QLabel>(82, 20, QStringLiteral("01.01.2026"));
    content.combo(84, numbered(QStringLiteral("%1:00"), 0, 79));
    content.add<QLineEdit>(915, 27);
    content.add<QFrame>(1012, 3)->setFrameShape(QFrame::HLine);
    content.table(1012, 300, 1);
    content.repeat(3, [&](int) { content.add<QFrame>(20, 20)->setFrameShape(QFrame::Box); });
    for (const char* legend : {"Alte Termine", "Heute", "Offene Termine"})
        content.add<QLabel>(120, 20, QString::fromLatin1(legend));
    content.add<QGroupBox>(293, 40)->setTitle(QStringLiteral(" Zeitpunkt - Erinnerung "));
    content.add<QLineEdit>(80, 27)->setInputMask(QStringLiteral("99:99"));
    // Six checkable buttons, captioned 0, 5, 10, 15, 20 and 25.
    content.repeat(
        6, [&](int i) { content.add<QPushButton>(28, 24, QString::number(i * 5))->setCheckable(true); });
    content.add<QPushButton>(80, 35, QStringLiteral("Start"));
    content.add<QPushButton>(80, 35, QStringLiteral("Stopp"));
    content.add<QWidget>(15, 23);
    content.add<QLabel>(123, 20, QStringLiteral("zu dieser Zeit"));
    content.add<QLabel>(59, 20, QStringLiteral("Minuten"));
    // the month calendar: choosers, three buttons, weekday heads, 37 day buttons, week label
    content.combo(120, numbered(QStringLiteral("Monat %1"), 1, 12));
    content.combo(80, numbered(QStringLiteral("%1"), 2016, 2099));
    for (const char* caption : {"<", "o", ">"})
        content.add<QPushButton>(30, 25, QString::fromLatin1(caption));
    content.repeat(7, [&](int i) { content.add<QLabel>(36, 20, QStringLiteral("T%1").arg(i)); });
    // 37 day buttons: i % 31 + 1 numbers them 1 to 31, then 1 to 6 again.
    content.repeat(37, [&](int i) { content.add<QPushButton>(36, 30, QString::number(i % 31 + 1)); });
    content.add<QLabel>(120, 20, QStringLiteral("KW 1"));
    tools.add<QWidget>(50, 35);
    tools.add<QLabel>(65, 20, QStringLiteral("Anzeige"));
    tools.combo(135, {QStringLiteral("Alle"), QStringLiteral("Heute"), QStringLiteral("Morgen"),
                      QStringLiteral("Diese Woche"), QStringLiteral("Nächste Woche")});
    for (const char* caption : {"Hinzufügen", "Löschen", "Alle alten Termine löschen"})
        tools.add<QPushButton>(200, 35, QString::fromUtf8(caption));
}

void buildContacts(Page content, Page tools) {
    content.table(600, 300, 1);
    content.add<QLineEdit>(200, 27);
    content.add<QPushButton>(35, 27, QStringLiteral("x"));
    content.repeat(9, [&](int i) {
        content.add<QLabel>(100, 20, QStringLiteral("Feld %1").arg(i));
        content.add<QLineEdit>(300, 27);
    });
    content.add<QWidget>(600, 200);
    for (const char* caption : {"Neu", "Hinzufügen", "Ändern", "Löschen", "Karte"})
        tools.add<QPushButton>(120, 35, QString::fromUtf8(caption));
}

void buildPackages(Page content, Page tools) {
    content.table(1300, 450, 2);
    content.add<QLineEdit>(300, 27);
    content.add<QLineEdit>(300, 27);
    content.add<QPushButton>(160, 35, QStringLiteral("Suche abbrechen"));
    tools.add<QPushButton>(120, 35, QStringLiteral("Löschen"));
    tools.add<QPushButton>(140, 35, QStringLiteral("Aktualisieren"));
}

} // namespace

int main(int argc, char** argv) {
    // Created before the application and destroyed after it, so the filter covers the whole run
    // and the previous handler comes back last.
    const QuietMessages quiet;
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    buildMenus(window.menuBar());

    auto* client = new QWidget(&window);
    // Every control built below inherits this 14-pixel monospace font from client.
    client->setFont([] {
        QFont f(QStringLiteral("Monospace"));
        f.setPixelSize(14);
        return f;
    }());
    window.setCentralWidget(client);
    // The two stacks split the client area: tools is the 64-pixel strip at the top, and content
    // fills the 574 pixels below it.
    auto* tools = new QStackedWidget(client);
    tools->setGeometry(0, 0, 1364, 64);
    auto* content = new QStackedWidget(client);
    content->setGeometry(0, 64, 1364, 574);
    QList<QWidget*> toolPages, contentPages;
    // Page i of one stack belongs with page i of the other. Page 0 stays empty in both, as does
    // tool page 1.
    for (int i = 0; i < 6; ++i) {
        toolPages << new QWidget;
        contentPages << new QWidget;
        tools->addWidget(toolPages.last());
        content->addWidget(contentPages.last());
    }
    // 10 + 1364 exceeds 1340, so add wraps first and places the line at (10, 16) on client.
    // Because it is created after the stacks, it lies above them.
    Page(client).add<QLineEdit>(1364, 27); // the status line along the bottom
    Page(contentPages[1]).add<QLabel>(183, 75, QStringLiteral("Dateimanager"));
    buildNotes(Page(contentPages[2]), Page(toolPages[2]));
    buildAppointments(Page(contentPages[3]), Page(toolPages[3]));
    buildContacts(Page(contentPages[4]), Page(toolPages[4]));
    buildPackages(Page(contentPages[5]), Page(toolPages[5]));

    // 665 is 64 + 574 + 27, the two stacks plus the line's height; the menu bar's own height is
    // added on top of that.
    window.resize(1364, 665 + window.menuBar()->sizeHint().height());
    window.show();
    // Only with --quit-when-shown is the window handed to quitWhenShown. Otherwise the event loop
    // runs until the window is closed.
    if (app.arguments().contains(QStringLiteral("--quit-when-shown"))) platform::quitWhenShown(&window);
    return app.exec();
}
