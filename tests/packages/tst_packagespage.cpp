/*
 * Drives the package page of Window1 through a WindowFixture whose fake shell answers every "dpkg"
 * call with a fixed listing, then checks the list, the two search fields, the three buttons,
 * layout, tab order and hover tips. init builds a fresh fixture before each test, feeds it the
 * five-package listing and seeds the clipboard with "vorher"; cleanup drops the fixture and hides
 * any tip. dpkgRuns counts dpkg calls in the fake shell, so a test can tell whether an action read
 * the packages anew or only filtered the names in memory. The window's construction already fills
 * the list, so most tests start with one run.
 */
#include "app/App.h"
#include "app/Window1.h"
#include "packages/Paketmanager.h"
#include "tests/support/WindowFixture.h"

#include <QClipboard>
#include <QHeaderView>
#include <QtTest>
#include <memory>

using namespace testsupport;

namespace {

// Output in the shape of dpkg --list: five header lines, then five packages. Two names carry an
// architecture suffix that must stay part of the name, and the descriptions come back in the list
// prefixed by two blanks.
const QString listing =
    QStringLiteral("Desired=Unknown/Install/Remove/Purge/Hold\n"
                   "| Status=Not/Inst/Conf-files/Unpacked/halF-conf/Half-inst/trig-aWait/Trig-pend\n"
                   "|/ Err?=(none)/Reinst-required (Status,Err: uppercase=bad)\n"
                   "||/ Name           Version      Architecture Description\n"
                   "+++-==============-============-============-=================================\n"
                   "ii  adduser        3.134        all          add and remove users and groups\n"
                   "ii  bash           5.2.15-2+b2  amd64        GNU Bourne Again SHell\n"
                   "ii  libc-bin       2.36-9       amd64        GNU C Library: Binaries\n"
                   "ii  libc6:amd64    2.36-9       amd64        GNU C Library: Shared libraries\n"
                   "ii  zlib1g:amd64   1:1.2.13     amd64        compression library - runtime\n");

// Names in listing order, as the first column shows them when no field filters the list.
const QStringList allNames{QStringLiteral("adduser"), QStringLiteral("bash"), QStringLiteral("libc-bin"),
                           QStringLiteral("libc6:amd64"), QStringLiteral("zlib1g:amd64")};

// Shells: "sh" and "shell" stand in names and in other packages' descriptions, "interactive" only in
// a description. Both search fields look at the names alone, each at its own text.
const QString shells =
    QStringLiteral("Desired=Unknown/Install/Remove/Purge/Hold\n"
                   "| Status=Not/Inst/Conf-files/Unpacked/halF-conf/Half-inst/trig-aWait/Trig-pend\n"
                   "|/ Err?=(none)/Reinst-required (Status,Err: uppercase=bad)\n"
                   "||/ Name           Version      Architecture Description\n"
                   "+++-==============-============-============-=================================\n"
                   "ii  bash           5.2.15-2+b2  amd64        GNU Bourne Again SHell\n"
                   "ii  fish           3.6.0-3      amd64        friendly interactive shell\n"
                   "ii  mawk           1.3.4        amd64        pattern scanning and text processing\n"
                   "ii  shellcheck     0.9.0-1      amd64        lint tool for shell scripts\n"
                   "ii  zsh            5.9-4        amd64        shell with lots of features\n");

// Gathers one column's cell texts from top to bottom, so a whole column compares in one QCOMPARE;
// an empty list gives an empty QStringList.
QStringList column(const platform::ListBox* list, int c) {
    QStringList texts;
    for (int r = 0; r < list->rowCount(); ++r)
        texts.append(list->cellText(r, c));
    return texts;
}

// Notes, for each command started without waiting, whether the window had any control yet.
class StartWatchingShell : public FakeShell {
public:
    // One entry per start call, true only when a window exists and neither PagePanel2 nor ListBox3
    // has been made yet.
    QList<bool> startedBeforeControls;
    std::unique_ptr<seams::Job> start(const seams::Command& c) override {
        const Window1* w = Window1::existing();
        // A null window counts as false, so a start before any window exists is never recorded as
        // true.
        startedBeforeControls.append(w && !w->PagePanel2 && !w->ListBox3);
        return FakeShell::start(c);
    }
};

} // namespace

