/*
 * Drives the platform controls (pop-up menu, text field, list box, text area, labels, hover tips,
 * segmented button, anchoring, web view) with Qt Test and checks what each one shows, stores and
 * reports. Each private slot is one test, and a slot ending in _data fills the rows for the slot
 * of the same name, which runs once per row. Tests build their widgets on the stack, send real
 * key, mouse and context-menu events or call the controls directly, and read results through
 * getters, QSignalSpy and grabbed pixels. Tests that need a laid-out, visible window wait for it
 * to be exposed first. The clipboard, the context-menu chooser and the hover tip are shared across
 * tests, so the tests that change the chooser or show the tip reset or hide them at their end.
 */
#include "platform/Anchor.h"
#include "platform/ContextMenu.h"
#include "platform/Control.h"
#include "platform/HoverTip.h"
#include "platform/InputBlocker.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/PressButtonWatcher.h"
#include "platform/PushButton.h"
#include "platform/SegmentedButton.h"
#include "platform/Style.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/WebViewBase.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// A line of ordinary German text, long enough to be shown without the font's shaping.
QString deutschLang() {
    // The phrase is 32 characters, so 8000 copies give one paragraph of 256,000 characters with no
    // line break, which is long enough for a text area to set PreferNoShaping on its font.
    return QStringLiteral("Grüße aus Köln, „Äpfel“ – 5 € … ").repeated(8000);
}

} // namespace

