// Every control of every page, dialog and of the calendar at its design size: where it stands (in the
// coordinates of the window that holds it, whatever its parent), how big it is, what it says and in
// which font. One row per control, written out by hand, so a wrong number or a misspelt
// caption shows at once.
#include "app/Window1.h"
#include "appointments/ZeitpunktFenster.h"
#include "calendar/Kalender.h"
#include "notes/EintragHinzufuegen.h"
#include "notes/EintragUmbenennen.h"
#include "notes/EintragVerschieben.h"
#include "notes/KategorieHinzufuegen.h"
#include "notes/KategorieUmbenennen.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QHeaderView>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace testsupport;

namespace {

const QDateTime kJetzt(QDate(2025, 12, 10), QTime(14, 30));

// What a control says: a button's caption, a label's or a field's text, a group box's title, a pop-up
// menu's selected row, a list's heading, a segmented button's segments joined by "|".
QString caption(const QWidget* c) {
    // The first cast that succeeds decides the caption. If one listed type derived from another
    // listed type, the derived one would have to be tested first. Buttons of the platform layer
    // report their caption through caption().
    if (const auto* b = qobject_cast<const platform::PushButton*>(c)) return b->caption();
    if (const auto* l = qobject_cast<const QLabel*>(c)) return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(c)) return g->title();
    if (const auto* f = qobject_cast<const QLineEdit*>(c)) {
        // A masked field holds its literals even when empty; what was typed are the digits.
        if (f->inputMask().isEmpty()) return f->text();
        // Only digits are kept: a field showing "14:30" yields "1430". A field holding nothing but
        // its literals yields the empty string that the rows expect for untouched fields.
        QString digits = f->text();
        digits.removeIf([](QChar ch) { return !ch.isDigit(); });
        return digits;
    }
    // For a pop-up menu this is the selected row's text, which is empty when no row is selected.
    // The rows for PopupMenu2 and PopupMenu3 expect their first row here.
    if (const auto* p = qobject_cast<const QComboBox*>(c)) return p->currentText();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(c)) return t->toPlainText();
    if (const auto* l = qobject_cast<const QTableWidget*>(c)) {
        // Only the header item of column 0 is read, so a heading spread over several columns would
        // yield only its first column's text. A hidden header or a missing item yields an empty
        // caption, as the list rows with an empty caption expect.
        const QTableWidgetItem* h = l->horizontalHeaderItem(0);
        return l->horizontalHeader()->isHidden() || !h ? QString() : h->text();
    }
    if (const auto* s = qobject_cast<const platform::SegmentedButton*>(c)) {
        // Six segments give "3|5|10|15|20|30", as in the SegmentedButton1 row. A segment caption
        // that itself held "|" could not be told apart from two segments.
        QStringList segments;
        for (int i = 0; i < s->segmentCount(); ++i)
            segments << s->segmentCaption(i);
        return segments.join(u'|');
    }
    // Any other control type says nothing, so its rows must expect an empty caption, as the
    // rectangle, separator and calendar rows do.
    return QString();
}

// "Monospace 14", "Monospace 16 italic", "Monospace 24 bold": family, pixel size, style.
// "System": the platform's own font at its default size. "": the control shows no text.
void checkFont(const QWidget* c, const QString& wanted) {
    // An empty description skips every font check. The window rows and the controls without text
    // rely on this.
    if (wanted.isEmpty()) return;
    const QFont f = c->font();
    if (wanted == QLatin1String("System")) {
        // "System" means the general font the platform reports. Family, point size and pixel size
        // must all match it, and neither italic nor bold may be set.
        const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        QCOMPARE(f.family(), system.family());
        // Both sizes are compared because a QFont keeps its size in either points or pixels and
        // reports -1 for the other. Comparing both therefore checks the unit as well as the value.
        QCOMPARE(f.pointSizeF(), system.pointSizeF());
        QCOMPARE(f.pixelSize(), system.pixelSize());
        QVERIFY(!f.italic() && !f.bold());
        return;
    }
    // The description is split on spaces: "Monospace 16 italic" gives family Monospace, pixel size
    // 16 and italic. So the family has to be a single word, and the size has to be set in pixels,
    // since pixelSize() reports -1 for a font sized in points.
    const QStringList parts = wanted.split(u' ');
    QCOMPARE(f.family(), parts.at(0));
    QCOMPARE(f.pixelSize(), parts.at(1).toInt());
    // Styles are exact: a style not named in the description must be off, so "Monospace 14" fails
    // on an italic or bold font. Underline is never allowed.
    QCOMPARE(f.italic(), parts.contains(QLatin1String("italic")));
    QCOMPARE(f.bold(), parts.contains(QLatin1String("bold")));
    QVERIFY(!f.underline());
}