class TestPackagesPage : public QObject {
    Q_OBJECT
public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    // Rebuilt in init and dropped in cleanup; a test needing another shell resets it and builds
    // its own before the window is created.
    std::unique_ptr<WindowFixture> fx;

    // Counts recorded calls whose first word is dpkg; QStringList::value returns an empty string
    // for an empty call instead of failing.
    qsizetype dpkgRuns() const {
        return std::count_if(fx->shell.calls.cbegin(), fx->shell.calls.cend(),
                             [](const QStringList& c) { return c.value(0) == QLatin1String("dpkg"); });
    }
    // Neither waits for exposure nor focus; tests that measure geometry or press Tab wait on their
    // own.
    Window1* openPackagePage() {
        Window1* w = Window1::instance();
        w->activateWindow();
        w->switchPage(Window1::PackagesPage);
        return w;
    }
    // Any name other than TextField15 maps to TextField16.
    platform::TextField* field(Window1* w, const QString& name) {
        return name == QLatin1String("TextField15") ? w->TextField15 : w->TextField16;
    }

private slots:
    void init() {
        fx = std::make_unique<WindowFixture>();
        fx->shell.outputs[QStringLiteral("dpkg")] = listing;
        // A known clipboard text lets the Button16 tests see whether, and when, the clipboard was
        // replaced.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    }
    void cleanup() {
        fx.reset();
        // A tip left open by a hover test would otherwise carry into the next test.
        App::instance()->hideTip();
    }

    void listIsFilledWhileWindowOpens() {
        Window1* w = Window1::instance();
        // Page 0 is shown, yet dpkg has already run once and filled the list, so the packages page
        // never waits for a listing when first opened.
        QCOMPARE(w->PagePanel2->value(), 0); // start page: the list is filled though not shown
        QCOMPARE(dpkgRuns(), 1);
        QCOMPARE(column(w->ListBox3, 0), allNames);
        QCOMPARE(w->ListBox3->cellText(0, 1), QStringLiteral("  add and remove users and groups"));
        QCOMPARE(w->ListBox3->cellText(4, 1), QStringLiteral("  compression library - runtime"));
        // No row starts selected, so Button16 has nothing to act on until the user clicks a row;
        // cells are read-only.
        QCOMPARE(w->ListBox3->selectedRow(), -1);
        QVERIFY(!(w->ListBox3->item(0, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(fx->messages.texts.isEmpty());
    }

    // dpkg runs while the controls are being built; the list's opening takes what it printed.
    void listingRunsWhileWindowIsBuilt() {
        // The default fixture is dropped so a fresh one can be built around a StartWatchingShell.
        fx.reset();
        auto shell = std::make_unique<StartWatchingShell>();
        // The reference stays usable after the move because the object itself now lives inside the
        // fixture.
        StartWatchingShell& watcher = *shell;
        fx = std::make_unique<WindowFixture>(std::move(shell));
        // Set after the fixture is built but before Window1::instance, because building the window
        // is what runs dpkg.
        fx->shell.outputs[QStringLiteral("dpkg")] = listing;
        Window1* w = Window1::instance();
        QCOMPARE(dpkgRuns(), 1);
        // Exactly one command was started without waiting, and it started after the window object
        // existed but before PagePanel2 and ListBox3 were made.
        QCOMPARE(watcher.startedBeforeControls, QList<bool>{true});
        QCOMPARE(fx->shell.commands.constFirst().arguments, QStringList{QStringLiteral("--list")});
        QCOMPARE(column(w->ListBox3, 0), allNames);
        QCOMPARE(w->ListBox3->cellText(3, 1), QStringLiteral("  GNU C Library: Shared libraries"));
        // The started listing serves the opening only: a refresh asks dpkg again.
        w->Button17->click();
        // The refresh runs dpkg again without going through start: dpkgRuns rises to 2 while
        // startedBeforeControls keeps its single entry.
        QCOMPARE(dpkgRuns(), 2);
        QCOMPARE(watcher.startedBeforeControls.size(), 1);
        QCOMPARE(w->ListBox3->rowCount(), allNames.size());
    }

    // Rectangles are in client-area coordinates. ListBox3 grows with the window in both directions
    // (1324x481 to 1524x581), the fields and Button18 move 100 down at unchanged size, and the
    // toolbar buttons move 200 right.
    void controlsStandWhereLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("window"); // window coordinates at the minimum size
        QTest::addColumn<QRect>("grown");  // window 200 wider and 100 taller
        QTest::addColumn<bool>("onToolbar");
        QTest::newRow("ListBox3") << "ListBox3" << QRect(20, 84, 1324, 481) << QRect(20, 84, 1524, 581)
                                  << false;
        QTest::newRow("TextField15") << "TextField15" << QRect(20, 590, 381, 27) << QRect(20, 690, 381, 27)
                                     << false;
        QTest::newRow("TextField16") << "TextField16" << QRect(551, 590, 381, 27) << QRect(551, 690, 381, 27)
                                     << false;
        QTest::newRow("Button18") << "Button18" << QRect(1012, 591, 160, 26) << QRect(1012, 691, 160, 26)
                                  << false;
        QTest::newRow("Button16") << "Button16" << QRect(1264, 14, 80, 35) << QRect(1464, 14, 80, 35) << true;
        QTest::newRow("Button17") << "Button17" << QRect(1121, 14, 131, 35) << QRect(1321, 14, 131, 35)
                                  << true;
    }
    void controlsStandWhereLaidOut() {
        QFETCH(QString, name);
        QFETCH(QRect, window);
        QFETCH(QRect, grown);
        QFETCH(bool, onToolbar);
        Window1* w = openPackagePage();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* c = w->findChild<QWidget*>(name);
        QVERIFY(c);
        // Toolbar buttons belong to toolbarPage(5), the other controls to contentPage(5).
        QCOMPARE(c->parentWidget(), onToolbar ? w->toolbarPage(5) : w->contentPage(5));
        // Mapping to clientArea keeps the window frame out of the numbers.
        const auto inWindow = [&] { return QRect(c->mapTo(w->clientArea(), QPoint(0, 0)), c->size()); };
        QCOMPARE(inWindow(), window);
        QCOMPARE(c->font().family(), QStringLiteral("Monospace"));
        QCOMPARE(c->font().pixelSize(), 14);
        QVERIFY(!c->font().bold() && !c->font().italic() && !c->font().underline());
        QVERIFY(c->isVisible() && c->isEnabled());
        QVERIFY(c->focusPolicy() & Qt::TabFocus);
        w->resize(w->width() + 200, w->height() + 100);
        // The client area at minimum size is therefore 1364 by 665; QTRY retries because the
        // resize takes effect through later events.
        QTRY_COMPARE(w->clientArea()->size(), QSize(1564, 765));
        QTRY_COMPARE(inWindow(), grown);
    }

    void settingsAndInitialValues() {
        Window1* w = openPackagePage();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        platform::ListBox* list = w->ListBox3;
        QCOMPARE(list->columnCount(), 2);
        QVERIFY(list->horizontalHeader()->isHidden());
        QVERIFY(list->showGrid());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        // Column 0 gets 40 percent of the viewport, rounded, and column 1 the rest, e.g. a
        // 1001-pixel viewport gives 400 and 601, so no horizontal scroll bar is needed.
        QCOMPARE(list->columnWidth(0), qRound(list->viewport()->width() * 0.4));
        QCOMPARE(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width());
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        for (platform::TextField* f : {w->TextField15, w->TextField16}) {
            QVERIFY(f->text().isEmpty());
            QCOMPARE(f->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(f->palette().color(QPalette::Text), QColor(Qt::black));
            QVERIFY(f->toolTip().isEmpty());
        }
        QCOMPARE(w->Button18->text(), QStringLiteral("Suche abbrechen"));
        QCOMPARE(w->Button16->text(), QStringLiteral("Löschen"));
        QCOMPARE(w->Button17->text(), QStringLiteral("Aktualisieren"));
        // Button16 and Button17 count as cancel buttons, Button18 does not, and none is default.
        QVERIFY(w->Button16->isCancel() && w->Button17->isCancel() && !w->Button18->isCancel());
        QVERIFY(!w->Button16->isDefault() && !w->Button17->isDefault() && !w->Button18->isDefault());
        QCOMPARE(w->Button16->toolTip(),
                 QStringLiteral("zeigt das Script zum Löschen an und kopiert es in die Zwischenablage"));
        QVERIFY(w->Button17->toolTip().isEmpty() && w->Button18->toolTip().isEmpty());
    }

    // The content controls and the toolbar buttons form separate chains; each step presses Tab on
    // whatever holds focus and expects the next control in layout order.
    void tabOrderFollowsLayout() {
        Window1* w = openPackagePage();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QList<QWidget*> content{w->ListBox3, w->TextField15, w->TextField16, w->Button18};
        const QList<QWidget*> toolbar{w->Button16, w->Button17};
        for (const QList<QWidget*>& chain : {content, toolbar}) {
            chain.constFirst()->setFocus();
            for (qsizetype i = 1; i < chain.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), chain.at(i));
            }
        }
    }

    void typingFiltersOnEveryKey_data() {
        QTest::addColumn<QString>("fieldName");
        QTest::newRow("TextField15") << "TextField15";
        QTest::newRow("TextField16 searches names too") << "TextField16";
    }
    // Each key filters at once by name. "l" keeps libc-bin, libc6:amd64 and zlib1g:amd64 (zlib1g
    // holds an l), "libc" drops zlib1g, and "libc6" leaves one row; descriptions move with their
    // rows.
    void typingFiltersOnEveryKey() {
        QFETCH(QString, fieldName);
        Window1* w = openPackagePage();
        platform::TextField* f = field(w, fieldName);
        QTest::keyClick(f, Qt::Key_L);
        QCOMPARE(column(w->ListBox3, 0), (QStringList{"libc-bin", "libc6:amd64", "zlib1g:amd64"}));
        QTest::keyClicks(f, QStringLiteral("ibc"));
        QCOMPARE(column(w->ListBox3, 0), (QStringList{"libc-bin", "libc6:amd64"}));
        QCOMPARE(column(w->ListBox3, 1),
                 (QStringList{"  GNU C Library: Binaries", "  GNU C Library: Shared libraries"}));
        QTest::keyClick(f, Qt::Key_6);
        QCOMPARE(column(w->ListBox3, 0), QStringList{"libc6:amd64"});
        // Filtering changes only the shown rows: neither dpkg nor pname is touched.
        QCOMPARE(dpkgRuns(), 1); // the search works on the names in memory
        QCOMPARE(Paketmanager::pname, allNames);

        // descriptions are not searched
        f->clear();
        // "GNU" occurs only in descriptions, so no row remains.
        QTest::keyClicks(f, QStringLiteral("GNU"));
        QCOMPARE(w->ListBox3->rowCount(), 0);
    }

    // Only an empty field reads the packages anew: "ba" to "b" keeps one run, "b" to "" makes a
    // second, and the zsh line added meanwhile shows up last.
    void emptiedFieldReadsListAnew() {
        Window1* w = openPackagePage();
        QTest::keyClicks(w->TextField15, QStringLiteral("ba"));
        QCOMPARE(w->ListBox3->rowCount(), 1);
        // The listing changes between keystrokes so a reread becomes visible as an extra row.
        fx->shell.outputs[QStringLiteral("dpkg")] = listing + QStringLiteral("ii  zsh  5.9  amd64  shell\n");
        QTest::keyClick(w->TextField15, Qt::Key_Backspace);
        QCOMPARE(dpkgRuns(), 1);
        QTest::keyClick(w->TextField15, Qt::Key_Backspace);
        QCOMPARE(dpkgRuns(), 2);
        QCOMPARE(column(w->ListBox3, 0), allNames + QStringList{"zsh"});
    }

    // Two blanks match no name, and since the field is not empty no reread happens.
    void blanksOnlyShowNoRow() {
        Window1* w = openPackagePage();
        QTest::keyClicks(w->TextField16, QStringLiteral("  "));
        QCOMPARE(w->ListBox3->rowCount(), 0);
        QCOMPARE(dpkgRuns(), 1);
    }

    // Button17 reads the packages anew and shows all rows, while both fields keep their text even
    // though the rows no longer match it.
    void aktualisierenShowsAllAndKeepsFields() {
        Window1* w = openPackagePage();
        QTest::keyClicks(w->TextField15, QStringLiteral("bash"));
        QTest::keyClicks(w->TextField16, QStringLiteral("add"));
        QCOMPARE(w->ListBox3->rowCount(), 1);
        QTest::mouseClick(w->Button17, Qt::LeftButton);
        QCOMPARE(dpkgRuns(), 2);
        QCOMPARE(column(w->ListBox3, 0), allNames);
        QCOMPARE(w->TextField15->text(), QStringLiteral("bash"));
        QCOMPARE(w->TextField16->text(), QStringLiteral("add"));
    }

    // "sh" lies inside bash, fish, shellcheck and zsh; "shell" only inside shellcheck, although
    // fish's and zsh's descriptions contain it; "interactive" and "check" stand in descriptions,
    // so only names decide.
    void eachFieldSearchesNamesByItsOwnText_data() {
        QTest::addColumn<QString>("text15");
        QTest::addColumn<QStringList>("rows15");
        QTest::addColumn<QString>("text16");
        QTest::addColumn<QStringList>("rows16");
        QTest::newRow("two names") << "fish" << QStringList{"fish"} << "zsh" << QStringList{"zsh"};
        QTest::newRow("part of names, not descriptions")
            << "sh" << QStringList{"bash", "fish", "shellcheck", "zsh"} << "shell"
            << QStringList{"shellcheck"};
        QTest::newRow("a description word finds nothing")
            << "check" << QStringList{"shellcheck"} << "interactive" << QStringList{};
        QTest::newRow("the first field too, only names")
            << "interactive" << QStringList{} << "awk" << QStringList{"mawk"};
    }
    void eachFieldSearchesNamesByItsOwnText() {
        QFETCH(QString, text15);
        QFETCH(QStringList, rows15);
        QFETCH(QString, text16);
        QFETCH(QStringList, rows16);
        fx->shell.outputs[QStringLiteral("dpkg")] = shells;
        Window1* w = openPackagePage();
        QTest::keyClicks(w->TextField15, text15);
        QCOMPARE(column(w->ListBox3, 0), rows15);
        // The other field holds its own text; the field that changed last decides the rows.
        QTest::keyClicks(w->TextField16, text16);
        QCOMPARE(column(w->ListBox3, 0), rows16);
        // End, Backspace and the last character again turn TextField15 back into the same text
        // ("fish" to "fis" to "fish"); no text is one character long, so the field never empties
        // and dpkg is not run again.
        QTest::keyClick(w->TextField15, Qt::Key_End);
        QTest::keyClick(w->TextField15, Qt::Key_Backspace);
        QTest::keyClicks(w->TextField15, text15.right(1));
        // TextField15 changed last, so its text decides the rows while TextField16 keeps its own.
        QCOMPARE(column(w->ListBox3, 0), rows15);
        QCOMPARE(w->TextField16->text(), text16);
        QCOMPARE(dpkgRuns(), 1);
    }

    void sucheAbbrechenShowsAllAndEmptiesFields_data() {
        QTest::addColumn<QString>("text15");
        QTest::addColumn<QString>("text16");
        QTest::newRow("both fields hold text") << "bash"
                                               << "lib";
        QTest::newRow("only the second field holds text") << ""
                                                          << "zlib";
        QTest::newRow("both fields already empty") << ""
                                                   << "";
    }
    // Button18 runs dpkg once more in every case, even with both fields already empty, shows all
    // rows of the new output in listing order and empties both fields.
    void sucheAbbrechenShowsAllAndEmptiesFields() {
        QFETCH(QString, text15);
        QFETCH(QString, text16);
        Window1* w = openPackagePage();
        QTest::keyClicks(w->TextField15, text15);
        QTest::keyClicks(w->TextField16, text16);
        // Packages changed meanwhile: "Suche abbrechen" reads the list anew and shows all of it.
        fx->shell.outputs[QStringLiteral("dpkg")] = shells;
        // Counted after typing, so only the click's run is measured.
        const qsizetype before = dpkgRuns();
        QTest::mouseClick(w->Button18, Qt::LeftButton);
        QCOMPARE(dpkgRuns(), before + 1);
        QCOMPARE(column(w->ListBox3, 0), (QStringList{"bash", "fish", "mawk", "shellcheck", "zsh"}));
        QCOMPARE(column(w->ListBox3, 1),
                 (QStringList{"  GNU Bourne Again SHell", "  friendly interactive shell",
                              "  pattern scanning and text processing", "  lint tool for shell scripts",
                              "  shell with lots of features"}));
        QCOMPARE(w->TextField15->text(), QString());
        QCOMPARE(w->TextField16->text(), QString());
    }

    void loeschenShowsCommandThenCopiesIt_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("full list") << "" << 1 << "bash";
        QTest::newRow("search result") << "lib" << 1 << "libc6:amd64";
    }
    // The row index refers to the rows shown: after "lib" the rows are libc-bin, libc6:amd64 and
    // zlib1g:amd64, so row 1 is libc6:amd64, while the full list's row 1 is bash.
    void loeschenShowsCommandThenCopiesIt() {
        QFETCH(QString, search);
        QFETCH(int, row);
        QFETCH(QString, name);
        Window1* w = openPackagePage();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::keyClicks(w->TextField15, search);
        const QRect cell = w->ListBox3->visualItemRect(w->ListBox3->item(row, 0));
        // Clicks land on the viewport, at the cell's centre, as a real mouse click would.
        QTest::mouseClick(w->ListBox3->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w->ListBox3->selectedText(), name);

        QString clipboardDuringMessage;
        QStringList shown;
        // Records each shown text and the clipboard as it stood while that message was up.
        seams::setMessageHandler([&](const QString& text) {
            shown.append(text);
            clipboardDuringMessage = QGuiApplication::clipboard()->text();
        });
        QTest::mouseClick(w->Button16, Qt::LeftButton);
        const QString command = QStringLiteral("sudo apt-get --purge remove ") + name;
        QCOMPARE(shown, QStringList{command});
        // The clipboard still held "vorher" while the message was shown, so the copy happens only
        // after the message is dismissed.
        QCOMPARE(clipboardDuringMessage, QStringLiteral("vorher")); // the box closes before the copy
        QCOMPARE(QGuiApplication::clipboard()->text(), command);
        // The remove command is only shown and copied, never run through the shell.
        QVERIFY(!fx->shell.anyCallContains(QStringLiteral("apt-get")));
        QVERIFY(!fx->shell.anyCallContains(QStringLiteral("sudo")));
    }

    // With no row selected Button16 shows nothing, leaves the clipboard alone and runs no command.
    void loeschenWithoutSelectionDoesNothing() {
        Window1* w = openPackagePage();
        QTest::mouseClick(w->Button16, Qt::LeftButton);
        QVERIFY(fx->messages.texts.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QVERIFY(!fx->shell.anyCallContains(QStringLiteral("apt-get")));
    }

    // These tips come from App, not from QWidget tooltips: the fields have empty toolTip(), and
    // Button16's hover tip differs from its toolTip text.
    void hoverTipsFollowMouse_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("TextField15") << "TextField15"
                                     << "Suche nach Paket";
        QTest::newRow("TextField16") << "TextField16"
                                     << "Suche nach Paketbeschreibung";
        QTest::newRow("Button16") << "Button16"
                                  << "Zeigt das Script zum Löschen an und kopiert dieses in die "
                                     "Zwischenablage. Diesen Befehl dann im Terminal einfügen und ausführen.";
        QTest::newRow("Button17") << "Button17"
                                  << "Liest die Pakete neu ein.";
    }
    void hoverTipsFollowMouse() {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        Window1* w = openPackagePage();
        QWidget* c = w->findChild<QWidget*>(name);
        // Enter and Leave events are sent straight to the control, so no real pointer movement is
        // needed; Leave must hide the tip again.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), c->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(c, &enter);
        QVERIFY(App::instance()->isTipShown());
        QCOMPARE(App::instance()->tipText(), tip);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(c, &leave);
        QVERIFY(!App::instance()->isTipShown());
    }

    // Entering ListBox3 or Button18 shows no tip at all.
    void listAndButton18HaveNoHoverTip() {
        Window1* w = openPackagePage();
        for (QWidget* c : {static_cast<QWidget*>(w->ListBox3), static_cast<QWidget*>(w->Button18)}) {
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), c->mapToGlobal(QPointF(2, 2)));
            QCoreApplication::sendEvent(c, &enter);
            QVERIFY(!App::instance()->isTipShown());
        }
    }
};

QTEST_MAIN(TestPackagesPage)
#include "tst_packagespage.moc"
