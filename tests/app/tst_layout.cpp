// Every page's layout at the minimum size and after the window grew by 200 x 100, against the
// numbers the pages are known to take, and the keyboard order of each page.
#include "app/Window1.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"

#include <QtTest>
#include <memory>

using namespace testsupport;

namespace {
// A control's rectangle in the window's client coordinates.
QRect clientRect(Window1* w, const QString& name) {
    // The calendar has a Label8 of its own; the window's control is the one outside it.
    QWidget* c = nullptr;
    // findChildren searches the whole widget tree, so more than one widget may carry the name; the
    // first one with no calendar among its ancestors is taken.
    for (QWidget* candidate : w->findChildren<QWidget*>(name)) {
        bool inCalendar = false;
        // The walk stops at the window itself, so only widgets between the candidate and the
        // window are tested for being a Kalender.
        for (QWidget* p = candidate->parentWidget(); p && p != w; p = p->parentWidget())
            inCalendar = inCalendar || p->inherits("Kalender");
        if (!inCalendar) {
            c = candidate;
            break;
        }
    }
    // A default QRect is invalid, which growingKeepsAnchoredDistances reports as a missing
    // control.
    if (!c) return QRect();
    // Maps the control's own origin into client-area coordinates and keeps its size, so every
    // rectangle compared below is measured from the same origin.
    return QRect(c->mapTo(w->clientArea(), QPoint(0, 0)), c->size());
}

// What the grown window must show: "name" with an expectation kind and numbers.
//   at x y        top-left corner at x, y
//   size w h      exactly w x h
//   moved dx dy   where it was at the minimum size, moved by dx, dy, same size
//   left x / top y / width w / height h   one coordinate
struct Expect {
    // Looked up with findChild and clientRect, so it must match the control's objectName exactly.
    QString name;
    // One of at, size, moved, left, top, width or height; any other text makes
    // growingKeepsAnchoredDistances check nothing for that entry.
    QString kind;
    // The meaning of a and b depends on the kind; the one-coordinate kinds read only a, so b stays
    // 0 for them.
    int a = 0, b = 0;
};
} // namespace

// Registers the list with the meta-type system so QTest::addColumn can take it as a column type.
Q_DECLARE_METATYPE(QList<Expect>)

class TestLayout : public QObject {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private:
    // A fresh fixture per test run: QtTest calls init before and cleanup after each test function,
    // once for every data row.
    std::unique_ptr<WindowFixture> fx;

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void growingKeepsAnchoredDistances_data() {
        // clang-format off
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<Expect>>("expect");
        // moved by 0, 0: the control must keep exactly the rectangle it had at the minimum size.
        const auto keep = [](const QString& n) { return Expect{n, QStringLiteral("moved"), 0, 0}; };
        QTest::newRow("notes") << 2 << QList<Expect>{{"TextArea1", "size", 1113, 557}, {"ListBox1", "height", 594, 0}, {"TextField2", "top", 691, 0}, {"Button3", "top", 691, 0}, {"Button4", "left", 1460, 0}, keep("PopupMenu1"), keep("Button1"), keep("Button2")};
        QList<Expect> appointments{{"ListBox2", "size", 1212, 501},
                                   {"Separator2", "width", 1212, 0},
                                   {"Kalender1", "at", 1244, 84},
                                   {"GroupBox1", "at", 1244, 519}};
        // These controls follow both the right and the bottom edge, so they shift by the full
        // growth of 200 x 100.
        for (const char* n :
             {"TextField4", "SegmentedButton1", "Button8", "Button9", "ProgressWheel1", "Label9", "Label8"})
            appointments.append({n, "moved", 200, 100});
        // Only the bottom edge pulls these, so they go 100 down and stay where they were
        // horizontally.
        for (const char* n : {"Rectangle1", "Rectangle2", "Rectangle3", "Label5", "Label6", "Label7"})
            appointments.append({n, "moved", 0, 100});
        // Only the right edge pulls these, so they go 200 to the right.
        for (const char* n : {"Button5", "Button6", "Button7"})
            appointments.append({n, "moved", 200, 0});
        for (const char* n : {"Label4", "PopupMenu2", "TextField3", "myTextPrinter1", "Label3", "PopupMenu3"})
            appointments.append(keep(QString::fromLatin1(n)));
        QTest::newRow("appointments") << 3 << appointments;
        QList<Expect> contacts{
            {"myListBox1", "height", 610, 0}, {"TextField5", "top", 703, 0}, {"Button10", "top", 703, 0},
            {"myMapView1", "size", 905, 646}, {"Button12", "left", 1159, 0}, {"Button13", "left", 1280, 0},
            {"Button14", "left", 1372, 0},    {"Button15", "left", 1464, 0}, keep("Button11")};
        for (int i = 11; i <= 19; ++i)
            contacts.append(keep(QStringLiteral("Label%1").arg(i)));
        for (int i = 6; i <= 14; ++i)
            contacts.append(keep(QStringLiteral("TextField%1").arg(i)));
        QTest::newRow("contacts") << 4 << contacts;
        // TextField15, TextField16 and Button18 appear twice, so both their top and their moved
        // checks apply; inserting the same name twice into the before hash stores the same
        // rectangle again.
        QTest::newRow("packages") << 5 << QList<Expect>{{"ListBox3", "size", 1524, 581}, {"TextField15", "top", 690, 0}, {"TextField16", "top", 690, 0}, {"Button18", "top", 691, 0}, {"TextField15", "moved", 0, 100}, {"TextField16", "moved", 0, 100}, {"Button18", "moved", 0, 100}, {"Button16", "left", 1464, 0}, {"Button17", "left", 1321, 0}};
        // clang-format on
    }
    void growingKeepsAnchoredDistances() {
        QFETCH(int, page);
        QFETCH(QList<Expect>, expect);
        Window1* w = fx->open();
        QVERIFY(w);
        for (const Expect& e : expect)
            QVERIFY2(w->findChild<QWidget*>(e.name), qPrintable(e.name + QStringLiteral(" is missing")));
        w->switchPage(page);
        // The minimum client area; growing by 200 x 100 must give 1364 + 200 = 1564 by 665 + 100 =
        // 765.
        QCOMPARE(w->clientArea()->size(), QSize(1364, 665));
        // Measured after switchPage, so the controls of the page under test have their geometry at
        // the minimum size.
        QHash<QString, QRect> before;
        for (const Expect& e : expect)
            before.insert(e.name, clientRect(w, e.name));
        w->resize(w->width() + 200, w->height() + 100);
        // QTRY_COMPARE waits for the resize and the layout pass, which arrive through events
        // rather than at once.
        QTRY_COMPARE(w->clientArea()->size(), QSize(1564, 765));
        for (const Expect& e : expect) {
            const QRect r = clientRect(w, e.name);
            QVERIFY2(r.isValid(), qPrintable(e.name + QStringLiteral(" is missing")));
            const QString what = e.name + u' ' + e.kind;
            if (e.kind == QLatin1String("at"))
                QVERIFY2(r.topLeft() == QPoint(e.a, e.b), qPrintable(what));
            else if (e.kind == QLatin1String("size"))
                QVERIFY2(r.size() == QSize(e.a, e.b), qPrintable(what));
            else if (e.kind == QLatin1String("moved"))
                QVERIFY2(r == before.value(e.name).translated(e.a, e.b), qPrintable(what));
            else if (e.kind == QLatin1String("left"))
                QVERIFY2(r.left() == e.a, qPrintable(what));
            else if (e.kind == QLatin1String("top"))
                QVERIFY2(r.top() == e.a, qPrintable(what));
            else if (e.kind == QLatin1String("width"))
                QVERIFY2(r.width() == e.a, qPrintable(what));
            else if (e.kind == QLatin1String("height"))
                QVERIFY2(r.height() == e.a, qPrintable(what));
        }
    }