// c stands at rect in root's coordinates, says text and uses the font described by font.
void checkControl(QWidget* root, QWidget* c, const QRect& rect, const QString& text, const QString& font) {
    // The test macros return only from this helper. Since each test slot calls checkControl last,
    // a failed check ends that row without running the remaining comparisons.
    QVERIFY2(c, "no such control under that parent");
    // mapTo walks up the parent chain, so root must be an ancestor of c. A field inside GroupBox1
    // is therefore checked at its place in the client area, e.g. TextField4 at (1185, 466), not at
    // its offset inside the group box.
    QCOMPARE(QRect(c->mapTo(root, QPoint(0, 0)), c->size()), rect);
    QCOMPARE(caption(c), text);
    checkFont(c, font);
}

// Only direct children are searched, so a control inside GroupBox1 must name GroupBox1 as its
// parent in the table. A null parent or an unknown name gives null, which checkControl reports as
// a failure.
QWidget* directChild(QWidget* parent, const QString& name) {
    return parent ? parent->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

// The first column is called parent for the window and calendar tables and dialog for the dialog
// table. The order of columns here fixes the order in which each newRow streams its five values.
void addColumns(const char* parentColumn) {
    QTest::addColumn<QString>(parentColumn);
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("font");
}

} // namespace

class TestLayoutTables : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls this static function before it builds the application object, so set-up
    // placed here takes effect before any widget exists.
    static void initMain() { testsupport::initMain(); }

