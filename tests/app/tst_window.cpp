/*
 * Qt Test cases for the main window and its application object: creation and teardown of the
 * single Window1, the fixed minimum layout and how it grows, the three-menu bar with its icons and
 * page switches, and the quit, shutdown and reboot paths. They also cover how the notes folder is
 * prepared at opening and how the hover tip behaves. Every slot gets a new WindowFixture from
 * init() and drops it in cleanup(), which also clears the menu icon root so one test's temporary
 * icon folder cannot reach the next. Menu entries are reached by object name through choose().
 * Messages and shell commands are checked through the fixture's recorded texts and calls.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Window1.h"
#include "appointments/Terminkalender.h"
#include "contacts/Kontakte.h"
#include "contacts/myListBox.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"
#include "util/privat.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <cerrno>
#include <memory>

using namespace testsupport;

// QtTest runs the private slots in declaration order and calls init() before and cleanup() after
// each one, so the order of the slots below is part of what they test.
class TestWindow : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it constructs the application object, so setup that must come
    // before QApplication exists goes through testsupport::initMain.
    static void initMain() { testsupport::initMain(); }

private:
    // Owned by one slot only: made in init(), destroyed in cleanup(), and null between slots.
    std::unique_ptr<WindowFixture> fx;

    // Looks a menu action up by its object name and triggers it as a click on the entry would.
    // QVERIFY2 in a void helper returns from the helper only, so a missing item records the
    // failure while the caller carries on.
    static void choose(Window1* w, const char* item) {
        // The name is Latin-1 because every item name in the menu test is plain ASCII.
        QAction* a = w->mainMenuBar()->item(QString::fromLatin1(item));
        QVERIFY2(a, item);
        a->trigger();
    }

private slots:
    // A new fixture for each slot, so base folder, recorded messages and shell calls start out
    // empty of anything an earlier slot left.
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() {
        // The fixture goes first, then the icon root, which undoes the setIconRoot call of
        // missingIconLeavesItemWithoutIconAndWorking for every later slot.
        fx.reset();
        MainMenuBar::setIconRoot(QString());
    }

    // instance() builds the window on its first call and returns the same pointer afterwards,
    // while existing() only reports it. That is why existing() reads nullptr after
    // destroyInstance() instead of building a new window.
    void instanceIsCreatedOnceAndClearedOnDelete() {
        Window1* w = Window1::instance();
        QCOMPARE(Window1::instance(), w);
        QCOMPARE(Window1::existing(), w);
        Window1::destroyInstance();
        QCOMPARE(Window1::existing(), nullptr);
    }

    // destroyInstance() takes the focus from the editor while the window is being torn down. The
    // focusLost handler asks Window1::instance() at that moment, and the test expects the dying
    // window back rather than a newly built one.
    void handlersRunningWhileTheWindowCloses_reachThatWindow() {
        Window1* w = fx->open();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The editor is a child of content page 0, so it goes away together with the window.
        auto* editor = new platform::TextArea(w->contentPage(0));
        editor->show();
        editor->setFocus();
        QVERIFY(editor->hasFocus());
        // Kept as an integer so the comparison after destruction never reads through a pointer to
        // a freed window.
        const quintptr window = reinterpret_cast<quintptr>(w);
        quintptr reached = 0;
        connect(editor, &platform::TextArea::focusLost,
                [&] { reached = reinterpret_cast<quintptr>(Window1::instance()); });
        Window1::destroyInstance();
        QCOMPARE(reached, window);
        QCOMPARE(Window1::existing(), nullptr); // no second window was built on the way
    }

    // Without the web engine the window stays to the end of the process, but a note being edited is
    // saved as on any focus loss before the application object goes.
    void endOfRunSavesTheEditedNoteAndKeepsAWindowWithoutEngine() {
        // Written before the window opens, so the Privat category and its one note are there when
        // the notes page lists them.
        fx->base.write(QStringLiteral("Karteikasten/Privat/Alpha.kkt"), "alpha");
        Window1* w = fx->open();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Opening the notes page, choosing Privat and clicking row 0 loads Alpha.kkt into
        // TextArea1 with the cursor at its start.
        choose(w, "AnwendungenNotizen");
        w->PopupMenu1->setSelectedRow(w->PopupMenu1->findText(QStringLiteral("Privat")));
        QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {},
                          w->ListBox1->visualItemRect(w->ListBox1->item(0, 0)).center());
        // Typed at the cursor, which sits before the loaded text, so "neu " plus "alpha" gives the
        // "neu alpha" expected on disk.
        QTest::keyClicks(w->TextArea1, QStringLiteral("neu "));
        QVERIFY(w->TextArea1->hasFocus());
        // The test relies on no earlier slot having loaded the web engine; the next slot's comment
        // states the same ordering rule.
        QVERIFY(!platform::WebViewBase::engineLoaded());
        // Runs the end-of-run path while the note still has the focus; the save has to happen
        // here, before the file is read back.
        Window1::endOfRun();
        QCOMPARE(fx->base.read(QStringLiteral("Karteikasten/Privat/Alpha.kkt")), QByteArray("neu alpha"));
        QCOMPARE(Window1::existing(), w);
        // The save is silent: no message may have been shown.
        QVERIFY(fx->messages.texts.isEmpty());
    }

    // No test before this one in this file may show a web page: the engine, once mapped, stays.
    void startingNeverStartsTheWebEngine() {
        // Every one of the six pages is visited, so a page that built a web view on first show
        // would show up here.
        Window1* w = fx->open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (int page = 0; page < 6; ++page)
            w->switchPage(page);
        // Exactly two web views exist as children; the checks after this expect neither to have
        // built its inner view or any child widget.
        const QList<platform::WebViewBase*> views = w->findChildren<platform::WebViewBase*>();
        QCOMPARE(views.size(), 2); // the map and the print view
        for (const platform::WebViewBase* v : views) {
            QVERIFY(!v->hasView());
            QVERIFY(v->findChildren<QWidget*>().isEmpty());
        }
        // On Linux /proc/self/maps lists every file mapped into this process, so a loaded shared
        // library shows up in it by name.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        // An empty read would make the three checks below pass for nothing, so it fails the test
        // on its own.
        QVERIFY(!mapped.isEmpty());
        QVERIFY2(!mapped.contains("libQt6WebEngine"), "Qt WebEngine is mapped after start");
        QVERIFY2(!mapped.contains("ordavix_web.so"), "the web module is loaded after start");
        QVERIFY2(!mapped.contains("libQt6PrintSupport"), "Qt PrintSupport is mapped after start");
    }

    // The application's version and the number in the window title are separate values, and each
    // is pinned here.
    void versionsAreIndependent() {
        QCOMPARE(App::version(), QStringLiteral("1.0.0"));
        QCOMPARE(fx->open()->windowTitle(), QStringLiteral("Ordavix 1.3.1"));
    }

    // 1364 by 665 is the client size the window opens with; both page panels start on page 0,
    // whose content and toolbar pages have no children, and Label1 is hidden.
    void opensOnEmptyStartPageAtMinimumSize() {
        Window1* w = fx->open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The same size is the minimum in cannotShrinkBelowMinimum and the base of the grown sizes
        // in frameFollowsGrowingWindow.
        QCOMPARE(w->clientArea()->size(), QSize(1364, 665));
        QCOMPARE(w->PagePanel1->value(), 0);
        QCOMPARE(w->PagePanel2->value(), 0);
        QVERIFY(w->contentPage(0)->children().isEmpty());
        QVERIFY(w->toolbarPage(0)->children().isEmpty());
        QVERIFY(!w->Label1->isVisible());
    }

    void cannotShrinkBelowMinimum() {
        Window1* w = fx->open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // A request below the minimum; QTRY_COMPARE waits for the resize to settle and expects the
        // client area back at the minimum.
        w->resize(800, 400);
        QTRY_COMPARE(w->clientArea()->size(), QSize(1364, 665));
    }

    void frameFollowsGrowingWindow() {
        Window1* w = fx->open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Growing by 200 by 100 gives a 1564 by 765 client area. PagePanel1 keeps its 64 px at the
        // top and TextField1 keeps 27 px at the bottom (y 738 = 765 - 27). PagePanel2 fills the
        // 674 px between them (64 + 674 = 738).
        w->resize(w->width() + 200, w->height() + 100);
        QTRY_COMPARE(w->clientArea()->size(), QSize(1564, 765));
        QCOMPARE(w->PagePanel1->geometry(), QRect(0, 0, 1564, 64));
        QCOMPARE(w->PagePanel2->geometry(), QRect(0, 64, 1564, 674));
        // The 3 px separator starts at y 64, the same line as PagePanel2, so it lies on top of the
        // panel's first rows.
        QCOMPARE(w->Separator1->geometry(), QRect(0, 64, 1564, 3));
        QCOMPARE(w->TextField1->geometry(), QRect(0, 738, 1564, 27));
        // Written as 112 - 64 because Label1's place is given in window coordinates and the
        // content panel starts at y 64.
        QCOMPARE(w->Label1->geometry(), QRect(44, 112 - 64, 183, 75));
        QCOMPARE(w->contentPage(3)->size(), QSize(1564, 674));
    }

    // In Qt, later siblings in children() are stacked above earlier ones, so a higher index means
    // Separator1 is painted over PagePanel2.
    void separatorLiesOverTheContentArea() {
        Window1* w = fx->open();
        const QObjectList& kids = w->clientArea()->children();
        QVERIFY(kids.indexOf(w->Separator1) > kids.indexOf(w->PagePanel2));
    }

    // Each expected entry is "objectName|text", with "-" marking a separator. Menu titles carry no
    // icon, and an item has an icon exactly when it is not a separator. No item has a shortcut,
    // and all are enabled and visible.
    void menuHasItemsNamesAndSeparatorsInOrder() {
        Window1* w = fx->open();
        const QList<QAction*> menus = w->mainMenuBar()->actions();
        QCOMPARE(menus.size(), 3);
        const QStringList menuNames = {QStringLiteral("DateiMenu"), QStringLiteral("AnwendungenMenu"),
                                       QStringLiteral("ToolsMenu")};
        const QStringList menuTexts = {QStringLiteral("Datei"), QStringLiteral("Anwendungen"),
                                       QStringLiteral("Tools")};
        const QList<QStringList> items = {
            {"DateiDateimanager|Dateimanager", "UntitledSeparator|-", "DateiRunterfahren|Herunterfahren",
             "DateiNeustarten|Neu starten", "UntitledItem1|-", "DateiBeenden|Beenden"},
            {"AnwendungenKontakte|Kontakte", "AnwendungenNotizen|Notizen", "AnwendungenTermine|Termine"},
            {"ToolsPaketmanager|Paketmanager"}};
        for (int m = 0; m < 3; ++m) {
            QCOMPARE(menus.at(m)->objectName(), menuNames.at(m));
            QCOMPARE(menus.at(m)->text(), menuTexts.at(m));
            QVERIFY(menus.at(m)->icon().isNull());
            const QList<QAction*> acts = menus.at(m)->menu()->actions();
            QCOMPARE(acts.size(), items.at(m).size());
            for (int i = 0; i < acts.size(); ++i) {
                const QStringList nameText = items.at(m).at(i).split(u'|');
                QAction* a = acts.at(i);
                QCOMPARE(a->objectName(), nameText.at(0));
                QCOMPARE(a->isSeparator(), nameText.at(1) == QLatin1String("-"));
                if (!a->isSeparator()) QCOMPARE(a->text(), nameText.at(1));
                QCOMPARE(a->icon().isNull(), a->isSeparator()); // every item has its picture
                QVERIFY(a->shortcut().isEmpty());
                QVERIFY(a->isEnabled() && a->isVisible());
            }
        }
    }

    // The pixmap is taken at 16 by 16: corner pixel (0, 0) must be fully transparent where the
    // bitmap is white, and the centre pixel (8, 8) must not be.
    void iconsAreTransparentWhereWhite() {
        const QPixmap pm = MainMenuBar::mQuit().pixmap(16, 16);
        QVERIFY(!pm.isNull());
        const QImage img = pm.toImage();
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0); // white corner
        QVERIFY(qAlpha(img.pixel(8, 8)) > 0); // the drawing
    }

    void missingIconLeavesItemWithoutIconAndWorking() {
        // Seven of the bitmaps are copied into a temporary folder. The Paketmanager item's picture
        // is not among them, as its null icon below shows. QTemporaryDir removes the folder when
        // the slot returns.
        QTemporaryDir dir;
        for (const char* name : {"Dateien.bmp", "Notiz.bmp", "Reboot.bmp", "Quit.bmp", "Shutdown.bmp",
                                 "Termine.bmp", "Kontakte.bmp"})
            QVERIFY(QFile::copy(QStringLiteral(":/icons/") + QLatin1String(name),
                                dir.filePath(QLatin1String(name))));
        MainMenuBar::setIconRoot(dir.path());
        // A bar built after setIconRoot reads its pictures from the temporary folder; Notizen
        // still finds its bitmap there.
        MainMenuBar bar;
        QVERIFY(bar.item(QStringLiteral("ToolsPaketmanager"))->icon().isNull());
        QVERIFY(!bar.item(QStringLiteral("AnwendungenNotizen"))->icon().isNull());
        // The window opened next must still switch to page 5 from the item that has no icon.
        Window1* w = fx->open();
        choose(w, "ToolsPaketmanager");
        QCOMPARE(w->PagePanel2->value(), 5);
    }

    // Maps each menu item's object name to the page index both panels must then show.
    void menuSwitchesBothPanels_data() {
        // clang-format off
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("page");
        QTest::newRow("Dateimanager") << "DateiDateimanager" << 1;
        QTest::newRow("Notizen") << "AnwendungenNotizen" << 2;
        QTest::newRow("Termine") << "AnwendungenTermine" << 3;
        QTest::newRow("Kontakte") << "AnwendungenKontakte" << 4;
        QTest::newRow("Paketmanager") << "ToolsPaketmanager" << 5;
        // clang-format on
    }
    // After the item is triggered, both panels show that page, only that content page and toolbar
    // page are visible, and Label1 is visible on page 1 alone.
    void menuSwitchesBothPanels() {
        QFETCH(QString, item);
        QFETCH(int, page);
        Window1* w = fx->open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        choose(w, item.toLatin1().constData());
        QCOMPARE(w->PagePanel1->value(), page);
        QCOMPARE(w->PagePanel2->value(), page);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(w->contentPage(i)->isVisible(), i == page);
            QCOMPARE(w->toolbarPage(i)->isVisible(), i == page);
        }
        QCOMPARE(w->Label1->isVisible(), page == 1);
        QVERIFY(fx->messages.texts.isEmpty());
    }

    // TextField1 sits below both page panels, so switching pages back and forth must leave its
    // typed text alone.
    void pageSwitchKeepsTypedText() {
        Window1* w = fx->open();
        w->TextField1->setText(QStringLiteral("bleibt"));
        choose(w, "AnwendungenKontakte");
        choose(w, "ToolsPaketmanager");
        choose(w, "AnwendungenKontakte");
        QCOMPARE(w->TextField1->text(), QStringLiteral("bleibt"));
    }

    // App::quitting carries the exit code as its first argument; Beenden must emit it once with 0.
    void quitEndsWithExitCodeZero() {
        Window1* w = fx->open();
        QSignalSpy spy(App::instance(), &App::quitting);
        choose(w, "DateiBeenden");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
    }

    // shutdown -h 0 halts now and shutdown -r 0 reboots now; each item must run exactly its one
    // command through the fixture's shell.
    void shutdownAndRebootRunAtOnceThroughTheShell_data() {
        // clang-format off
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("call");
        QTest::newRow("Herunterfahren") << "DateiRunterfahren" << QStringList{"shutdown", "-h", "0"};
        QTest::newRow("Neu starten") << "DateiNeustarten" << QStringList{"shutdown", "-r", "0"};
        // clang-format on
    }
    void shutdownAndRebootRunAtOnceThroughTheShell() {
        QFETCH(QString, item);
        QFETCH(QStringList, call);
        Window1* w = fx->open();
        // Clears the calls made while the window opened, such as the package listing, so only the
        // menu item's command is compared.
        fx->shell.calls.clear();
        choose(w, item.toLatin1().constData());
        QCOMPARE(fx->shell.calls, QList<QStringList>{call});
        QVERIFY(fx->messages.texts.isEmpty());
    }

    // An edit that cannot be saved any more (its category folder is gone) keeps the program running.
    void unsavableNoteStopsQuitShutdownAndReboot_data() {
        // clang-format off
        QTest::addColumn<QString>("item");
        QTest::newRow("Beenden") << "DateiBeenden";
        QTest::newRow("Herunterfahren") << "DateiRunterfahren";
        QTest::newRow("Neu starten") << "DateiNeustarten";
        // clang-format on
    }
    // Loads Alpha.kkt, types into it and then deletes its category folder, so the pending save
    // cannot succeed. Each of the three items must then show one message, emit no quitting and run
    // no shell command. It must also keep the edited text in the editor.
    void unsavableNoteStopsQuitShutdownAndReboot() {
        QFETCH(QString, item);
        fx->base.write(QStringLiteral("Karteikasten/Privat/Alpha.kkt"), "alpha");
        Window1* w = fx->open();
        choose(w, "AnwendungenNotizen");
        w->PopupMenu1->setSelectedRow(w->PopupMenu1->findText(QStringLiteral("Privat")));
        QCOMPARE(w->ListBox1->rowCount(), 1);
        QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {},
                          w->ListBox1->visualItemRect(w->ListBox1->item(0, 0)).center());
        QCOMPARE(w->TextArea1->toPlainText(), QStringLiteral("alpha"));
        QTest::keyClicks(w->TextArea1, QStringLiteral("neu "));
        // Removes the category folder from under the open note; creating it again is not expected
        // of the save.
        QVERIFY(QDir(fx->base.file(QStringLiteral("Karteikasten/Privat"))).removeRecursively());
        fx->shell.calls.clear();
        QSignalSpy quitting(App::instance(), &App::quitting);
        choose(w, item.toLatin1().constData());
        QCOMPARE(fx->messages.texts.size(), 1);
        QVERIFY(
            fx->messages.texts.at(0).startsWith(QStringLiteral("Die Notiz konnte nicht gespeichert werden")));
        QCOMPARE(quitting.count(), 0);
        QVERIFY(fx->shell.calls.isEmpty());
        QCOMPARE(w->TextArea1->toPlainText(), QStringLiteral("neu alpha"));
    }

    // Base folder before the start ("dir/" = a folder, anything else a file), what must exist and
    // must not exist afterwards, and the messages shown.
    void openingSequencePreparesTheNotesRoot_data() {
        // clang-format off
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QStringList>("shown");
        // The message for a loose note that cannot be moved because unsortiert is not a folder.
        const QString noMove = QStringLiteral("Das Zielverzeichnis existiert nicht");
        QTest::newRow("no data at all") << QStringList{} << QStringList{"Karteikasten/"} << QStringList{"Karteikasten/unsortiert", "termine.txt", "Kontaktdaten.dat"} << QStringList{};
        QTest::newRow("loose files go into a new unsortiert") << QStringList{"Karteikasten/a.kkt", "Karteikasten/b.txt", "Karteikasten/Privat/"} << QStringList{"Karteikasten/unsortiert/a.kkt", "Karteikasten/unsortiert/b.txt", "Karteikasten/Privat/"} << QStringList{"Karteikasten/a.kkt", "Karteikasten/b.txt"} << QStringList{};
        QTest::newRow("existing unsortiert takes them") << QStringList{"Karteikasten/unsortiert/alt.kkt", "Karteikasten/neu.kkt"} << QStringList{"Karteikasten/unsortiert/alt.kkt", "Karteikasten/unsortiert/neu.kkt"} << QStringList{"Karteikasten/neu.kkt"} << QStringList{};
        QTest::newRow("only category folders: nothing created") << QStringList{"Karteikasten/Privat/x.kkt"} << QStringList{"Karteikasten/Privat/x.kkt"} << QStringList{"Karteikasten/unsortiert"} << QStringList{};
        QTest::newRow("plain file named unsortiert blocks the move") << QStringList{"Karteikasten/unsortiert", "Karteikasten/a.kkt"} << QStringList{"Karteikasten/a.kkt"} << QStringList{"Karteikasten/unsortiert/"} << QStringList{noMove};
        QTest::newRow("file named Karteikasten is left alone, and told") << QStringList{"Karteikasten"} << QStringList{"Karteikasten"} << QStringList{"Karteikasten/"} << QStringList{"Der Notizordner konnte nicht gelesen werden:\n{base}/Karteikasten\nGrund: " + privat::Systemgrund(ENOTDIR)};
        QTest::newRow("folder named termine.txt") << QStringList{"termine.txt/"} << QStringList{"termine.txt/", "Karteikasten/"} << QStringList{} << QStringList{privat::MeldungUnlesbar("{base}/termine.txt", privat::Systemgrund(EISDIR))};
        // clang-format on
    }
    // Builds the before-state, opens the window, then checks what exists, what is gone and the
    // exact list of messages.
    void openingSequencePreparesTheNotesRoot() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, shown);
        // A trailing slash makes a folder, anything else a file whose content is "Inhalt "
        // followed by its own path.
        for (const QString& p : before) {
            if (p.endsWith(u'/'))
                fx->base.mkdir(p.chopped(1));
            else
                fx->base.write(p, "Inhalt " + p.toUtf8());
        }
        // With a trailing slash the path must be a folder. Without one it only has to exist, so an
        // "absent" entry without a slash means nothing of that name is there at all.
        const auto exists = [this](const QString& p) {
            const QFileInfo fi(fx->base.file(p.endsWith(u'/') ? p.chopped(1) : p));
            return p.endsWith(u'/') ? fi.isDir() : fi.exists();
        };
        fx->open();
        // "shown" is the slot's own copy from QFETCH, so replacing {base} in it leaves the data
        // table alone.
        for (QString& text : shown)
            text.replace("{base}", fx->base.path());
        for (const QString& p : present)
            QVERIFY2(exists(p), qPrintable(p));
        for (const QString& p : absent)
            QVERIFY2(!exists(p), qPrintable(p));
        QCOMPARE(fx->messages.texts, shown);
        // Whatever the folder state, opening leaves the window on its start page.
        QCOMPARE(Window1::existing()->PagePanel2->value(), 0);
    }

    void firstStartInEmptyBaseFolder() {
        // The fixed clock is what the appointments date label shows: 28 February 2026 becomes
        // "28.02.2026".
        fx->fixClock(QDateTime(QDate(2026, 2, 28), QTime(8, 5)));
        Window1* w = fx->open();
        // In an empty base folder opening creates Karteikasten and nothing else, not even
        // termine.txt or Kontaktdaten.dat.
        QCOMPARE(QDir(fx->base.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Karteikasten"});
        QVERIFY(QDir(fx->base.file("Karteikasten")).isEmpty());
        QCOMPARE(w->PopupMenu1->rowCount(), 0);
        QCOMPARE(w->Label4->text(), QStringLiteral("28.02.2026"));
        QCOMPARE(w->ListBox2->rowCount(), 0);
        QCOMPARE(Terminkalender::AlleTermineAngezeigt, false);
        // With no contacts file the contact list holds one empty string, not zero entries.
        QCOMPARE(Kontakte::Kontakt, QStringList{QString()});
        QCOMPARE(w->myListBox1->rowCount(), 0);
        // The data file paths point into the base folder even though neither file has been
        // created.
        QCOMPARE(Kontakte::KonDatei, fx->base.file("Kontaktdaten.dat"));
        QCOMPARE(Terminkalender::TerminDatei, fx->base.file("termine.txt"));
        QVERIFY(fx->messages.texts.isEmpty());
    }

    // The move's message comes from inside the window's opening sequence: by then the package list
    // has run its listing and the appointment list has its check-box column.
    void controlsOpenBeforeTheWindowsOpeningSequence() {
        // A plain file named unsortiert blocks moving lose.kkt, which raises the move message
        // during opening.
        fx->base.write(QStringLiteral("Karteikasten/unsortiert"), "kein Ordner");
        fx->base.write(QStringLiteral("Karteikasten/lose.kkt"), "x");
        QStringList seen;
        // At the moment the message is shown, the handler records whether a dpkg call has already
        // happened and whether ListBox2 already has its check-box column; the expected list asks
        // for both.
        seams::setMessageHandler([&seen, this](const QString& text) {
            const Window1* w = Window1::existing();
            seen << text << (fx->shell.anyCallContains(QStringLiteral("dpkg")) ? "dpkg ran" : "dpkg not yet")
                 << (w && w->ListBox2->columnType(0) == platform::ListBox::ColumnType::CheckBox
                         ? "check boxes"
                         : "no check boxes");
        });
        fx->open();
        QCOMPARE(seen, (QStringList{"Das Zielverzeichnis existiert nicht", "dpkg ran", "check boxes"}));
    }

    // Opening moves the loose note into a new unsortiert folder, which must then be offered as a
    // category, yet nothing is selected (row -1).
    void openingListsCreatedUnsortiertAsCategory() {
        fx->base.write(QStringLiteral("Karteikasten/lose.kkt"), "x");
        Window1* w = fx->open();
        auto* chooser = w->findChild<platform::PopupMenu*>(QStringLiteral("PopupMenu1"));
        QVERIFY2(chooser, "PopupMenu1 is missing");
        QCOMPARE(chooser->findText(QStringLiteral("unsortiert")) >= 0, true);
        QCOMPARE(chooser->selectedRow(), -1);
    }

    // The tip stays shown at the given place, still up 50 ms later, until hideTip() is called.
    void hoverTipStaysAtGivenPlaceUntilHidden() {
        App* app = App::instance();
        app->showTip(QStringLiteral("Hinweis"), 100, 220);
        QVERIFY(app->isTipShown());
        QCOMPARE(app->tipText(), QStringLiteral("Hinweis"));
        QTest::qWait(50);
        QVERIFY(app->isTipShown());
        app->hideTip();
        QVERIFY(!app->isTipShown());
    }

    // The close is queued before the event loop starts. exec() has to return 0 by itself, and the
    // 5 s timer ends the loop with 1 instead of letting the test hang. The tip is shown first so
    // the close also happens while a tip window is up.
    void closingTheWindowEndsTheProgram() {
        Window1* w = fx->open();
        App::instance()->showTip(QStringLiteral("Hinweis"), 10, 10);
        QTimer::singleShot(0, w, &QWidget::close);
        QTimer stayed; // ends the loop with 1 when the program would have stayed
        stayed.setSingleShot(true);
        connect(&stayed, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stayed.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        // The tip is hidden after the loop so it does not outlive this slot.
        App::instance()->hideTip();
    }

    void hoverTipNearTheScreenEdgeStaysOnScreen() {
        // Asks for a tip a few pixels inside the bottom right corner of the available screen area,
        // with a text long enough to run past the edge.
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        App::instance()->showTip(QStringLiteral("Nach Firma, Name oder Nachname suchen"), room.right() - 5,
                                 room.bottom() - 2);
        QWidget* tip = nullptr;
        // The tip is found among the top-level widgets by its object name HoverTip.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("HoverTip")) tip = t;
        QVERIFY(tip);
        QVERIFY2(room.contains(tip->geometry()), "the tip must be readable whole");
        App::instance()->hideTip();
    }

    // The mouse is placed at (300, 400), and the tip is expected at (300, 420): the same x, 20 px
    // lower.
    void hoverTipAppearsTwentyPixelsBelowTheMouse() {
        QCursor::setPos(300, 400);
        // Some platforms ignore QCursor::setPos, so the test is skipped when the position did not
        // take.
        if (QCursor::pos() != QPoint(300, 400)) QSKIP("this platform cannot place the mouse");
        App::instance()->showTipAtMouse(QStringLiteral("Hinweis"));
        QWidget* tip = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("HoverTip")) tip = t;
        QVERIFY(tip);
        QCOMPARE(tip->pos(), QPoint(300, 420));
        App::instance()->hideTip();
    }
};

// QTEST_MAIN generates main(): initMain(), then the application object, then every slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