    void tabOrderFollowsTheLayout_data() {
        // clang-format off
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("notes content") << 2 << false << QStringList{"PopupMenu1", "ListBox1", "TextField2", "Button3", "TextArea1"};
        QTest::newRow("notes tool bar") << 2 << true << QStringList{"Button1", "Button2", "Button4"};
        QTest::newRow("appointments content") << 3 << false << QStringList{"Kalender1", "PopupMenu2", "TextField3", "ListBox2", "TextField4", "Button8", "Button9"};
        QTest::newRow("appointments tool bar") << 3 << true << QStringList{"myTextPrinter1", "PopupMenu3", "Button5", "Button6", "Button7"};
        QStringList contacts{"myListBox1", "TextField5", "Button10"};
        for (int i = 6; i <= 14; ++i)
            contacts << QStringLiteral("TextField%1").arg(i);
        contacts << QStringLiteral("myMapView1");
        QTest::newRow("contacts content") << 4 << false << contacts;
        QTest::newRow("contacts tool bar") << 4 << true << QStringList{"Button11", "Button15", "Button13", "Button12", "Button14"};
        QTest::newRow("packages content") << 5 << false << QStringList{"ListBox3", "TextField15", "TextField16", "Button18"};
        QTest::newRow("packages tool bar") << 5 << true << QStringList{"Button16", "Button17"};
        // clang-format on
    }
    void tabOrderFollowsTheLayout() {
        QFETCH(int, page);
        QFETCH(bool, toolbar);
        QFETCH(QStringList, order);
        Window1* w = fx->open();
        QVERIFY(w);
        for (const QString& name : order)
            QVERIFY2(w->findChild<QWidget*>(name), qPrintable(name + QStringLiteral(" is missing")));
        w->switchPage(page);
        QWidget* root = toolbar ? w->toolbarPage(page) : w->contentPage(page);
        // Walk the focus chain once round the window; inner widgets of a control (a calendar's
        // buttons, a combo box's parts) count as that control.
        QStringList seen;
        // The walk ends when the focus chain comes back round to TextField1, so each widget in the
        // chain is visited once.
        QWidget* start = w->TextField1;
        QWidget* x = start;
        do {
            x = x->nextInFocusChain();
            // Only widgets that Tab can reach, that are shown and enabled, and that lie inside the
            // chosen page count toward the order.
            if (!(x->focusPolicy() & Qt::TabFocus) || !x->isVisibleTo(w) || !x->isEnabled() ||
                !root->isAncestorOf(x))
                continue;
            QWidget* c = x;
            // Climbs to the nearest ancestor named in the expected order; if none is found below
            // the page root, the widget's own name is used.
            while (c && c != root && !order.contains(c->objectName()))
                c = c->parentWidget();
            const QString name = c && c != root ? c->objectName() : x->objectName();
            // Consecutive entries with the same name collapse, so a control's inner parts count
            // once; a control reached again after another one appears twice and makes the
            // comparison fail.
            if (seen.isEmpty() || seen.last() != name) seen << name;
        } while (x != start);
        // Compared element by element, so an extra, missing or swapped control fails the row.
        QCOMPARE(seen, order);
    }
};

// QTEST_MAIN calls initMain before it creates the application object, so testsupport::initMain can
// set up the environment first.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