private:
    // Rebuilt by init() before every data row and released by cleanup(), so each row opens its own
    // window under its own fixed clock.
    std::unique_ptr<WindowFixture> fx;

    // One row of a main-window table: parent is "window" (the client area), "content" or "toolbar"
    // (the page's panels) or "GroupBox1" (the appointments page's reminder group).
    void checkWindowRow(int page) {
        // Each QFETCH name must match a column created by addColumns("parent"). A misspelt name
        // fails the row at run time.
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QFETCH(QString, font);
        // The clock has to be fixed before open(), because the date label takes its text when the
        // window opens and a later clock change would not reach it.
        fx->fixClock(kJetzt);
        Window1* w = fx->open();
        QVERIFY(w);
        // Every table's coordinates assume the chosen page is showing and the client area has its
        // design size of 1364 by 665. The size is checked before any row, so a mismatch fails
        // every row at this point.
        w->switchPage(page);
        QCOMPARE(w->clientArea()->size(), QSize(1364, 665));
        // A row with an empty parent describes the window itself. Only its client-area size and
        // title are compared, and its font column is ignored.
        if (parent.isEmpty()) { // the window itself
            QCOMPARE(QRect(QPoint(0, 0), w->clientArea()->size()), rect);
            QCOMPARE(w->windowTitle(), caption);
            return;
        }
        // Any parent name other than window, content and toolbar selects the appointments page's
        // GroupBox1, reached directly through the window's member.
        QWidget* p = parent == QLatin1String("window")    ? w->clientArea()
                     : parent == QLatin1String("content") ? w->contentPage(page)
                     : parent == QLatin1String("toolbar") ? w->toolbarPage(page)
                                                          : static_cast<QWidget*>(w->GroupBox1);
        // Whatever the parent, positions are compared in client-area coordinates. The same numbers
        // therefore hold for a control in the toolbar, the content panel or the group box.
        checkControl(w->clientArea(), directChild(p, name), rect, caption, font);
    }

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void frame_data() {
        addColumns("parent");
        // clang-format off
        QTest::newRow("Window1") << "" << "Window1" << QRect(0, 0, 1364, 665) << "Ordavix 1.3.1" << "";
        // The frame's rows stack down the client area. PagePanel2 starts at 64, and 64 + 574 = 638
        // is where TextField1 begins; its 27 pixels end at 665, the full height. The 3-pixel
        // Separator1 lies over the top of PagePanel2.
        QTest::newRow("PagePanel1") << "window" << "PagePanel1" << QRect(0, 0, 1364, 64) << "" << "";
        QTest::newRow("Separator1") << "window" << "Separator1" << QRect(0, 64, 1364, 3) << "" << "";
        QTest::newRow("PagePanel2") << "window" << "PagePanel2" << QRect(0, 64, 1364, 574) << "" << "";
        QTest::newRow("TextField1") << "window" << "TextField1" << QRect(0, 638, 1364, 27) << "" << "Monospace 12";
        QTest::newRow("Label1") << "content" << "Label1" << QRect(44, 112, 183, 75) << "Dateimanager" << "Monospace 24";
        // clang-format on
    }
    // The frame is checked with the file manager page showing, whose content carries Label1.
    void frame() { checkWindowRow(Window1::FileManagerPage); }

    void notesPage_data() {
        addColumns("parent");
        // clang-format off
        QTest::newRow("PopupMenu1") << "content" << "PopupMenu1" << QRect(20, 84, 387, 28) << "" << "Monospace 14";
        QTest::newRow("ListBox1") << "content" << "ListBox1" << QRect(20, 124, 387, 494) << "" << "Monospace 14";
        QTest::newRow("TextField2") << "content" << "TextField2" << QRect(419, 591, 499, 27) << "" << "Monospace 14";
        QTest::newRow("Button3") << "content" << "Button3" << QRect(946, 591, 80, 26) << "Suche" << "Monospace 14";
        QTest::newRow("TextArea1") << "content" << "TextArea1" << QRect(419, 122, 913, 457) << "" << "Monospace 14";
        QTest::newRow("Button1") << "toolbar" << "Button1" << QRect(20, 14, 144, 35) << "Neue Kategorie" << "Monospace 14";
        QTest::newRow("Button2") << "toolbar" << "Button2" << QRect(176, 14, 134, 35) << "Neuer Eintrag" << "Monospace 14";
        QTest::newRow("Button4") << "toolbar" << "Button4" << QRect(1260, 14, 84, 35) << "Drucken" << "Monospace 14";
        // clang-format on
    }
    void notesPage() { checkWindowRow(Window1::NotesPage); }

    // Label4 shows today's date once the window has opened; PopupMenu2 and PopupMenu3 their first row.
    void appointmentsPage_data() {
        addColumns("parent");
        // clang-format off
        QTest::newRow("Kalender1") << "content" << "Kalender1" << QRect(1044, 84, 300, 310) << "" << "";
        QTest::newRow("Label4") << "content" << "Label4" << QRect(20, 84, 82, 20) << "10.12.2025" << "Monospace 14";
        // PopupMenu2 shows its first row, 04:00, matching the first entry checked in
        // popupMenuRows.
        QTest::newRow("PopupMenu2") << "content" << "PopupMenu2" << QRect(110, 81, 84, 28) << "04:00" << "Monospace 14";
        QTest::newRow("TextField3") << "content" << "TextField3" << QRect(20, 121, 915, 27) << "" << "Monospace 14";
        QTest::newRow("Separator2") << "content" << "Separator2" << QRect(20, 150, 1012, 20) << "" << "";
        // The caption is the list's column-0 heading, leading and inner spaces included; it must
        // match character for character.
        QTest::newRow("ListBox2") << "content" << "ListBox2" << QRect(20, 173, 1012, 401) << "      Datum     Zeit    Notiz" << "Monospace 14";
        QTest::newRow("Rectangle1") << "content" << "Rectangle1" << QRect(20, 598, 20, 20) << "" << "";
        QTest::newRow("Rectangle2") << "content" << "Rectangle2" << QRect(192, 598, 20, 20) << "" << "";
        QTest::newRow("Label5") << "content" << "Label5" << QRect(48, 600, 100, 20) << "Alte Termine" << "Monospace 14";
        QTest::newRow("Label6") << "content" << "Label6" << QRect(222, 600, 103, 20) << "Heute" << "Monospace 14";
        QTest::newRow("Label7") << "content" << "Label7" << QRect(337, 600, 122, 20) << "Offene Termine" << "Monospace 14";
        QTest::newRow("Rectangle3") << "content" << "Rectangle3" << QRect(310, 598, 20, 20) << "" << "";
        // The group box title carries a space at each end. The group's own font is italic, while
        // each child row names its own font separately.
        QTest::newRow("GroupBox1") << "content" << "GroupBox1" << QRect(1044, 419, 293, 210) << " Zeitpunkt - Erinnerung " << "Monospace 14 italic";
        // This control is found under GroupBox1 but placed in client-area coordinates: x 1185 lies
        // inside the group's span from 1044 to 1044 + 293 = 1337.
        QTest::newRow("TextField4") << "GroupBox1" << "TextField4" << QRect(1185, 466, 80, 27) << "" << "System";
        QTest::newRow("SegmentedButton1") << "GroupBox1" << "SegmentedButton1" << QRect(1064, 529, 173, 24) << "3|5|10|15|20|30" << "Monospace 14";
        QTest::newRow("Button8") << "GroupBox1" << "Button8" << QRect(1064, 574, 80, 35) << "Start" << "Monospace 14";
        QTest::newRow("Button9") << "GroupBox1" << "Button9" << QRect(1237, 574, 80, 35) << "Stopp" << "Monospace 14";
        QTest::newRow("ProgressWheel1") << "GroupBox1" << "ProgressWheel1" << QRect(1183, 582, 15, 23) << "" << "";
        QTest::newRow("Label9") << "GroupBox1" << "Label9" << QRect(1064, 470, 123, 20) << "zu dieser Zeit" << "Monospace 14";
        QTest::newRow("Label8") << "GroupBox1" << "Label8" << QRect(1249, 529, 59, 20) << "Minuten" << "Monospace 14";
        // This toolbar control must keep the platform font rather than Monospace, so its row names
        // System.
        QTest::newRow("myTextPrinter1") << "toolbar" << "myTextPrinter1" << QRect(20, 16, 50, 35) << "" << "System";
        QTest::newRow("Label3") << "toolbar" << "Label3" << QRect(310, 20, 65, 20) << "Anzeige" << "Monospace 14";
        QTest::newRow("PopupMenu3") << "toolbar" << "PopupMenu3" << QRect(378, 16, 135, 28) << "Alle" << "Monospace 14";
        QTest::newRow("Button5") << "toolbar" << "Button5" << QRect(900, 14, 106, 35) << "Hinzufügen" << "Monospace 14";
        QTest::newRow("Button6") << "toolbar" << "Button6" << QRect(1018, 14, 80, 35) << "Löschen" << "Monospace 14";
        QTest::newRow("Button7") << "toolbar" << "Button7" << QRect(1110, 14, 234, 35) << "Alle alten Termine löschen" << "Monospace 14";
        // clang-format on
    }
    void appointmentsPage() { checkWindowRow(Window1::AppointmentsPage); }

    void contactsPage_data() {
        addColumns("parent");
        // clang-format off
        QTest::newRow("Label11") << "content" << "Label11" << QRect(283, 84, 100, 20) << "Firma:" << "Monospace 14";
        QTest::newRow("myListBox1") << "content" << "myListBox1" << QRect(20, 81, 249, 510) << "" << "Monospace 14";
        QTest::newRow("TextField5") << "content" << "TextField5" << QRect(20, 603, 206, 27) << "" << "Monospace 14";
        QTest::newRow("Button10") << "content" << "Button10" << QRect(238, 603, 31, 26) << "X" << "Monospace 14";
        QTest::newRow("Label12") << "content" << "Label12" << QRect(283, 123, 100, 20) << "Vorname:" << "Monospace 14";
        QTest::newRow("Label13") << "content" << "Label13" << QRect(283, 162, 100, 20) << "Nachname:" << "Monospace 14";
        QTest::newRow("Label14") << "content" << "Label14" << QRect(283, 201, 100, 20) << "Postleitzahl:" << "Monospace 14";
        QTest::newRow("Label15") << "content" << "Label15" << QRect(283, 239, 100, 20) << "Ort:" << "Monospace 14";
        QTest::newRow("Label16") << "content" << "Label16" << QRect(283, 277, 100, 20) << "Straße:" << "Monospace 14";
        QTest::newRow("Label17") << "content" << "Label17" << QRect(283, 315, 100, 20) << "Telefon:" << "Monospace 14";
        QTest::newRow("Label18") << "content" << "Label18" << QRect(283, 353, 100, 20) << "Mobiltelefon:" << "Monospace 14";
        QTest::newRow("Label19") << "content" << "Label19" << QRect(283, 391, 100, 20) << "E-Mail:" << "Monospace 14";
        QTest::newRow("TextField6") << "content" << "TextField6" << QRect(387, 80, 240, 27) << "" << "Monospace 14";
        QTest::newRow("TextField7") << "content" << "TextField7" << QRect(387, 119, 240, 27) << "" << "Monospace 14";
        QTest::newRow("TextField8") << "content" << "TextField8" << QRect(387, 158, 240, 27) << "" << "Monospace 14";
        QTest::newRow("TextField9") << "content" << "TextField9" << QRect(387, 197, 240, 27) << "" << "Monospace 14";
        QTest::newRow("TextField10") << "content" << "TextField10" << QRect(387, 235, 240, 27) << "" << "Monospace 14";
        QTest::newRow("TextField11") << "content" << "TextField11" << QRect(387, 273, 240, 27) << "" << "Monospace 14";
        QTest::newRow("TextField12") << "content" << "TextField12" << QRect(387, 311, 240, 27) << "" << "Monospace 14";
        QTest::newRow("TextField13") << "content" << "TextField13" << QRect(387, 349, 240, 27) << "" << "Monospace 14";
        QTest::newRow("TextField14") << "content" << "TextField14" << QRect(387, 387, 240, 27) << "" << "Monospace 14";
        QTest::newRow("myMapView1") << "content" << "myMapView1" << QRect(639, 84, 705, 546) << "" << "Monospace 14";
        // Rows may come in any order, since each runs separately against its own freshly opened
        // window.
        QTest::newRow("Button11") << "toolbar" << "Button11" << QRect(20, 14, 57, 35) << "Neu" << "Monospace 14";
        QTest::newRow("Button15") << "toolbar" << "Button15" << QRect(1264, 14, 80, 35) << "Karte" << "Monospace 14";
        QTest::newRow("Button13") << "toolbar" << "Button13" << QRect(1080, 14, 80, 35) << "Ändern" << "Monospace 14";
        QTest::newRow("Button12") << "toolbar" << "Button12" << QRect(959, 14, 109, 35) << "Hinzufügen" << "Monospace 14";
        QTest::newRow("Button14") << "toolbar" << "Button14" << QRect(1172, 14, 80, 35) << "Löschen" << "Monospace 14";
        // clang-format on
    }
    void contactsPage() { checkWindowRow(Window1::ContactsPage); }

    void packagesPage_data() {
        addColumns("parent");
        // clang-format off
        QTest::newRow("ListBox3") << "content" << "ListBox3" << QRect(20, 84, 1324, 481) << "" << "Monospace 14";
        QTest::newRow("TextField15") << "content" << "TextField15" << QRect(20, 590, 381, 27) << "" << "Monospace 14";
        QTest::newRow("TextField16") << "content" << "TextField16" << QRect(551, 590, 381, 27) << "" << "Monospace 14";
        QTest::newRow("Button18") << "content" << "Button18" << QRect(1012, 591, 160, 26) << "Suche abbrechen" << "Monospace 14";
        QTest::newRow("Button16") << "toolbar" << "Button16" << QRect(1264, 14, 80, 35) << "Löschen" << "Monospace 14";
        QTest::newRow("Button17") << "toolbar" << "Button17" << QRect(1121, 14, 131, 35) << "Aktualisieren" << "Monospace 14";
        // clang-format on
    }
    void packagesPage() { checkWindowRow(Window1::PackagesPage); }

    // The rows of the pop-up menus: how many, the first ones and the last; the drop-down list shows
    // them in the menu's own font.
    void popupMenuRows_data() {
        // This table checks what the menus hold rather than where they stand, so it uses its own
        // columns instead of addColumns.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // clang-format off
        QTest::newRow("PopupMenu2") << "PopupMenu2" << 80 << "04:00|04:15|04:30|04:45|05:00" << "23:45";
        // For PopupMenu3 the five first rows are all its rows, so its last row is checked twice.
        QTest::newRow("PopupMenu3") << "PopupMenu3" << 5 << "Alle|Heute|Morgen|Diese Woche|Nächste Woche" << "Nächste Woche";
        QTest::newRow("Monatswahl") << "Monatswahl" << 12 << "Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember" << "Dezember";
        // The years 2016 to 2099 inclusive are 2099 - 2016 + 1 = 84 rows.
        QTest::newRow("Jahreswahl") << "Jahreswahl" << 84 << "2016|2017|2018" << "2099";
        // clang-format on
    }
    void popupMenuRows() {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The calendar's choosers as its layout fills them, before the opening replaces the years.
        Kalender k;
        // findChild searches the whole tree here, unlike directChild, because only the menu's
        // contents matter, not its parent.
        const platform::PopupMenu* p = name.startsWith(QLatin1String("PopupMenu"))
                                           ? fx->open()->findChild<platform::PopupMenu*>(name)
                                           : k.GroupBox1->findChild<platform::PopupMenu*>(name);
        QVERIFY(p);
        QCOMPARE(p->rowCount(), count);
        // Rows given in first are compared from index 0 upward; last is compared at count - 1,
        // e.g. index 79 for PopupMenu2.
        const QStringList firstRows = first.split(u'|');
        for (int i = 0; i < firstRows.size(); ++i)
            QCOMPARE(p->rowText(i), firstRows.at(i));
        QCOMPARE(p->rowText(count - 1), last);
        // The drop-down view must carry exactly the menu's font, and that font must be Monospace
        // at 14 pixels.
        QCOMPARE(p->view()->font(), p->font());
        QCOMPARE(p->view()->font().family(), QStringLiteral("Monospace"));
        QCOMPARE(p->view()->font().pixelSize(), 14);
    }

    // The calendar before its opening, as its layout builds it; coordinates are the calendar's own.
    void calendar_data() {
        addColumns("parent");
        // clang-format off
        QTest::newRow("Kalender") << "" << "Kalender" << QRect(0, 0, 300, 310) << "" << "";
        // GroupBox1 fills the calendar exactly, so the group's coordinates and the calendar's
        // coincide.
        QTest::newRow("GroupBox1") << "Kalender" << "GroupBox1" << QRect(0, 0, 300, 310) << "" << "Monospace 14";
        QTest::newRow("Monatswahl") << "GroupBox1" << "Monatswahl" << QRect(20, 20, 142, 22) << "Januar" << "Monospace 14";
        QTest::newRow("Jahreswahl") << "GroupBox1" << "Jahreswahl" << QRect(200, 20, 80, 22) << "2016" << "Monospace 14";
        // Weekday columns sit at x 20, 59, 98, 136, 174, 212 and 250; the day buttons below reuse
        // the same columns.
        QTest::newRow("Label1") << "GroupBox1" << "Label1" << QRect(20, 61, 30, 20) << "Mo" << "Monospace 16 italic";
        QTest::newRow("Label2") << "GroupBox1" << "Label2" << QRect(59, 61, 30, 20) << "Di" << "Monospace 16 italic";
        QTest::newRow("Label3") << "GroupBox1" << "Label3" << QRect(98, 61, 30, 20) << "Mi" << "Monospace 16 italic";
        QTest::newRow("Label4") << "GroupBox1" << "Label4" << QRect(136, 61, 30, 20) << "Do" << "Monospace 16 italic";
        QTest::newRow("Label5") << "GroupBox1" << "Label5" << QRect(174, 61, 30, 20) << "Fr" << "Monospace 16 italic";
        QTest::newRow("Label6") << "GroupBox1" << "Label6" << QRect(212, 61, 30, 20) << "Sa" << "Monospace 16 italic";
        QTest::newRow("Label7") << "GroupBox1" << "Label7" << QRect(250, 61, 30, 20) << "So" << "Monospace 16 italic";
        // Day button i sits in column i % 7 and row i / 7 of a grid whose rows start at y 93, 120,
        // 146, 172, 199 and 225. For example, index 15 is column 1 at x 59, row 2 at y 146. The
        // table lists indices 0 to 36, so its last row holds two buttons. Every button says 1
        // before opening.
        QTest::newRow("Datumsknopf 0") << "GroupBox1" << "Datumsknopf 0" << QRect(20, 93, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 1") << "GroupBox1" << "Datumsknopf 1" << QRect(59, 93, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 2") << "GroupBox1" << "Datumsknopf 2" << QRect(98, 93, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 3") << "GroupBox1" << "Datumsknopf 3" << QRect(136, 93, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 4") << "GroupBox1" << "Datumsknopf 4" << QRect(174, 93, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 5") << "GroupBox1" << "Datumsknopf 5" << QRect(212, 93, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 6") << "GroupBox1" << "Datumsknopf 6" << QRect(250, 93, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 7") << "GroupBox1" << "Datumsknopf 7" << QRect(20, 120, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 8") << "GroupBox1" << "Datumsknopf 8" << QRect(59, 120, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 9") << "GroupBox1" << "Datumsknopf 9" << QRect(98, 120, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 10") << "GroupBox1" << "Datumsknopf 10" << QRect(136, 120, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 11") << "GroupBox1" << "Datumsknopf 11" << QRect(174, 120, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 12") << "GroupBox1" << "Datumsknopf 12" << QRect(212, 120, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 13") << "GroupBox1" << "Datumsknopf 13" << QRect(250, 120, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 14") << "GroupBox1" << "Datumsknopf 14" << QRect(20, 146, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 15") << "GroupBox1" << "Datumsknopf 15" << QRect(59, 146, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 16") << "GroupBox1" << "Datumsknopf 16" << QRect(98, 146, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 17") << "GroupBox1" << "Datumsknopf 17" << QRect(136, 146, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 18") << "GroupBox1" << "Datumsknopf 18" << QRect(174, 146, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 19") << "GroupBox1" << "Datumsknopf 19" << QRect(212, 146, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 20") << "GroupBox1" << "Datumsknopf 20" << QRect(250, 146, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 21") << "GroupBox1" << "Datumsknopf 21" << QRect(20, 172, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 22") << "GroupBox1" << "Datumsknopf 22" << QRect(59, 172, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 23") << "GroupBox1" << "Datumsknopf 23" << QRect(98, 172, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 24") << "GroupBox1" << "Datumsknopf 24" << QRect(136, 172, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 25") << "GroupBox1" << "Datumsknopf 25" << QRect(174, 172, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 26") << "GroupBox1" << "Datumsknopf 26" << QRect(212, 172, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 27") << "GroupBox1" << "Datumsknopf 27" << QRect(250, 172, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 28") << "GroupBox1" << "Datumsknopf 28" << QRect(20, 199, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 29") << "GroupBox1" << "Datumsknopf 29" << QRect(59, 199, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 30") << "GroupBox1" << "Datumsknopf 30" << QRect(98, 199, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 31") << "GroupBox1" << "Datumsknopf 31" << QRect(136, 199, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 32") << "GroupBox1" << "Datumsknopf 32" << QRect(174, 199, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 33") << "GroupBox1" << "Datumsknopf 33" << QRect(212, 199, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 34") << "GroupBox1" << "Datumsknopf 34" << QRect(250, 199, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 35") << "GroupBox1" << "Datumsknopf 35" << QRect(20, 225, 30, 22) << "1" << "Monospace 14";
        QTest::newRow("Datumsknopf 36") << "GroupBox1" << "Datumsknopf 36" << QRect(59, 225, 30, 22) << "1" << "Monospace 14";
        // The three navigation buttons are 40 wide with 12-pixel gaps: 101 + 40 + 12 = 153, and
        // 153 + 52 = 205.
        QTest::newRow("Button1") << "GroupBox1" << "Button1" << QRect(101, 263, 40, 36) << "<<" << "Monospace 16";
        QTest::newRow("Button2") << "GroupBox1" << "Button2" << QRect(153, 263, 40, 36) << "--" << "Monospace 16";
        QTest::newRow("Button3") << "GroupBox1" << "Button3" << QRect(205, 263, 40, 36) << ">>" << "Monospace 16";
        QTest::newRow("Label8") << "GroupBox1" << "Label8" << QRect(20, 274, 47, 18) << "???" << "Monospace 14";
        // clang-format on
    }
    void calendar() {
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QFETCH(QString, font);
        // A fresh, unopened calendar is built for each row; no fixture or clock is involved.
        Kalender k;
        if (parent.isEmpty()) {
            // The calendar's own row compares its position and size directly, without mapping,
            // since the calendar is its own root.
            QCOMPARE(QRect(k.pos(), k.size()), rect);
            return;
        }
        // Only the name Kalender selects the calendar itself; every other parent name selects
        // GroupBox1.
        QWidget* p = parent == QLatin1String("Kalender") ? static_cast<QWidget*>(&k) : k.GroupBox1;
        QWidget* c = nullptr;
        if (name.startsWith(QLatin1String("Datumsknopf "))) {
            // The day buttons share one name; the index tells them apart.
            c = k.datumsknopf(name.mid(12).toInt());
            // All day buttons carry the name Datumsknopf, so a lookup by name would find only one
            // of them. Each button is fetched by index instead, then checked to sit directly in
            // the expected parent and to carry the shared name.
            QVERIFY(c && c->parentWidget() == p && c->objectName() == QLatin1String("Datumsknopf"));
        } else {
            c = directChild(p, name);
        }
        // The calendar is the root, so these rows use the calendar's own coordinates.
        checkControl(&k, c, rect, caption, font);
    }

    // The four name dialogs, the move dialog and the reminder window, each in its own coordinates. A
    // row without a control name is the window itself: its size and title.
    void dialogs_data() {
        addColumns("dialog");
        // clang-format off
        QTest::newRow("KategorieHinzufuegen") << "KategorieHinzufuegen" << "" << QRect(0, 0, 494, 176) << "Kategorie hinzufügen" << "";
        // In each name dialog the 20-high label at y 38 is centred against the 35-high field at y
        // 30, both middles lying near y 48.
        QTest::newRow("KategorieHinzufuegen Label1") << "KategorieHinzufuegen" << "Label1" << QRect(20, 38, 36, 20) << "Name" << "Monospace 14";
        QTest::newRow("KategorieHinzufuegen TextField1") << "KategorieHinzufuegen" << "TextField1" << QRect(61, 30, 413, 35) << "" << "Monospace 14";
        QTest::newRow("KategorieHinzufuegen Button1") << "KategorieHinzufuegen" << "Button1" << QRect(61, 121, 80, 26) << "OK" << "Monospace 14";
        QTest::newRow("KategorieHinzufuegen Button2") << "KategorieHinzufuegen" << "Button2" << QRect(373, 121, 101, 26) << "Abbrechen" << "Monospace 14";
        QTest::newRow("EintragHinzufuegen") << "EintragHinzufuegen" << "" << QRect(0, 0, 494, 176) << "Eintrag hinzufügen" << "";
        QTest::newRow("EintragHinzufuegen Label1") << "EintragHinzufuegen" << "Label1" << QRect(20, 38, 36, 20) << "Name" << "Monospace 14";
        QTest::newRow("EintragHinzufuegen TextField1") << "EintragHinzufuegen" << "TextField1" << QRect(61, 30, 413, 35) << "" << "Monospace 14";
        QTest::newRow("EintragHinzufuegen Button1") << "EintragHinzufuegen" << "Button1" << QRect(61, 121, 80, 26) << "OK" << "Monospace 14";
        QTest::newRow("EintragHinzufuegen Button2") << "EintragHinzufuegen" << "Button2" << QRect(372, 121, 101, 26) << "Abbrechen" << "Monospace 14";
        QTest::newRow("EintragUmbenennen") << "EintragUmbenennen" << "" << QRect(0, 0, 494, 176) << "Eintrag umbenennen" << "";
        QTest::newRow("EintragUmbenennen Label1") << "EintragUmbenennen" << "Label1" << QRect(20, 38, 36, 20) << "Name" << "Monospace 14";
        QTest::newRow("EintragUmbenennen TextField1") << "EintragUmbenennen" << "TextField1" << QRect(61, 30, 413, 35) << "" << "Monospace 14";
        QTest::newRow("EintragUmbenennen Button1") << "EintragUmbenennen" << "Button1" << QRect(61, 121, 80, 26) << "OK" << "Monospace 14";
        QTest::newRow("EintragUmbenennen Button2") << "EintragUmbenennen" << "Button2" << QRect(372, 121, 101, 26) << "Abbrechen" << "Monospace 14";
        QTest::newRow("KategorieUmbenennen") << "KategorieUmbenennen" << "" << QRect(0, 0, 494, 176) << "Kategorie umbenennen" << "";
        QTest::newRow("KategorieUmbenennen Label1") << "KategorieUmbenennen" << "Label1" << QRect(20, 38, 36, 20) << "Name" << "Monospace 14";
        QTest::newRow("KategorieUmbenennen TextField1") << "KategorieUmbenennen" << "TextField1" << QRect(61, 30, 413, 35) << "" << "Monospace 14";
        QTest::newRow("KategorieUmbenennen Button1") << "KategorieUmbenennen" << "Button1" << QRect(61, 121, 80, 26) << "OK" << "Monospace 14";
        QTest::newRow("KategorieUmbenennen Button2") << "KategorieUmbenennen" << "Button2" << QRect(372, 121, 101, 26) << "Abbrechen" << "Monospace 14";
        // The move dialog has no text field. Its Label2 and PopupMenu1 keep the platform font, so
        // their rows name System.
        QTest::newRow("EintragVerschieben") << "EintragVerschieben" << "" << QRect(0, 0, 397, 310) << "Eintrag in Kategorie verschieben" << "";
        QTest::newRow("EintragVerschieben Label1") << "EintragVerschieben" << "Label1" << QRect(30, 27, 89, 20) << "Eintrag" << "Monospace 14";
        QTest::newRow("EintragVerschieben Button1") << "EintragVerschieben" << "Button1" << QRect(39, 247, 80, 26) << "OK" << "Monospace 14";
        QTest::newRow("EintragVerschieben Button2") << "EintragVerschieben" << "Button2" << QRect(245, 247, 101, 26) << "Abbrechen" << "Monospace 14";
        QTest::newRow("EintragVerschieben Label2") << "EintragVerschieben" << "Label2" << QRect(30, 79, 347, 20) << "verschieben nach" << "System";
        QTest::newRow("EintragVerschieben PopupMenu1") << "EintragVerschieben" << "PopupMenu1" << QRect(39, 163, 307, 28) << "" << "System";
        QTest::newRow("ZeitpunktFenster") << "ZeitpunktFenster" << "" << QRect(0, 0, 600, 284) << "Wichtige Mitteilung" << "";
        // The title label spells its words with spaces between the letters, and the caption must
        // match that spacing exactly.
        QTest::newRow("ZeitpunktFenster Label1") << "ZeitpunktFenster" << "Label1" << QRect(20, 59, 553, 53) << "Z e i t p u n k t - E r i n n e r u n g" << "Monospace 24 bold";
        QTest::newRow("ZeitpunktFenster Button1") << "ZeitpunktFenster" << "Button1" << QRect(440, 193, 97, 35) << "Schließen" << "Monospace 14";
        // clang-format on
    }
    void dialogs() {
        QFETCH(QString, dialog);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QFETCH(QString, font);
        // d owns whichever dialog is built and deletes it when the row ends. This includes the
        // window returned by ZeitpunktFenster::zeigen, which reset takes over.
        std::unique_ptr<QWidget> d;
        // Any dialog name not listed falls through to the reminder window, which is built through
        // its static zeigen with no parent rather than through a constructor.
        if (dialog == QLatin1String("KategorieHinzufuegen"))
            d = std::make_unique<KategorieHinzufuegen>();
        else if (dialog == QLatin1String("EintragHinzufuegen"))
            d = std::make_unique<EintragHinzufuegen>();
        else if (dialog == QLatin1String("EintragUmbenennen"))
            d = std::make_unique<EintragUmbenennen>();
        else if (dialog == QLatin1String("KategorieUmbenennen"))
            d = std::make_unique<KategorieUmbenennen>();
        else if (dialog == QLatin1String("EintragVerschieben"))
            d = std::make_unique<EintragVerschieben>();
        else
            d.reset(ZeitpunktFenster::zeigen(nullptr));
        QVERIFY(d);
        // A row without a control name checks only the dialog's size and title.
        if (name.isEmpty()) {
            QCOMPARE(QRect(QPoint(0, 0), d->size()), rect);
            QCOMPARE(d->windowTitle(), caption);
            return;
        }
        // Controls must be direct children of the dialog, and their positions are taken in the
        // dialog's own coordinates.
        checkControl(d.get(), directChild(d.get(), name), rect, caption, font);
    }
};

// QTEST_MAIN runs each test slot once for every row of its _data table, calling init() before and
// cleanup() after each row.
QTEST_MAIN(TestLayoutTables)
#include "tst_layouttables.moc"