// QTEST_MAIN runs the private slots in the order they are declared.
class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    // Adding rows and clearing them must never count as a selection: the spy is attached before
    // anything is added.
    void popupAddingAndClearingRaiseNoSelection() {
        PopupMenu m;
        QSignalSpy spy(&m, &PopupMenu::selectionChanged);
        m.addRows({QStringLiteral("a"), QStringLiteral("b")});
        // Rows exist here, yet none is selected: -1 and an empty selectedText are what "no
        // selection" looks like.
        QCOMPARE(m.selectedRow(), -1);
        QCOMPARE(m.selectedText(), QString());
        m.removeAllRows();
        m.addRow(QStringLiteral("c"));
        QCOMPARE(m.selectedRow(), -1);
        // No selectionChanged at all, neither from adding two rows, nor from removeAllRows, nor
        // from adding again.
        QCOMPARE(spy.count(), 0);
    }

    void popupSelectionByCodeRaisesOnlyOnChange() {
        PopupMenu m;
        m.addRows({QStringLiteral("a"), QStringLiteral("b")});
        // The spy is attached after the rows are added, so it counts only the setSelectedRow
        // calls.
        QSignalSpy spy(&m, &PopupMenu::selectionChanged);
        m.setSelectedRow(1);
        QCOMPARE(spy.count(), 1);
        // The signal's first argument is the newly selected row.
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        m.setSelectedRow(1); // the row already selected: no event
        QCOMPARE(spy.count(), 1);
        m.addRow(QStringLiteral("c")); // adding keeps an existing selection
        QCOMPARE(m.selectedText(), QStringLiteral("b"));
        m.addRows({QStringLiteral("d"), QStringLiteral("e")});
        QCOMPARE(m.selectedText(), QStringLiteral("b"));
        // Two rows, then one, then two more: 5 rows in all, with "e" last at index 4.
        QCOMPARE(m.rowCount(), 5);
        QCOMPARE(m.rowText(4), QStringLiteral("e"));
        QCOMPARE(spy.count(), 1);
    }

    void textFieldKeyDownGetsReturnAndEnterCodes_data() {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<int>("code");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 13;
        // KeypadModifier makes this the keypad's Enter key, whose code 3 must differ from Return's
        // 13.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 3;
        // clang-format on
    }
    void textFieldKeyDownGetsReturnAndEnterCodes() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(int, code);
        TextField f;
        QString got;
        // The handler gets the key as a one-character string, and returning true marks the key as
        // consumed.
        f.onKeyDown = [&](const QString& k) {
            got = k;
            return true;
        };
        QTest::keyClick(&f, Qt::Key(key), mods);
        QCOMPARE(got, QString(QChar(code)));
    }

    void returnKeyIsReturnOrKeypadEnterOnly_data() {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isReturn");
        QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("\r") << true;
        // Keypad Enter's keyText is "\x03" (see keyTextOfKeysWithControlCharacters), so
        // isReturnKey must accept that code as well as CR.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << QStringLiteral("\r") << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QString() << false;
        QTest::newRow("letter") << int(Qt::Key_A) << QStringLiteral("a") << false;
        QTest::newRow("no text") << int(Qt::Key_Shift) << QString() << false;
        // X's texts of keys pressed with Ctrl
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << QStringLiteral("\x03") << false;
        // Ctrl+M carries the same "\r" text as Return, but its key is Key_M, so keyText drops the
        // control character and the result is no Return.
        QTest::newRow("Ctrl+M") << int(Qt::Key_M) << QStringLiteral("\r") << false;
        // clang-format on
    }
    void returnKeyIsReturnOrKeypadEnterOnly() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, isReturn);
        // The two calls are chained as a caller would chain them: the raw key and its text become
        // one code, and the code is then checked.
        QCOMPARE(TextField::isReturnKey(TextField::keyText(key, text)), isReturn);
    }

    // The codes of the named keys come from the key, never from a control character in its text.
    void keyTextOfKeysWithControlCharacters_data() {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        // Ctrl with a letter or a punctuation key yields an empty code, even when its text looks
        // like Backspace, Escape or Delete.
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << QStringLiteral("\x03") << QString();
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << QStringLiteral("\b") << QString();
        QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << QStringLiteral("\x1b") << QString();
        QTest::newRow("Ctrl+?") << int(Qt::Key_Question) << QStringLiteral("\x7f") << QString();
        // Named keys keep their codes: Backspace gives BS and Escape gives ESC, the same
        // characters that the Ctrl rows above drop.
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << QStringLiteral("\b") << QStringLiteral("\b");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QStringLiteral("\x1b") << QStringLiteral("\x1b");
        // The code for keypad Enter is taken from the key, giving "\x03", and its "\r" text is
        // ignored.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << QStringLiteral("\r") << QStringLiteral("\x03");
        QTest::newRow("letter") << int(Qt::Key_A) << QStringLiteral("a") << QStringLiteral("a");
        // A key that Qt does not know, such as a composed character, passes its text through
        // unchanged.
        QTest::newRow("composed") << int(Qt::Key_unknown) << QStringLiteral("é") << QStringLiteral("é");
        // clang-format on
    }
    void keyTextOfKeysWithControlCharacters() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, code);
        QCOMPARE(TextField::keyText(key, text), code);
    }

    void returnInFieldClicksButtonOnce() {
        TextField f;
        PushButton b;
        // clickOnReturn's result is what onKeyDown returns, so it decides whether a key is
        // consumed.
        f.onKeyDown = [&](const QString& k) { return TextField::clickOnReturn(k, &b); };
        QSignalSpy clicks(&b, &QPushButton::clicked);
        QTest::keyClicks(&f, QStringLiteral("ab"));
        QTest::keyClick(&f, Qt::Key_Return);
        QTest::keyClick(&f, Qt::Key_Enter, Qt::KeypadModifier);
        // Both Return and keypad Enter click the button, once each.
        QCOMPARE(clicks.count(), 2);
        // The letters reach the field, so clickOnReturn returns false for keys that are not
        // Return.
        QCOMPARE(f.text(), QStringLiteral("ab"));
    }

    void pressButtonWatcherKnowsTheLastButton() {
        QWidget w;
        PressButtonWatcher watcher;
        // The watcher works as an event filter on the widget and records the button of the last
        // press it sees.
        w.installEventFilter(&watcher);
        QCOMPARE(watcher.last, Qt::NoButton);
        QTest::mouseClick(&w, Qt::RightButton);
        QCOMPARE(watcher.last, Qt::RightButton);
        // The button of a double-click is recorded too.
        QTest::mouseDClick(&w, Qt::LeftButton);
        QCOMPARE(watcher.last, Qt::LeftButton);
    }

    void inputBlockerLetsOnlyTheModalWindowTakeInput() {
        QLineEdit feld;
        feld.show();
        QVERIFY(QTest::qWaitForWindowExposed(&feld));
        {
            // The blocker is active only until the end of this block. The dialog is declared after
            // it, so the dialog is destroyed first.
            InputBlocker blocker;
            QTest::keyClicks(&feld, QStringLiteral("ab"));
            // While blocked, close() is refused and returns false, and the keys typed before it
            // were dropped.
            QVERIFY(!feld.close());
            QDialog box;
            box.setModal(true);
            auto* boxFeld = new QLineEdit(&box);
            box.show();
            // The modal dialog is the one window that still takes keys.
            QTest::keyClicks(boxFeld, QStringLiteral("ok"));
            QCOMPARE(boxFeld->text(), QStringLiteral("ok"));
        }
        // After the blocker is gone, nothing typed during the block has arrived, the field is
        // still shown and it takes keys again.
        QCOMPARE(feld.text(), QString());
        QVERIFY(feld.isVisible());
        QTest::keyClicks(&feld, QStringLiteral("ab"));
        QCOMPARE(feld.text(), QStringLiteral("ab"));
    }

    void textFieldConsumedKeyIsNotTyped() {
        TextField f;
        // Only "x" is consumed, so it is the one letter missing from the text.
        f.onKeyDown = [](const QString& k) { return k == QLatin1String("x"); };
        QTest::keyClicks(&f, QStringLiteral("axb"));
        QCOMPARE(f.text(), QStringLiteral("ab"));
    }

    void maskedFieldTakesDigitsAndCountsEmptyUntilTyped() {
        TextField f;
        f.setInputMask(QStringLiteral("99:99"));
        // A masked field's text() keeps the separator, ":" here, so the field counts as empty
        // until something is typed.
        QVERIFY(f.isEmptyInput());
        QTest::keyClicks(&f, QStringLiteral("1a2"));
        // Mask digit 9 accepts only digits: "a" is rejected, and the two digits fill the first
        // group.
        QCOMPARE(f.text(), QStringLiteral("12:"));
        QVERIFY(!f.isEmptyInput());
    }

    void listBoxPercentWidthsFollowResize() {
        ListBox lb(nullptr, 2);
        // "40%" is a share of the viewport's width and "*" takes what is left. For a 480-pixel
        // viewport that gives qRound(192.0) = 192 and 288, which add up to the full width.
        lb.setColumnWidths(QStringLiteral("40%,*"));
        lb.resize(500, 300);
        lb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lb));
        const int w = lb.viewport()->width();
        QCOMPARE(lb.columnWidth(0), qRound(w * 0.4));
        QCOMPARE(lb.columnWidth(0) + lb.columnWidth(1), w);
        lb.resize(900, 300);
        // QTRY_COMPARE waits, because the widths follow the resize only once the resulting events
        // are handled.
        QTRY_COMPARE(lb.columnWidth(0) + lb.columnWidth(1), lb.viewport()->width());
        QCOMPARE(lb.columnWidth(0), qRound(lb.viewport()->width() * 0.4));
    }

    void listBoxRowFromXYCountsTheHeader() {
        ListBox lb;
        lb.setHeading({QStringLiteral("Kopf")});
        lb.setDefaultRowHeight(30);
        lb.resize(300, 300);
        lb.addRow(QStringLiteral("a"));
        lb.addRow(QStringLiteral("b"));
        lb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lb));
        // rowFromXY takes the list box's own coordinates, header included, so the viewport's top
        // offset has to be added to the row positions.
        const int top = lb.viewport()->mapTo(&lb, QPoint(0, 0)).y();
        QCOMPARE(lb.rowFromXY(10, top + 5), 0);
        QCOMPARE(lb.rowFromXY(10, top + 35), 1);
        // With 30-pixel rows, top+5 falls in row 0 and top+35 in row 1. top+65 would be row 2,
        // which does not exist, so the answer is -1.
        QCOMPARE(lb.rowFromXY(10, top + 65), -1); // below the last row
        // y = 1 lies on the header, above the first row, so it is no row either.
        QCOMPARE(lb.rowFromXY(10, 1), -1);        // on the header
    }

    void listBoxPaintsBackgroundOfEmptyRowsToo() {
        ListBox lb;
        lb.setDefaultRowHeight(20);
        lb.resize(200, 200);
        lb.addRow(QStringLiteral("only"));
        QSet<int> rows;
        lb.onPaintCellBackground = [&](QPainter& g, int row, int, const QSize& size) {
            rows.insert(row);
            g.fillRect(QRect(QPoint(0, 0), size), Qt::red);
            return true;
        };
        // grab() paints the widget without showing it, which calls onPaintCellBackground for each
        // row it covers.
        const QImage img = lb.grab().toImage();
        QVERIFY(rows.contains(0));
        // Only row 0 exists, yet the background is painted for row 3 as well: the rows below the
        // last one are painted too.
        QVERIFY(rows.contains(3));
        // With 20-pixel rows, row 3 covers viewport y 60 to 79, so y = 70 lies inside it.
        const QPoint below = lb.viewport()->mapTo(&lb, QPoint(50, 70)); // row 3, empty
        QCOMPARE(img.pixelColor(below), QColor(Qt::red));
    }

    // The bulk append gives the same cells as adding row by row: texts, missing cells empty, flags and
    // check boxes of the column types, the default row height; it appends after rows already there.
    void listBoxAddRowsMatchesAddRow() {
        // Each list is filled the same way: column 1 holds check boxes, rows are 24 pixels high,
        // and one row is there before the others are added. The three rows are complete, one cell
        // short, and one cell too many for two columns.
        const auto fill = [](ListBox& lb, bool bulk) {
            lb.setColumnType(1, ListBox::ColumnType::CheckBox);
            lb.setDefaultRowHeight(24);
            lb.addRow(QStringList{QStringLiteral("vorher"), QStringLiteral("x")});
            const QList<QStringList> rows{
                {QStringLiteral("a"), QStringLiteral("1")},
                {QStringLiteral("b")},
                {QStringLiteral("c"), QStringLiteral("3"), QStringLiteral("zu viel")}};
            if (bulk)
                lb.addRows(rows);
            else
                for (const QStringList& r : rows)
                    lb.addRow(r);
        };
        // The same fill is done row by row in einzeln and in bulk in alle, and the two results are
        // compared cell by cell.
        ListBox einzeln(nullptr, 2), alle(nullptr, 2);
        fill(einzeln, false);
        fill(alle, true);
        // One row from before plus three appended gives 4 rows.
        QCOMPARE(alle.rowCount(), 4);
        QCOMPARE(alle.cellText(0, 0), QStringLiteral("vorher"));
        QCOMPARE(alle.cellText(2, 0), QStringLiteral("b"));
        // The missing second cell of row "b" reads as empty.
        QCOMPARE(alle.cellText(2, 1), QString());
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(alle.rowHeight(r), 24);
            for (int c = 0; c < 2; ++c) {
                QCOMPARE(alle.cellText(r, c), einzeln.cellText(r, c));
                QCOMPARE(alle.item(r, c)->flags(), einzeln.item(r, c)->flags());
                QCOMPARE(alle.item(r, c)->data(Qt::CheckStateRole),
                         einzeln.item(r, c)->data(Qt::CheckStateRole));
            }
        }
        // Row 1 is "a" in the text column, which is not editable after the bulk append.
        QVERIFY(!(alle.item(1, 0)->flags() & Qt::ItemIsEditable));
        // Updates are enabled once addRows returns.
        QVERIFY(alle.updatesEnabled());
        // An empty list appends nothing.
        alle.addRows({});
        QCOMPARE(alle.rowCount(), 4);
    }

    void listBoxSetRowsReplacesEveryRow() {
        ListBox lb(nullptr, 2);
        lb.addRow(QStringList{QStringLiteral("alt"), QStringLiteral("alt")});
        // The QStringList overload makes one row per string with only its first cell filled, and
        // it replaces the old row.
        lb.setRows(QStringList{QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(lb.rowCount(), 2);
        QCOMPARE(lb.cellText(0, 0), QStringLiteral("a"));
        QCOMPARE(lb.cellText(0, 1), QString());
        // The QList<QStringList> overload fills several cells per row.
        lb.setRows(QList<QStringList>{{QStringLiteral("c"), QStringLiteral("3")}});
        QCOMPARE(lb.rowCount(), 1);
        QCOMPARE(lb.cellText(0, 1), QStringLiteral("3"));
        // An empty list removes every row.
        lb.setRows(QStringList());
        QCOMPARE(lb.rowCount(), 0);
    }

    // A text colour given to a control stays its own, also when it equals the one it inherited so far
    // and the control has colours of its own already; giving it again changes nothing.
    void textColorGivenStaysWhenTheParentsChanges() {
        QWidget parent;
        auto* child = new QLabel(&parent);
        // The child gets a palette of its own first, so the test covers a control that already has
        // colours of its own.
        setBackgroundColor(child, Qt::white);
        setTextColor(&parent, Qt::red);
        // This red equals the one the child inherits at this point, yet it must still be kept as
        // the child's own.
        setTextColor(child, Qt::red);
        // Giving the same colour a second time must not undo the first.
        setTextColor(child, Qt::red);
        // The parent's change to blue must not reach the child.
        setTextColor(&parent, Qt::blue);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                QCOMPARE(child->palette().color(group, role), QColor(Qt::red));
        // Setting the text colour leaves the background given before it.
        QCOMPARE(child->palette().color(QPalette::Window), QColor(Qt::white));
        setTextColor(child, Qt::green);
        // A different colour given to the child does replace its own.
        QCOMPARE(child->palette().color(QPalette::Text), QColor(Qt::green));
    }

    // A control whose parent shows its look's font already gets none of its own, and shows what a
    // font of its own would give it: the same properties, taken from the same places (resolve mask),
    // also in a pop-up menu's drop-down list.
    void lookFontIsTheSameWhetherGivenOrInherited_data() {
        // A default QFont has resolve mask 0 and stands for a page with no font of its own.
        QTest::addColumn<QFont>("parentFont"); // mask 0: the parent has none of its own
        QTest::addColumn<QFont>("lookFont");
        QTest::addColumn<bool>("ownFont");
        const QFont none;
        QTest::newRow("no page font") << none << monoFont(14) << true;
        // The page already has the look's font, so the control takes none of its own.
        QTest::newRow("page font") << monoFont(14) << monoFont(14) << false;
        QTest::newRow("larger italic") << monoFont(14) << monoFont(16, true) << true;
        // The page is italic and the look upright, so the look has to set its own font.
        QTest::newRow("upright in italic") << monoFont(14, true) << monoFont(14) << true;
        QTest::newRow("system font") << monoFont(14) << systemFont() << true;
    }
    void lookFontIsTheSameWhetherGivenOrInherited() {
        QFETCH(QFont, parentFont);
        QFETCH(QFont, lookFont);
        QFETCH(bool, ownFont);
        QWidget page;
        // The font is set only when it resolves something, so the no-page-font row keeps the
        // page's font unset.
        if (parentFont.resolveMask()) page.setFont(parentFont);
        const Look look{.font = lookFont};
        auto* label = control<Label>(&page, {"Label", 0, 0, 80, 20, {}, "Text"}, look);
        auto* menu = control<PopupMenu>(&page, {"Menu", 0, 30, 80, 20}, look);
        // These controls get the look's font by setFont directly, giving the expected font to
        // compare against.
        auto* givenLabel = new Label(&page);
        givenLabel->setFont(lookFont);
        auto* givenMenu = new PopupMenu(&page);
        givenMenu->setFont(lookFont);
        // WA_SetFont tells whether the built control was given a font of its own.
        QCOMPARE(label->testAttribute(Qt::WA_SetFont), ownFont);
        QCOMPARE(menu->testAttribute(Qt::WA_SetFont), ownFont);
        const std::pair<QWidget*, QWidget*> pairs[] = {
            {label, givenLabel}, {menu, givenMenu}, {menu->view(), givenMenu->view()}};
        for (const auto& [built, given] : pairs) {
            QCOMPARE(built->font(), given->font());
            QCOMPARE(built->font().toString(), given->font().toString());
            // A font can compare equal and still differ in which properties it resolves, so the
            // mask is compared as well.
            QCOMPARE(built->font().resolveMask(), given->font().resolveMask());
        }
    }

    // Whoever watches the list's model hears of the appended cells in one change, not one per cell.
    void listBoxAddRowsAnnouncesCellsOnce() {
        ListBox lb(nullptr, 2);
        lb.addRow(QStringLiteral("vorher"));
        // The spy is attached after the first row, so it sees only the bulk append.
        QSignalSpy changed(lb.model(), &QAbstractItemModel::dataChanged);
        lb.addRows({{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b")}});
        // One dataChanged covers all the appended cells.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), lb.model()->index(1, 0));
        // The change spans row 1 column 0 to row 2 column 1: the two new rows, both columns, after
        // the row already there.
        QCOMPARE(changed.at(0).at(1).toModelIndex(), lb.model()->index(2, 1));
    }

    void listBoxCheckStateSurvivesColumnTypeSwitch() {
        ListBox lb;
        lb.setColumnType(0, ListBox::ColumnType::CheckBox);
        lb.addRow(QStringLiteral("a"));
        // A new check-box cell starts unchecked.
        QVERIFY(!lb.cellCheck(0, 0));
        lb.setCellCheck(0, 0, true);
        lb.setColumnType(0, ListBox::ColumnType::Text);
        // A text column shows no check box, since the cell has no check-state data.
        QVERIFY(!lb.item(0, 0)->data(Qt::CheckStateRole).isValid()); // no box shown
        // The state set before the switch is still kept behind the text column.
        QVERIFY(lb.cellCheck(0, 0));
        lb.setCellCheck(0, 0, false);
        lb.setColumnType(0, ListBox::ColumnType::CheckBox);
        // A change made while the column is text shows once the box comes back.
        QCOMPARE(lb.item(0, 0)->checkState(), Qt::Unchecked);
    }

    void listBoxConsumedMouseDownSelectsNothing() {
        ListBox lb;
        lb.resize(200, 200);
        lb.addRow(QStringLiteral("a"));
        lb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lb));
        bool consume = true;
        QPoint at;
        // The handler returns whether it consumes the press.
        lb.onMouseDown = [&](int x, int y) {
            at = QPoint(x, y);
            return consume;
        };
        const QPoint inRow = lb.visualItemRect(lb.item(0, 0)).center();
        QTest::mouseClick(lb.viewport(), Qt::LeftButton, {}, inRow);
        // A consumed press selects no row.
        QCOMPARE(lb.selectedRow(), -1);
        // The handler gets the point in the list box's coordinates, not the viewport's.
        QCOMPARE(at, lb.viewport()->mapTo(&lb, inRow));
        consume = false;
        QTest::mouseClick(lb.viewport(), Qt::LeftButton, {}, inRow);
        // An unconsumed press selects as usual.
        QCOMPARE(lb.selectedRow(), 0);
        QCOMPARE(lb.selectedText(), QStringLiteral("a"));
    }

    // Qt hands the second press of a double-click to the view as a double-click, not as a press.
    void listBoxDoubleClickIsTwoPresses_data() {
        // clang-format off
        QTest::addColumn<bool>("consume");
        QTest::addColumn<int>("secondRow");
        QTest::newRow("same row") << false << 0;
        QTest::newRow("same row, presses consumed") << true << 0;
        QTest::newRow("second press on the next row") << false << 1;
        // clang-format on
    }
    void listBoxDoubleClickIsTwoPresses() {
        QFETCH(bool, consume);
        QFETCH(int, secondRow);
        ListBox lb;
        lb.resize(200, 200);
        lb.addRow(QStringLiteral("a"));
        lb.addRow(QStringLiteral("b"));
        lb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lb));
        QList<QPoint> downs;
        QList<int> cells;
        lb.onMouseDown = [&](int x, int y) {
            downs.append(QPoint(x, y));
            return consume;
        };
        // Returning false from onCellPressed lets the press go on.
        lb.onCellPressed = [&](int row, int, int, int) {
            cells.append(row);
            return false;
        };
        const QPoint first = lb.visualItemRect(lb.item(0, 0)).center();
        const QPoint second = lb.visualItemRect(lb.item(secondRow, 0)).center();
        QTest::mousePress(lb.viewport(), Qt::LeftButton, {}, first);
        QTest::mouseRelease(lb.viewport(), Qt::LeftButton, {}, first);
        // The second press comes as a double-click event, and it may land on another row.
        QTest::mouseDClick(lb.viewport(), Qt::LeftButton, {}, second);
        QTest::mouseRelease(lb.viewport(), Qt::LeftButton, {}, second);
        // Exactly two downs are reported, one for each press, both in the list box's coordinates.
        QCOMPARE(downs, (QList<QPoint>{lb.viewport()->mapTo(&lb, first), lb.viewport()->mapTo(&lb, second)}));
        // When the presses are consumed, no cell is reported pressed. Otherwise each press reports
        // its own row.
        QCOMPARE(cells, consume ? QList<int>{} : (QList<int>{0, secondRow}));
        // A consumed pair selects nothing, and an unconsumed one selects the row of the second
        // press.
        QCOMPARE(lb.selectedRow(), consume ? -1 : secondRow);
    }

    // Text fields hold any length: a pasted text is never cut at Qt's default of 32,767 characters.
    void textFieldTakesLongText() {
        TextField f;
        // 40,000 is more than 32,767, so a field that kept Qt's default limit would cut this text.
        const QString lang(40000, u'x');
        f.insert(lang);
        QCOMPARE(f.text().size(), 40000);
        // setText is checked as well as insert, here with 80,000 characters.
        f.setText(lang + lang);
        QCOMPARE(f.text().size(), 80000);
    }

    // Labels and hover tips show names and file text (an appointment's) as they are: a tag in them is
    // text, never markup, and names no picture to load. Read as markup, "<img src=x>Zwei" would be
    // laid out as "Zwei" and a picture, narrower than its letters.
    void labelsAndTipsShowMarkupAsText_data() {
        QTest::addColumn<bool>("tip");
        QTest::newRow("label") << false;
        QTest::newRow("hover tip") << true;
    }
    void labelsAndTipsShowMarkupAsText() {
        QFETCH(bool, tip);
        // Read as markup, this would be a picture followed by a bold "Zwei".
        const QString name = QStringLiteral("<img src=x><b>Zwei</b>");
        Label label;
        QLabel* gezeigt = &label;
        if (tip) {
            // The tip is a top-level widget named "HoverTip", and the loop finds it among all
            // top-level widgets.
            hoverTip::show(name, 0, 0);
            gezeigt = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("HoverTip")) gezeigt = qobject_cast<QLabel*>(w);
            QVERIFY(gezeigt);
        } else {
            label.setText(name);
            label.show();
        }
        // The text is kept as given.
        QCOMPARE(gezeigt->text(), name);
        // Shown as plain text, the width must be at least that of all its characters. Read as
        // markup, it would be narrower.
        QVERIFY(gezeigt->sizeHint().width() >= gezeigt->fontMetrics().horizontalAdvance(name));
        // The tip is hidden so that it does not stay up for later tests.
        hoverTip::hide();
    }

    void contextMenuAnswersChosenItemByText() {
        TextArea ta;
        ta.resize(200, 100);
        QStringList shown;
        QString chosen;
        // The items are added to the list the menu is built from, and returning true lets the menu
        // be shown.
        ta.onConstructContextualMenu = [](QStringList& items, int, int) {
            items << QStringLiteral("Kopieren") << QStringLiteral("-") << QStringLiteral("A & B");
            return true;
        };
        ta.onContextualMenuItemSelected = [&](const QString& t) {
            chosen = t;
            return false;
        };
        // The chooser takes the place of the interactive menu and picks the last item, so no menu
        // waits for a user.
        setContextMenuChooser([&](const QStringList& items) {
            shown = items;
            return items.last();
        });
        // The event carries the point in viewport coordinates and its global position, as a
        // right-click would.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), ta.viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(ta.viewport(), &e);
        // The chooser is global state, so it is reset before the checks, which could otherwise
        // stop the test early and leave it set.
        setContextMenuChooser(nullptr);
        // All three items were handed to the chooser.
        QCOMPARE(shown.size(), 3);
        // The chosen item comes back by its text, with the "&" kept as it is.
        QCOMPARE(chosen, QStringLiteral("A & B"));
    }

    // The text goes out as it stands: only a paragraph end becomes LF, which Shift+Return makes too.
    void textAreaTextKeepsEveryCharacterButParagraphEnds_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        // In "typed", each character is typed at the end of the text, and "^" stands for
        // Shift+Return.
        QTest::addColumn<QString>("typed"); // at the end, "^" for Shift+Return
        QTest::addColumn<QString>("out");
        QTest::newRow("line separator") << u"a\u2028b"_s << QString() << u"a\u2028b"_s;
        QTest::newRow("no-break space and tab") << u"a\u00a0b\tc"_s << QString() << u"a\u00a0b\tc"_s;
        // U+2029 makes a new paragraph, and that paragraph end becomes LF.
        QTest::newRow("paragraph separator") << u"a\u2029b"_s << QString() << u"a\nb"_s;
        QTest::newRow("line separator, typed after") << u"a\u2028b"_s << u"c"_s << u"a\u2028bc"_s;
        // Shift+Return comes out as LF, the same as a paragraph end, while a U+2028 already in the
        // text stays U+2028.
        QTest::newRow("Shift+Return") << u"a"_s << u"^b"_s << u"a\nb"_s;
        // clang-format on
    }
    void textAreaTextKeepsEveryCharacterButParagraphEnds() {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QString, out);
        TextArea ta;
        ta.setPlainText(text);
        ta.moveCursor(QTextCursor::End);
        for (const QChar c : typed) {
            if (c == u'^')
                QTest::keyClick(&ta, Qt::Key_Return, Qt::ShiftModifier);
            else
                QTest::keyClicks(&ta, QString(c));
        }
        QCOMPARE(ta.text(), out);
    }

    // A long note is laid out only where it is seen: from the top straight to its end, the lines in
    // between never are (the layout of a whole 5 MB note took more than a second of CPU).
    void textAreaLaysOutOnlyWhatIsSeen() {
        TextArea ta;
        ta.resize(400, 200);
        // 20,000 lines make 20,000 blocks, each one line long.
        ta.setPlainText(u"Eine Zeile einer langen Notiz, wie viele.\n"_s.repeated(20000));
        ta.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ta));
        QTest::keyClick(&ta, Qt::Key_End, Qt::ControlModifier);
        // The repaint makes the view lay out what it now shows at the end.
        ta.repaint();
        QVERIFY(ta.textCursor().atEnd());
        int gelegt = 0;
        for (QTextBlock b = ta.document()->firstBlock(); b.isValid(); b = b.next())
            gelegt += b.layout()->lineCount() > 0;
        // Fewer than 200 of the 20,000 blocks were laid out: those seen at the top and at the end.
        // On failure the count is printed.
        QVERIFY2(gelegt < 200, qPrintable(QString::number(gelegt)));
    }

    // A new text starts afresh: at its top, with nothing of the old one to undo.
    void textAreaNewTextStartsAtItsTopWithNothingToUndo() {
        TextArea ta;
        ta.resize(300, 100);
        ta.setPlainText(u"eins\n"_s.repeated(500));
        ta.moveCursor(QTextCursor::End);
        // Typing makes an undo step that must not survive the new text.
        QTest::keyClicks(&ta, u"x"_s);
        ta.setPlainText(u"zwei "_s.repeated(300));
        QCOMPARE(ta.textCursor().position(), 0);
        QCOMPARE(ta.verticalScrollBar()->value(), 0);
        // The new text is neither undoable nor counted as modified.
        QVERIFY(!ta.document()->isUndoAvailable());
        QVERIFY(!ta.document()->isModified());
        // Ctrl+Z finds nothing to undo and leaves the new text as it is.
        QTest::keyClick(&ta, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ta.text(), u"zwei "_s.repeated(300));
    }

    void textAreaWrapsLongRunsAnywhere_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("anywhere");
        const QString wort = QStringLiteral("Wort ");
        QTest::newRow("empty") << QString() << false;
        // 200,000 five-letter words give a megabyte with a break opportunity every five
        // characters, so wrapping at words is fine.
        QTest::newRow("a megabyte of words") << wort.repeated(200000) << false;
        // A run of 2,000 characters is below the limit, while the 4,000-character runs below it
        // are above it.
        QTest::newRow("a link of a few lines") << QString(2000, u'x') << false;
        QTest::newRow("one line of a megabyte") << QString(1000000, u'x') << true;
        QTest::newRow("many runs of 4,000") << (QString(4000, u'x') + u'\n').repeated(40) << true;
        // A no-break space joins the runs, so 5,000 pieces of ten characters make one unbroken run
        // of 50,000.
        QTest::newRow("no-break spaces glue") << QString(QStringLiteral("xxxxxxxxx") + QChar::Nbsp).repeated(5000) << true;
        // Tabs are break opportunities, so the runs are only nine characters long.
        QTest::newRow("tabs break") << QStringLiteral("xxxxxxxxx\t").repeated(50000) << false;
        // clang-format on
    }
    // Qt's word wrap looks ahead to the end of a word for every line of it: a megabyte without a blank
    // took minutes to show.
    void textAreaWrapsLongRunsAnywhere() {
        QFETCH(QString, text);
        QFETCH(bool, anywhere);
        const QTextOption::WrapMode mode =
            anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
        // wrapModeFor is checked by itself, then through setPlainText.
        QCOMPARE(TextArea::wrapModeFor(text), mode);
        TextArea ta;
        // A 300,000-character run sets WrapAnywhere first, so each row's mode must be worked out
        // afresh.
        ta.setPlainText(QString(300000, u'y')); // the mode of the text before doesn't stay
        ta.setPlainText(text);
        QCOMPARE(ta.wordWrapMode(), mode);
        // QTextDocument counts one more character than the text, for the final paragraph
        // separator, so the text itself was stored unchanged.
        QCOMPARE(ta.document()->characterCount(), text.size() + 1);
    }

    void textAreaPastingALongRunWrapsAnywhere() {
        TextArea ta;
        ta.setPlainText(QStringLiteral("kurz"));
        // A short text starts with word wrap.
        QCOMPARE(ta.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        auto* lang = new QMimeData; // the clipboard takes it
        lang->setText(QString(1000000, u'z'));
        QApplication::clipboard()->setMimeData(lang, QClipboard::Clipboard);
        ta.moveCursor(QTextCursor::End);
        ta.paste();
        // Pasting a megabyte run switches the mode to WrapAnywhere.
        QCOMPARE(ta.wordWrapMode(), QTextOption::WrapAnywhere);
        // Four characters plus the million pasted.
        QCOMPARE(ta.toPlainText().size(), 4 + 1000000);
    }

    // Qt throws a paragraph's layout away after every paint and works it out again, over the whole
    // paragraph, for every cursor blink: in a megabyte line each cost a fifth of a second.
    void textAreaKeepsTheLayoutOfLongParagraphs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("kept");
        // 3,000 lines of 99 characters are short paragraphs, none of which keeps its layout.
        QTest::newRow("a note of lines") << (QString(99, u'x') + u'\n').repeated(3000) << QString() << false;
        QTest::newRow("one long line") << QString(200000, u'x') << QString() << true;
        QTest::newRow("one long line of words")
            << QStringLiteral("Wort ").repeated(40000) << QString() << true;
        // A long run that arrives by insertPlainText after a short text counts too.
        QTest::newRow("a long line pasted") << QStringLiteral("kurz") << QString(200000, u'y') << true;
    }
    void textAreaKeepsTheLayoutOfLongParagraphs() {
        QFETCH(QString, text);
        QFETCH(QString, pasted);
        QFETCH(bool, kept);
        TextArea ta;
        ta.resize(400, 200);
        ta.setPlainText(text);
        if (!pasted.isEmpty()) {
            ta.moveCursor(QTextCursor::End);
            ta.insertPlainText(pasted);
        }
        // grab() paints the text area once, after which the layouts would otherwise be thrown
        // away.
        ta.grab();
        bool keptAny = false;
        for (QTextBlock b = ta.document()->firstBlock(); b.isValid(); b = b.next())
            keptAny = keptAny || b.layout()->cacheEnabled();
        QCOMPARE(keptAny, kept);
    }

    // A kept layout is no stale one: a colour or a character added after a paint shows at once.
    void textAreaShowsChangesToALongParagraph_data() {
        QTest::addColumn<bool>("colour");
        QTest::newRow("coloured") << true;
        QTest::newRow("typed") << false;
    }
    void textAreaShowsChangesToALongParagraph() {
        QFETCH(bool, colour);
        TextArea ta;
        ta.resize(400, 200);
        ta.setPlainText(QString(200000, u'x'));
        // The viewport is painted once before the change, so the long paragraph's layout may be
        // kept.
        const QImage vorher = ta.viewport()->grab().toImage();
        if (colour) {
            // Characters 0 to 10 are coloured red.
            ta.setRangeColor(0, 10, Qt::red);
        } else {
            ta.moveCursor(QTextCursor::Start);
            QTest::keyClicks(&ta, QStringLiteral("W"));
        }
        const QImage nachher = ta.viewport()->grab().toImage();
        QVERIFY(nachher != vorher);
        bool rot = false;
        for (int y = 0; y < nachher.height(); ++y)
            for (int x = 0; x < nachher.width(); ++x) {
                const QColor p = nachher.pixelColor(x, y);
                // Any clearly red pixel counts, with thresholds that leave room for antialiased
                // edges.
                rot = rot || (p.red() > 200 && p.green() < 80 && p.blue() < 80);
            }
        QCOMPARE(rot, colour);
        // Typing adds a character while colouring adds none.
        QCOMPARE(ta.toPlainText().size(), colour ? 200000 : 200001);
    }

    void textAreaSkipsShapingOnlyWhereItLooksTheSame_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("skips");
        // The phrase is 40 characters, so 5,000 copies make a single paragraph of 200,000
        // characters.
        const QString deutsch = QStringLiteral("Grüße aus Köln, „Äpfel“ – 5 € … Straße; ");
        QTest::newRow("a short note") << deutsch << false;
        QTest::newRow("a long line of German") << deutsch.repeated(5000) << true;
        // The same amount of text as short lines does not skip shaping, because no paragraph is
        // long.
        QTest::newRow("a long note of short lines") << (deutsch + u'\n').repeated(5000) << false;
        // Lines ended by CR count as short lines here, as lines ended by LF do.
        QTest::newRow("a long note of lines ended by CR") << (deutsch + u'\r').repeated(5000) << false;
        QTest::newRow("Greek and Cyrillic") << QStringLiteral("Καλημέρα Привет ").repeated(20000) << true;
        // A combining accent, a right-to-left script, an emoji or a joiner needs shaping, even at
        // the end of a long line.
        QTest::newRow("a combining accent") << deutsch.repeated(5000) + QStringLiteral("e\u0301") << false;
        QTest::newRow("Arabic") << QStringLiteral("مرحبا ") + deutsch.repeated(5000) << false;
        QTest::newRow("an emoji") << deutsch.repeated(5000) + QStringLiteral("\U0001F600") << false;
        QTest::newRow("a joiner") << deutsch.repeated(5000) + QChar(0x200D) << false;
    }
    void textAreaSkipsShapingOnlyWhereItLooksTheSame() {
        QFETCH(QString, text);
        QFETCH(bool, skips);
        QCOMPARE(TextArea::skipsShaping(text), skips);
        TextArea ta;
        // A long German line sets PreferNoShaping first, so each row must clear it or set it
        // again.
        ta.setPlainText(deutschLang()); // what the note before chose doesn't stay
        ta.setPlainText(text);
        // The choice is made through PreferNoShaping in the text area's font style strategy.
        QCOMPARE(bool(ta.font().styleStrategy() & QFont::PreferNoShaping), skips);
        // Skipping shaping changes how the text is shown, never the text itself.
        QCOMPARE(ta.toPlainText().size(), text.size());
    }

    // A mark that needs the shaping, added to a note shown without it, brings it back.
    void textAreaShapesAgainWhenTheTextNeedsIt_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("pasted") << QStringLiteral("pasted");
        QTest::newRow("typed") << QStringLiteral("typed");
        QTest::newRow("inserted") << QStringLiteral("inserted");
    }
    void textAreaShapesAgainWhenTheTextNeedsIt() {
        QFETCH(QString, how);
        const QString mark = QStringLiteral("\u0301");
        TextArea ta;
        ta.setPlainText(deutschLang());
        // The note starts without shaping.
        QVERIFY(ta.font().styleStrategy() & QFont::PreferNoShaping);
        ta.moveCursor(QTextCursor::End);
        if (how == u"typed") {
            QTest::keyClick(&ta, Qt::Key_E);
            // The accent arrives by itself with an unknown key, the way composed input can come.
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, mark);
            QApplication::sendEvent(&ta, &taste);
        } else if (how == u"pasted") {
            auto* m = new QMimeData; // the clipboard takes it
            m->setText(QStringLiteral("e") + mark);
            QApplication::clipboard()->setMimeData(m, QClipboard::Clipboard);
            ta.paste();
        } else {
            ta.insertPlainText(QStringLiteral("e") + mark);
        }
        // QTRY_VERIFY waits, because the font may change only after pending events are handled.
        QTRY_VERIFY(!(ta.font().styleStrategy() & QFont::PreferNoShaping));
        // The mark is stored as typed, pasted or inserted, as the last raw character.
        QVERIFY(ta.document()->toRawText().endsWith(mark));
    }

    // What a long note shows of ordinary text is what a short one shows.
    void textAreaShowsTextOfALongNoteAsAShortOne_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("German") << QStringLiteral("Grüße aus Köln: „Äpfel“, Öl – 10 € … fi ffi AV To");
        QTest::newRow("Greek and Cyrillic") << QStringLiteral("Καλημέρα κόσμε, Привет мир");
        QTest::newRow("a combining accent") << QStringLiteral("Cafe\u0301 na\u0308ive x\u0323\u0302");
        QTest::newRow("Arabic") << QStringLiteral("Gruß: مرحبا بالعالم");
    }
    void textAreaShowsTextOfALongNoteAsAShortOne() {
        QFETCH(QString, line);
        QImage bild[2];
        for (int lang = 0; lang < 2; ++lang) {
            TextArea ta;
            // A fixed font of a fixed size makes both pictures comparable pixel for pixel.
            ta.setFont(QFont(QStringLiteral("Monospace"), 14));
            ta.resize(600, 120);
            // The long note holds the line, then a paragraph as long as the ones that skip the shaping.
            ta.setPlainText(line + u'\n' + (lang ? QString(200000, u'x') : QStringLiteral("x")));
            const QImage ganz = ta.viewport()->grab().toImage();
            const QRectF ersteZeile =
                ta.document()->documentLayout()->blockBoundingRect(ta.document()->firstBlock());
            // Only the first paragraph's bounding rectangle is cut out and compared.
            bild[lang] = ganz.copy(ersteZeile.toAlignedRect());
        }
        QVERIFY(!bild[0].isNull());
        // The first line looks the same in both notes, pixel for pixel.
        QCOMPARE(bild[1], bild[0]);
    }

    void segmentedButtonStartsAndReturnsToNoSelection() {
        SegmentedButton s;
        s.resize(173, 24);
        for (const char* c : {"3", "5", "10"})
            s.addSegment(QString::fromLatin1(c), 24);
        // Three segments of 24 pixels are stretched to the button's width of 173.
        s.fitToWidth();
        QCOMPARE(s.selectedSegment(), -1);
        // The spy is attached after the segments are added, so it counts only the click.
        QSignalSpy spy(&s, &SegmentedButton::pressed);
        QTest::mouseClick(s.segment(2), Qt::LeftButton);
        QCOMPARE(s.selectedSegment(), 2);
        QCOMPARE(spy.count(), 1);
        // pressed carries the index of the clicked segment.
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        // -1 returns the button to no selection.
        s.setSelectedSegment(-1);
        QCOMPARE(s.selectedSegment(), -1);
        // The last segment ends at x 172, the rightmost of 173 columns, 0 to 172.
        QCOMPARE(s.segment(2)->geometry().right(), 172); // fitted to the full width
    }

    void anchoredChildrenKeepDistancesToTheirEdges() {
        QWidget parent;
        parent.resize(100, 100);
        auto* stretch = new QWidget(&parent);
        auto* corner = new QWidget(&parent);
        auto* fixed = new QWidget(&parent);
        // Anchored to all four edges, the child keeps 10 pixels to each of them. At 300 by 200
        // that gives 300 - 20 = 280 wide and 200 - 20 = 180 high.
        placeAnchored(stretch, 10, 10, 80, 80, Left | Top | Right | Bottom);
        // Anchored right and bottom, the child keeps 100 - 90 = 10 pixels to both, so at 300 by
        // 200 it moves to 300 - 10 - 20 = 270 and 200 - 10 - 20 = 170.
        placeAnchored(corner, 70, 70, 20, 20, Right | Bottom);
        placeAnchored(fixed, 10, 10, 20, 20, Left | Top);
        parent.show(); // a hidden widget gets its resize event only when shown
        parent.resize(300, 200);
        QCOMPARE(stretch->geometry(), QRect(10, 10, 280, 180));
        QCOMPARE(corner->geometry(), QRect(270, 170, 20, 20));
        // Anchored left and top, the child neither moves nor grows.
        QCOMPARE(fixed->geometry(), QRect(10, 10, 20, 20));
    }

    void webViewStartsNoEngineUntilFirstLoad() {
        WebViewBase v;
        v.resize(100, 100);
        v.show();
        // Shown but never loaded, the view has no web view yet.
        QVERIFY(!v.hasView());
        // It has no child widget of any kind either.
        QVERIFY(v.findChildren<QWidget*>().isEmpty());
    }
};

// QTEST_MAIN creates the application and runs every test slot. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
