// The contacts page driven through its real widgets: list, search, fields, the four commands and the
// map. The network test answers through FakeShell and the map view never loads a page.

#include "app/App.h"
#include "app/Window1.h"
#include "contacts/Kontakte.h"
#include "contacts/myListBox.h"
#include "contacts/myMapView.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

using namespace testsupport;

namespace {
// Three records of nine comma-separated fields, sorted by their first field (B, D, F). The first
// two have no given name, and row 0 has the town Ulm while row 2 has Bonn. Tests that expect the
// file to stay unchanged compare it byte for byte against this value.
const QByteArray kDrei = "B,,Berg,,Ulm,,,,\nD,,Dorn,,,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\n";
// Output the fake shell returns for "ping". Every test that sets it expects the map to stay hidden
// and nothing to be loaded, while the fields still fill.
const QString kOffline = QStringLiteral("ping: dns.google: Name oder Dienst nicht bekannt");
} // namespace

// init() builds a fresh WindowFixture for each test slot, so the data file, the recorded shell
// calls and the shown messages start empty each time.
class TestContactsPage : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls a static initMain before it creates the application object, so the shared
    // support setup runs first.
    static void initMain() { testsupport::initMain(); }

private:
    // Owned by the test and reset in cleanup(), so each test's window and base folder are gone
    // before the next init() runs.
    std::unique_ptr<WindowFixture> fx;
    // URLs the map would have loaded, as reported by the loader hook set in init(). Its size
    // counts load attempts, and an empty list means no page was requested.
    QList<QUrl> loaded;

    // The default argument is a null QByteArray, which writes no file at all, while any literal
    // (even an empty one) is written. The window is then switched to the contacts page through its
    // menu action, just as a user would do it.
    Window1* open(const QByteArray& kontakte = QByteArray()) {
        if (!kontakte.isNull()) fx->base.write("Kontaktdaten.dat", kontakte);
        Window1* w = fx->open();
        w->AnwendungenKontakte_Action();
        return w;
    }
    // Column 0 text of every row as it is shown. The shown text is the company followed by a space
    // only when the company is non-empty, then the given name, a space and the surname, so
    // ",Anna,Zorn" shows as "Anna Zorn" and "B,,Berg" as "B  Berg".
    QStringList rows(Window1* w) const {
        QStringList r;
        for (int i = 0; i < w->myListBox1->rowCount(); ++i)
            r.append(w->myListBox1->cellText(i, 0));
        return r;
    }
    // Texts of the nine contact fields in Kontaktfelder order. An all-empty page compares equal to
    // QStringList(9, QString()).
    QStringList fields(Window1* w) const {
        QStringList f;
        for (const platform::TextField* t : w->Kontaktfelder())
            f.append(t->text());
        return f;
    }
    // value(i) yields an empty string past the end of the list, so a short list such as {"",
    // "Anna"} also clears the remaining seven fields.
    void type(Window1* w, const QStringList& texte) {
        const QList<platform::TextField*> felder = w->Kontaktfelder();
        for (int i = 0; i < felder.size(); ++i)
            felder[i]->setText(texte.value(i));
    }
    // Sends a real mouse click to the row's centre, which goes through the list's press handling.
    // Selection by keys or by setRowSelected does not take this path.
    void clickRow(Window1* w, int row) {
        myListBox* l = w->myListBox1;
        const QPoint p = l->visualRect(l->model()->index(row, 0)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    }
    // Raw bytes at the fixture's original file location. A test that redirects Kontakte::KonDatei
    // still reads the old file here.
    QByteArray file() const { return fx->base.read("Kontaktdaten.dat"); }
    // Counts the shell calls whose first argument is "ping"; each comparison adds 0 or 1. The map
    // runs this network test before it loads anything.
    int pings() const {
        int n = 0;
        for (const QStringList& c : fx->shell.calls)
            n += c.value(0) == QLatin1String("ping");
        return n;
    }

private slots:
    // The loader hook replaces real page loading for every test: URLs are only recorded. A test
    // that wants the real path clears the hook itself.
    void init() {
        fx = std::make_unique<WindowFixture>();
        loaded.clear();
        myMapView::setLoaderForTests([this](const QUrl& u) { loaded.append(u); });
        // ctest runs as root; the map as root has a test of its own
        platform::WebViewBase::setRunsAsRootForTests(false);
    }
    // The hooks are static and outlive the fixture, so each one is reset here. Otherwise a module
    // folder or root flag set by one test would leak into the next.
    void cleanup() {
        fx.reset();
        myMapView::setLoaderForTests(nullptr);
        platform::WebViewBase::setModuleFolderForTests(QString());
        platform::WebViewBase::setRunsAsRootForTests(std::nullopt);
    }

    // ---- start

    void startListsTheFileWithoutSelection() {
        // kDrei gives three contacts, with no click before the checks.
        Window1* w = open(kDrei);
        // The data file path is taken from the fixture's base folder.
        QCOMPARE(Kontakte::KonDatei, fx->base.file("Kontaktdaten.dat"));
        // Row 0 shows two spaces because its given name is empty.
        QCOMPARE(rows(w), (QStringList{"B  Berg", "D  Dorn", "F Fritz Fink"}));
        // -1 means that no row is selected.
        QCOMPARE(w->myListBox1->selectedRow(), -1);
        // Other tests click and sample pixels at multiples of this 24-pixel row height.
        QCOMPARE(w->myListBox1->rowHeight(0), 24);
        QCOMPARE(fields(w), QStringList(9, QString()));
        // The map widget is visible from the start, but it holds no web view until a page is
        // actually loaded.
        QVERIFY(!w->myMapView1->isHidden());
        QVERIFY2(!w->myMapView1->hasView(), "the web engine must not start with the program");
        // Opening the page runs no network test.
        QCOMPARE(pings(), 0);
    }

    void startWithoutFileCreatesNothing() {
        // With no argument, no data file exists.
        Window1* w = open();
        QCOMPARE(w->myListBox1->rowCount(), 0);
        // A missing file leaves one empty string in Kontakt, not an empty list.
        QCOMPARE(Kontakte::Kontakt, QStringList{QString()});
        // Opening the page does not create the file.
        QVERIFY(!QFile::exists(fx->base.file("Kontaktdaten.dat")));
    }

    void stripesFillRowsAndTheAreaBelow() {
        // Three contacts fill rows 0 to 2 only.
        Window1* w = open("A,,,,,,,,\nB,,,,,,,,\nC,,,,,,,,\n");
        QWidget* vp = w->myListBox1->viewport();
        const QImage img = vp->grab().toImage();
        // Sampled near the right edge, away from any row text.
        const int x = vp->width() - 4;
        const QColor blau(0xED, 0xF3, 0xFE), weiss(0xFF, 0xFF, 0xFF);
        const QColor erwartet[] = {blau, weiss, blau, weiss, blau}; // rows 3 and 4 hold no contact
        // Sample points at y = 12, 36, 60, 84 and 108 are the centres of rows 0 to 4. The stripes
        // alternate starting with blue, also below the last contact.
        for (int r = 0; r < 5; ++r)
            QCOMPARE(img.pixelColor(x, r * 24 + 12), erwartet[r]);
    }

    // ---- showing a contact

    void clickFillsFieldsAndShowsTheMap() {
        Window1* w = open(kDrei);
        // Hidden first, so the check below shows that a click brings the map back.
        w->myMapView1->setVisible(false);
        // Row 2 is the F record, whose town is Bonn.
        clickRow(w, 2);
        QCOMPARE(fields(w), (QStringList{"F", "Fritz", "Fink", "1", "Bonn", "Weg 2", "3", "4", "f@x"}));
        QCOMPARE(w->myListBox1->selectedRow(), 2);
        // Exactly one network test per click.
        QCOMPARE(pings(), 1);
        // The URL is set during the click and holds the town, a space and the company.
        QCOMPARE(w->myMapView1->url, QStringLiteral("https://www.bing.com/maps/default.aspx?where1=Bonn F"));
        // The load itself is deferred until the press has been handled, so the test polls.
        QTRY_COMPARE(loaded.size(), 1); // once the press has been handled
        QVERIFY(!w->myMapView1->isHidden());
        // The query decodes back to "Bonn F", town first and company second.
        QCOMPARE(QUrlQuery(loaded.at(0)).queryItemValue("where1", QUrl::FullyDecoded),
                 QStringLiteral("Bonn F"));
    }

    void clickWhereNoRowLiesChangesNothing() {
        Window1* w = open("A,,Berg,,,,,,\n");
        w->TextField7->setText("getippt");
        // y = 120 lies below the only row (0 to 24), so the press hits no index.
        QTest::mouseClick(w->myListBox1->viewport(), Qt::LeftButton, {}, QPoint(20, 24 * 5));
        // Typed text survives a press that hits no row.
        QCOMPARE(w->TextField7->text(), QStringLiteral("getippt"));
        QCOMPARE(pings(), 0);
        QCOMPARE(w->myListBox1->selectedRow(), -1);
    }

    void networkDownHidesTheMapButFillsTheFields() {
        // Set before open(), so the first click already sees the network as down.
        fx->shell.outputs["ping"] = kOffline;
        Window1* w = open(kDrei);
        clickRow(w, 0);
        // Row 0's surname is filled in even though the map fails.
        QCOMPARE(w->TextField8->text(), QStringLiteral("Berg"));
        QVERIFY(w->myMapView1->isHidden());
        QVERIFY(loaded.isEmpty());
        // No web view is created when nothing is loaded.
        QVERIFY(!w->myMapView1->hasView());
    }

    // The map waits for the press to be handled; what happens meanwhile has the last word.
    void waitingMapGivesWayToWhatFollows_data() {
        // The action taken while the map load from the press is still pending.
        QTest::addColumn<QString>("danach");
        QTest::addColumn<QString>("query"); // null: hidden, nothing loaded
        // "Neu" cancels the pending load and hides the map.
        QTest::newRow("Neu") << "Neu" << QString();
        // Typing in the search field cancels the load as well.
        QTest::newRow("search typed") << "search" << QString();
        // A second press replaces the pending contact, so the load shows row 0: Ulm and company B.
        QTest::newRow("another contact") << "row 0"
                                         << "Ulm B";
        // "Karte" loads the pending contact's address, and only once, because the check expects
        // exactly one URL.
        QTest::newRow("Karte") << "Karte"
                               << "Bonn F";
    }
    void waitingMapGivesWayToWhatFollows() {
        QFETCH(QString, danach);
        QFETCH(QString, query);
        Window1* w = open(kDrei);
        // Sent straight to the list, so nothing queued runs before the next step.
        myListBox* l = w->myListBox1;
        const auto druck = [l](int row) {
            QMouseEvent e(QEvent::MouseButtonPress, l->visualRect(l->model()->index(row, 0)).center(),
                          l->viewport()->mapToGlobal(QPoint()), Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(l->viewport(), &e);
        };
        // Row 2 is pressed without handling the queued work that follows.
        druck(2);
        // The fields are filled during the press itself.
        QCOMPARE(w->TextField10->text(), QStringLiteral("Bonn"));
        // The load has not run yet.
        QVERIFY(loaded.isEmpty());
        if (danach == "Neu")
            w->Button11->click();
        else if (danach == "search")
            w->TextField5->setText("Dorn");
        else if (danach == "row 0")
            druck(0);
        else
            w->Button15->click();
        // Gives the deferred load time to run, or to be dropped.
        QTest::qWait(50);
        if (query.isNull()) {
            QVERIFY(loaded.isEmpty());
            QVERIFY(w->myMapView1->isHidden());
            return;
        }
        // Exactly one load even after two requests, so the earlier pending load was superseded and
        // not run as well.
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(QUrlQuery(loaded.at(0)).queryItemValue("where1", QUrl::FullyDecoded), query);
        QVERIFY(!w->myMapView1->isHidden());
    }

    void mapGetsFoldedAddressFieldsStayAsStored() {
        // The company, town and street hold umlauts and ß, stored as UTF-8.
        Window1* w = open(QStringLiteral("Bäckerei Kühn,,,48143,Münster,Große Straße 5,,,\n").toUtf8());
        clickRow(w, 0);
        // The fields show the text exactly as stored.
        QCOMPARE(w->TextField10->text(), QStringLiteral("Münster"));
        QCOMPARE(w->TextField11->text(), QStringLiteral("Große Straße 5"));
        QCOMPARE(w->TextField6->text(), QStringLiteral("Bäckerei Kühn"));
        // The map's copies are folded: ä to ae, ü to ue and ß to ss, so "Münster" becomes
        // "Muenster".
        QCOMPARE(w->myMapView1->Ort, QStringLiteral("Muenster"));
        QCOMPARE(w->myMapView1->Street, QStringLiteral("Grosse Strasse 5"));
        QCOMPARE(w->myMapView1->Firma, QStringLiteral("Baeckerei Kuehn"));
        // The query holds the town and the company; the street is left out when a company is
        // present.
        QCOMPARE(w->myMapView1->url,
                 QStringLiteral("https://www.bing.com/maps/default.aspx?where1=Muenster Baeckerei Kuehn"));
    }

    void mapButton_data() {
        // clang-format off
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("strasse");
        QTest::addColumn<QString>("firma");
        QTest::addColumn<QString>("query"); // null: hidden, nothing loaded
        // Only a town gives a query of just that town.
        QTest::newRow("town only") << "Ulm" << "" << "" << "Ulm";
        // With no company the street follows the town, both folded.
        QTest::newRow("town and street") << "München" << "Hauptstraße 5" << "" << "Muenchen Hauptstrasse 5";
        // With a company the street is dropped. "&" and "#" come back intact after decoding, so
        // they are encoded in the URL.
        QTest::newRow("town and company") << "Ulm" << "Weg 1" << "A&B #1" << "Ulm A&B #1";
        // Without a town nothing is loaded, even when a street and a company are given.
        QTest::newRow("no town") << "" << "Weg 1" << "ACME" << QString();
        QTest::newRow("all empty") << "" << "" << "" << QString();
        // clang-format on
    }
    void mapButton() {
        QFETCH(QString, ort);
        QFETCH(QString, strasse);
        QFETCH(QString, firma);
        QFETCH(QString, query);
        // No data file; the fields are typed straight into the empty page.
        Window1* w = open();
        w->TextField10->setText(ort);
        w->TextField11->setText(strasse);
        w->TextField6->setText(firma);
        QTest::mouseClick(w->Button15, Qt::LeftButton);
        // "Karte" runs the network test even in the cases that end up loading nothing.
        QCOMPARE(pings(), 1);
        if (query.isNull()) {
            QVERIFY(w->myMapView1->isHidden());
            // A refused lookup leaves the URL empty.
            QCOMPARE(w->myMapView1->url, QString());
            // Lets any deferred load run, so the empty list below proves that none was started.
            QTest::qWait(0);
            QVERIFY(loaded.isEmpty());
            return;
        }
        QTRY_COMPARE(loaded.size(), 1);
        QVERIFY(!w->myMapView1->isHidden());
        QCOMPARE(QUrlQuery(loaded.at(0)).queryItemValue("where1", QUrl::FullyDecoded), query);
        // The host comes from Kontakte::KartenHost and the path is fixed.
        QCOMPARE(loaded.at(0).host(), QString::fromLatin1(Kontakte::KartenHost));
        QCOMPARE(loaded.at(0).path(), QStringLiteral("/maps/default.aspx"));
        QCOMPARE(w->TextField10->text(), ort); // the fields are not folded
    }

    void mapButtonOfflineHidesTheView() {
        // The network test fails, so "Karte" must not show or load the map.
        fx->shell.outputs["ping"] = kOffline;
        Window1* w = open();
        w->TextField10->setText("Ulm");
        QTest::mouseClick(w->Button15, Qt::LeftButton);
        QVERIFY(w->myMapView1->isHidden());
        QVERIFY(loaded.isEmpty());
    }

    // As root the web engine runs without its sandbox and is given no remote page: "Karte" says so every
    // time, a click on a contact once, and the page goes on. Not even the network test runs.
    void mapAsRootIsRefusedWithAMessage() {
        // Forces the root case on top of the reset from init().
        platform::WebViewBase::setRunsAsRootForTests(true);
        myMapView::setLoaderForTests(nullptr); // the real loading, which must not come
        Window1* w = open(kDrei);
        // The exact message text shown in the root case.
        const QString meldung = QString::fromUtf8(MeldungKarteAlsRoot);
        w->TextField10->setText("Ulm");
        QTest::mouseClick(w->Button15, Qt::LeftButton);
        // The first "Karte" shows the message once.
        QCOMPARE(fx->messages.texts, QStringList{meldung});
        QVERIFY(w->myMapView1->isHidden());
        // Once the message has been shown, clicks on contacts add none.
        clickRow(w, 2);
        clickRow(w, 0);
        // The clicks still fill the fields: row 0's town.
        QCOMPARE(w->TextField10->text(), QStringLiteral("Ulm"));
        QCOMPARE(fx->messages.texts, QStringList{meldung});
        // "Karte" shows the message again on every press.
        QTest::mouseClick(w->Button15, Qt::LeftButton);
        QCOMPARE(fx->messages.texts, (QStringList{meldung, meldung}));
        // Long enough for any deferred load to have run.
        QTest::qWait(100);
        QVERIFY(w->myMapView1->isHidden());
        QVERIFY(!w->myMapView1->hasView());
        // No network test is run in the root case.
        QCOMPARE(pings(), 0);
        // Even a remote page handed to the view itself stays out of the engine.
        w->myMapView1->loadUrl(QUrl("https://example.org/"));
        // loadUrl with a remote URL creates no view either.
        QVERIFY(!w->myMapView1->hasView());
    }
    void mapAsRootSaysSoOnTheFirstClickOnAContact() {
        platform::WebViewBase::setRunsAsRootForTests(true);
        // No "Karte" first, so the first click on a contact is what shows the message.
        Window1* w = open(kDrei);
        clickRow(w, 2);
        clickRow(w, 0);
        QCOMPARE(w->TextField10->text(), QStringLiteral("Ulm"));
        // Two clicks, one message.
        QCOMPARE(fx->messages.texts, QStringList{QString::fromUtf8(MeldungKarteAlsRoot)});
        QVERIFY(w->myMapView1->isHidden());
        // Lets a deferred load run, if one had been queued.
        QTest::qWait(0);
        QVERIFY(loaded.isEmpty());
    }

    // ---- the map's web engine, from its module

    void mapViewShowsAPageThroughTheWebModule() {
        // A local red page stands in for the map service: the same view, module and load, no network.
        QTemporaryDir dir;
        // A page with no margin and a red background, so the widget's centre pixel must be red
        // once the page has rendered.
        const QString seite = dir.filePath("karte.html");
        QFile f(seite);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body style=\"margin:0;background:#ff0000\"></body></html>");
        f.close();
        Window1* w = open(kDrei);
        myMapView* karte = w->myMapView1;
        // Records each loadFinished emission, whose first argument is the success flag.
        QSignalSpy geladen(karte, &myMapView::loadFinished);
        // Called directly on the view, so the web engine really loads the local file.
        karte->loadUrl(QUrl::fromLocalFile(seite));
        // The view exists as soon as loadUrl returns.
        QVERIFY(karte->hasView());
        // Waits up to 30 s for the engine to finish loading.
        QVERIFY(geladen.wait(30000));
        QCOMPARE(geladen.at(0).at(0).toBool(), true);
        const QPoint mitte = karte->rect().center();
        // Rendering can trail the load signal, so the pixel is polled for up to 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(karte->grab().toImage().pixelColor(mitte), QColor(Qt::red), 10000);
        QVERIFY(fx->messages.texts.isEmpty());
    }

    void mapWithoutWebModuleTellsOnceAndThePageGoesOn() {
        // An empty folder, so no web module can be found in it.
        QTemporaryDir ohneModul;
        platform::WebViewBase::setModuleFolderForTests(ohneModul.path());
        myMapView::setLoaderForTests(nullptr); // the real loading, which finds no engine
        Window1* w = open(kDrei);
        w->TextField10->setText("Ulm");
        // Two "Karte" presses and one contact click make three attempts to load.
        QTest::mouseClick(w->Button15, Qt::LeftButton);
        QTest::mouseClick(w->Button15, Qt::LeftButton);
        clickRow(w, 2);
        // The message arrives asynchronously, and three attempts still give only one message.
        QTRY_COMPARE(fx->messages.texts.size(), 1);
        // The message names the module file that was looked for.
        QVERIFY(fx->messages.texts.at(0).contains("ordavix_web.so"));
        QVERIFY(!w->myMapView1->hasView());
        // The map widget stays shown even though it has no engine.
        QVERIFY(!w->myMapView1->isHidden());
        // The contact click still filled the fields from row 2.
        QCOMPARE(w->TextField10->text(), QStringLiteral("Bonn"));
        QTest::mouseClick(w->Button11, Qt::LeftButton);
        // "Neu" hides the map and shows no second message.
        QVERIFY(w->myMapView1->isHidden());
        QCOMPARE(fx->messages.texts.size(), 1);
    }

    // ---- search

    void searchListsHitsAndAClickFillsTheHit() {
        // The first and third contacts have "Anna" as their given name; the second does not.
        Window1* w = open("ACME,Anna,Berg,,,,,,\nB,,Bo,,,,,,\n,Anna,Zorn,,Ulm,,,,\n");
        // Fills the fields first, so the test shows that searching clears them.
        clickRow(w, 1);
        // keyClicks types one character at a time, and every keystroke runs the search again.
        QTest::keyClicks(w->TextField5, "Anna");
        QVERIFY(Kontakte::Kontaktsuche);
        // The search matches the given name. Hits keep file order and show like normal rows.
        QCOMPARE(rows(w), (QStringList{"ACME Anna Berg", "Anna Zorn"}));
        QCOMPARE(fields(w), QStringList(9, QString()));
        QVERIFY(w->myMapView1->isHidden());
        // While a search is active the four commands are disabled, and "Karte" stays enabled.
        for (QPushButton* b : {w->Button11, w->Button12, w->Button13, w->Button14})
            QVERIFY(!b->isEnabled());
        QVERIFY(w->Button15->isEnabled());
        // Row 1 of the hit list is the third contact in the file, not file row 1, so the click
        // maps hit rows back to their contacts.
        clickRow(w, 1);
        QCOMPARE(w->TextField8->text(), QStringLiteral("Zorn"));
        QCOMPARE(w->TextField10->text(), QStringLiteral("Ulm"));

        // Button10 ends the search: it clears the search text, lists all contacts again and
        // empties selection, fields and map.
        QTest::mouseClick(w->Button10, Qt::LeftButton);
        QCOMPARE(w->TextField5->text(), QString());
        QVERIFY(!Kontakte::Kontaktsuche);
        QCOMPARE(rows(w).size(), 3);
        QCOMPARE(w->myListBox1->selectedRow(), -1);
        QCOMPARE(fields(w), QStringList(9, QString()));
        QVERIFY(w->myMapView1->isHidden());
        for (QPushButton* b : {w->Button11, w->Button12, w->Button13, w->Button14})
            QVERIFY(b->isEnabled());
    }

    // Each keystroke of the search empties the fields, also while a hit is selected: refilling the
    // list must not put a contact back into them.
    void searchKeystrokeEmptiesFieldsWhileAHitIsSelected() {
        Window1* w = open("ACME,Anna,Berg,,,,,,\nB,,Bo,,,,,,\n,Anna,Zorn,,Ulm,,,,\n");
        // "Ann" already matches the same two contacts as "Anna".
        QTest::keyClicks(w->TextField5, "Ann");
        clickRow(w, 1);
        QCOMPARE(w->TextField8->text(), QStringLiteral("Zorn"));
        // The extra keystroke redraws the same hits and must leave the fields empty.
        QTest::keyClicks(w->TextField5, "a");
        QCOMPARE(rows(w), (QStringList{"ACME Anna Berg", "Anna Zorn"}));
        QCOMPARE(w->myListBox1->selectedRow(), -1);
        QCOMPARE(fields(w), QStringList(9, QString()));
    }

    void searchTextIsNotTrimmed() {
        Window1* w = open("ACME,Anna,Berg,,,,,,\n");
        // The trailing space is kept, so "Berg " matches no contact.
        QTest::keyClicks(w->TextField5, "Berg ");
        QCOMPARE(w->myListBox1->rowCount(), 0);
        // No hits leaves one empty string in the result list, not an empty list.
        QCOMPARE(Kontakte::KontaktSuchergebnisse, QStringList{QString()});
    }

    void blankSearchListsAllAndKeepsTheFields() {
        Window1* w = open(kDrei);
        clickRow(w, 0);
        // A search of only blanks counts as no search. It lists all contacts and drops the
        // selection, but keeps the fields and the map.
        QTest::keyClicks(w->TextField5, " ");
        QVERIFY(!Kontakte::Kontaktsuche);
        QCOMPARE(rows(w).size(), 3);
        QCOMPARE(w->myListBox1->selectedRow(), -1);
        QCOMPARE(w->TextField8->text(), QStringLiteral("Berg"));
        QVERIFY(!w->myMapView1->isHidden());
    }

    void commandsDoNothingWhileSearching() {
        Window1* w = open(kDrei);
        // The search leaves one hit, which row 0 then selects.
        QTest::keyClicks(w->TextField5, "Dorn");
        clickRow(w, 0);
        w->TextField8->setText("Neu");
        // The handlers are called through member pointers, which bypasses the disabled buttons.
        // Each handler must check the search state itself.
        for (auto h : {&Window1::Button11_Pressed, &Window1::Button12_Pressed, &Window1::Button13_Pressed,
                       &Window1::Button14_Pressed})
            (w->*h)();
        // The file, the typed surname and the message list are all untouched.
        QCOMPARE(file(), kDrei);
        QCOMPARE(w->TextField8->text(), QStringLiteral("Neu"));
        QVERIFY(fx->messages.texts.isEmpty());
    }

    // ---- navigation

    void enterMovesToTheNextField_data() {
        // clang-format off
        QTest::addColumn<int>("key");
        // Return and keypad Enter must both move the focus.
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        // clang-format on
    }
    void enterMovesToTheNextField() {
        QFETCH(int, key);
        Window1* w = open();
        const QList<platform::TextField*> felder = w->Kontaktfelder();
        type(w, {"a", "b", "c", "d", "e", "f", "g", "h", "i"});
        felder[0]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), felder[0]);
        // Nine presses go through every field. After the last field, i % 9 is 0, so focus wraps to
        // the first field.
        for (int i = 1; i <= 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QCOMPARE(QApplication::focusWidget(), felder[i % 9]);
        }
        // Enter moves the focus but never changes a field's text.
        QCOMPARE(fields(w), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    }

    // ---- "Neu"

    void newEmptiesFieldsAndSelection() {
        Window1* w = open(kDrei);
        // Row 1 fills the fields and shows the map, which "Neu" must then clear.
        clickRow(w, 1);
        QTest::mouseClick(w->Button11, Qt::LeftButton);
        QCOMPARE(w->myListBox1->selectedRow(), -1);
        QCOMPARE(fields(w), QStringList(9, QString()));
        // Focus goes to TextField6, the first contact field.
        QCOMPARE(QApplication::focusWidget(), w->TextField6);
        QVERIFY(w->myMapView1->isHidden());
        QCOMPARE(file(), kDrei);
    }

    // ---- "Hinzufügen"

    void addTakesItsSortedPlace_data() {
        // clang-format off
        QTest::addColumn<QString>("firma");
        // The row where the new company must land between B and D.
        QTest::addColumn<int>("row");
        QTest::newRow("first") << "A" << 0;
        QTest::newRow("middle") << "C" << 1;
        QTest::newRow("last") << "E" << 2;
        // clang-format on
    }
    void addTakesItsSortedPlace() {
        QFETCH(QString, firma);
        QFETCH(int, row);
        Window1* w = open("B,,,,,,,,\nD,,,,,,,,\n");
        clickRow(w, 0);
        // The map is forced visible to show that adding does not hide it.
        w->myMapView1->setVisible(true);
        type(w, {firma, "", "", "", "", "", "", "", ""});
        QTest::mouseClick(w->Button12, Qt::LeftButton);
        QVERIFY(fx->messages.texts.isEmpty());
        // Only the company is set, so the row shows it followed by two spaces.
        QCOMPARE(w->myListBox1->cellText(row, 0), firma + "  ");
        QCOMPARE(w->myListBox1->rowCount(), 3);
        QCOMPARE(w->myListBox1->selectedRow(), -1);
        QStringList erwartet{"B,,,,,,,,", "D,,,,,,,,"};
        erwartet.insert(row, firma + ",,,,,,,,");
        // The new record is inserted in sorted order and every line ends in "\n".
        QCOMPARE(file(), (erwartet.join('\n') + '\n').toUtf8());
        QCOMPARE(fields(w), QStringList(9, QString()));
        QCOMPARE(QApplication::focusWidget(), w->TextField6);
        QVERIFY(!w->myMapView1->isHidden()); // "Hinzufügen" leaves the map alone
    }

    void addRefusesOnlyAnExactDuplicate() {
        Window1* w = open(",Anna,Bergmann,,,,,,\n");
        // The name fields match the stored record while the number and town differ.
        type(w, {"", "Anna", "Bergmann", "1", "Ulm"});
        QTest::mouseClick(w->Button12, Qt::LeftButton);
        // The refusal is silent: no message, no write, and the fields keep their text.
        QVERIFY(fx->messages.texts.isEmpty());
        QCOMPARE(file(), QByteArray(",Anna,Bergmann,,,,,,\n"));
        QCOMPARE(w->TextField8->text(), QStringLiteral("Bergmann"));

        w->TextField8->setText("Berg");
        QTest::mouseClick(w->Button12, Qt::LeftButton);
        // "Berg" is accepted although it begins like "Bergmann", so only an exact match is
        // refused. The new line sorts first because ',' sorts before 'm'.
        QCOMPARE(file(), QByteArray(",Anna,Berg,1,Ulm,,,,\n,Anna,Bergmann,,,,,,\n"));
        QCOMPARE(rows(w), (QStringList{"Anna Berg", "Anna Bergmann"}));
    }

    void commaRefusalFocusesTheFirstFieldWithAComma() {
        Window1* w = open();
        // Commas are typed in the fourth field (TextField9) and the seventh (TextField12).
        type(w, {"ACME", "", "", "12,3", "Ulm", "", "030,1", "", ""});
        QTest::mouseClick(w->Button12, Qt::LeftButton);
        QCOMPARE(fx->messages.texts, QStringList{"Es sind keine Kommas im Eingabefeld erlaubt"});
        // Focus goes to the first field holding a comma, and neither field's text is altered.
        QCOMPARE(QApplication::focusWidget(), w->TextField9);
        QCOMPARE(w->TextField9->text(), QStringLiteral("12,3"));
        QCOMPARE(w->TextField12->text(), QStringLiteral("030,1"));
        QVERIFY(!QFile::exists(fx->base.file("Kontaktdaten.dat")));
    }

    void incompleteFieldsShowTheMessage() {
        Window1* w = open();
        type(w, {"", "Anna"});
        QTest::mouseClick(w->Button12, Qt::LeftButton);
        // Only a given name gives this message, and nothing is written.
        QCOMPARE(fx->messages.texts, QStringList{"Es wurde nur der Vorname eingegeben."});
        QCOMPARE(w->TextField7->text(), QStringLiteral("Anna"));
        QVERIFY(!QFile::exists(fx->base.file("Kontaktdaten.dat")));
    }

    void pastedLineBreakCannotSplitARecord() {
        Window1* w = open();
        // Index 5 is the street; the other fields beyond it are cleared by type().
        type(w, {"ACME", "", "", "", "", "Weg 1\nHof 2"});
        w->TextField10->setText("Ulm");
        QTest::mouseClick(w->Button12, Qt::LeftButton);
        // The line break is saved as a space, so the record stays on one line of nine fields.
        QCOMPARE(file(), QByteArray("ACME,,,,Ulm,Weg 1 Hof 2,,,\n"));
    }

    void failedWriteKeepsEverythingAsItWas() {
        Window1* w = open(kDrei);
        // "belegt" is a regular file, so no file can be written inside it.
        fx->base.write("belegt", "x");
        // Every later save targets a path that cannot be written.
        Kontakte::KonDatei = fx->base.file("belegt/Kontaktdaten.dat");
        type(w, {"A", "", "", "", "", "", "", "", ""});
        QTest::mouseClick(w->Button12, Qt::LeftButton);
        QCOMPARE(fx->messages.texts.size(), 1);
        QVERIFY(fx->messages.texts.at(0).startsWith("Die Kontaktdaten konnten nicht gespeichert werden"));
        // The failed add left the in-memory list and the shown rows as they were.
        QCOMPARE(Kontakte::Kontakt.size(), 4);
        QCOMPARE(rows(w).size(), 3);
        // The typed fields are kept so the entry can be retried.
        QCOMPARE(w->TextField6->text(), QStringLiteral("A"));

        clickRow(w, 1);
        w->TextField8->setText("Neu");
        // "Ändern" fails too: the stored entry, the selection and the typed surname are all kept.
        QTest::mouseClick(w->Button13, Qt::LeftButton);
        QCOMPARE(Kontakte::Kontakt.at(2), QStringLiteral("D,,Dorn,,,,,,"));
        QCOMPARE(w->myListBox1->selectedRow(), 1);
        QCOMPARE(w->TextField8->text(), QStringLiteral("Neu"));

        // "Löschen" fails in the same way, and each of the three failures shows its own message.
        QTest::mouseClick(w->Button14, Qt::LeftButton);
        QCOMPARE(Kontakte::Kontakt.size(), 4);
        QCOMPARE(rows(w).size(), 3);
        QCOMPARE(fx->messages.texts.size(), 3);
        // The original file at the old location is untouched.
        QCOMPARE(file(), kDrei);
    }

    // ---- "Ändern"

    void changeReplacesTheSelectedContact_data() {
        // clang-format off
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("danach");
        // The changed record is re-sorted; a first field of "X" puts it last in every case.
        QTest::newRow("first") << 0 << QByteArray("D,,Dorn,,,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\nX,,Berg,,Ulm,,,,\n");
        QTest::newRow("middle") << 1 << QByteArray("B,,Berg,,Ulm,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\nX,,Dorn,,,,,,\n");
        QTest::newRow("last") << 2 << QByteArray("B,,Berg,,Ulm,,,,\nD,,Dorn,,,,,,\nX,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\n");
        // clang-format on
    }
    void changeReplacesTheSelectedContact() {
        QFETCH(int, row);
        QFETCH(QByteArray, danach);
        Window1* w = open(kDrei);
        clickRow(w, row);
        w->TextField6->setText("X");
        QTest::mouseClick(w->Button13, Qt::LeftButton);
        // The whole file is rewritten with the record in its sorted place.
        QCOMPARE(file(), danach);
        QCOMPARE(w->myListBox1->rowCount(), 3);
        // The changed contact now shows in the last row.
        QCOMPARE(w->myListBox1->cellText(2, 0).left(1), QStringLiteral("X"));
        QCOMPARE(w->myListBox1->selectedRow(), -1);
        QCOMPARE(fields(w), QStringList(9, QString()));
        // "Ändern" hides the map and clears the selection and the fields.
        QVERIFY(w->myMapView1->isHidden());
    }

    void changeWithoutSelectionDoesNothing() {
        Window1* w = open(kDrei);
        clickRow(w, 0);
        // "Neu" drops both the selection and the contact the fields came from.
        QTest::mouseClick(w->Button11, Qt::LeftButton);
        type(w, {"X", "", "Y"});
        QTest::mouseClick(w->Button13, Qt::LeftButton);
        // With neither of them, "Ändern" writes nothing, and the typed fields stay.
        QCOMPARE(file(), kDrei);
        QCOMPARE(w->TextField6->text(), QStringLiteral("X"));
    }

    // ---- keyboard selection and the contact the fields were filled from

    // Only a press in the list fills the fields: moving the selection by keys must not wipe a
    // contact being typed.
    void keyboardSelectionKeepsTheTypedContact_data() {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selected");
        // Down from row 0 selects row 1, and the letter F jumps to the row beginning with "F".
        QTest::newRow("Down") << int(Qt::Key_Down) << 1;
        QTest::newRow("letter") << int(Qt::Key_F) << 2;
        // clang-format on
    }
    void keyboardSelectionKeepsTheTypedContact() {
        QFETCH(int, key);
        QFETCH(int, selected);
        Window1* w = open(kDrei);
        clickRow(w, 0);
        QTest::mouseClick(w->Button11, Qt::LeftButton);
        // Types into the company and surname fields after "Neu" emptied them.
        QTest::keyClicks(w->TextField6, "Neue Firma");
        QTest::keyClicks(w->TextField8, "Neumann");
        const int pingsBefore = pings();
        w->myListBox1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w->myListBox1);
        QTest::keyClick(w->myListBox1, Qt::Key(key));
        QCOMPARE(w->myListBox1->selectedRow(), selected);
        // The keyboard selection neither refills the fields nor runs a network test; the map stays
        // hidden from "Neu".
        QCOMPARE(fields(w), (QStringList{"Neue Firma", "", "Neumann", "", "", "", "", "", ""}));
        QCOMPARE(pings(), pingsBefore);
        QVERIFY(w->myMapView1->isHidden());
    }

    // "Löschen" acts on the selected row, however it was selected.
    void keyboardSelectionIsWhatDeleteRemoves() {
        Window1* w = open(kDrei);
        clickRow(w, 0);
        // Down moves the selection to row 1 without a press.
        QTest::keyClick(w->myListBox1, Qt::Key_Down);
        QCOMPARE(w->myListBox1->selectedRow(), 1);
        // The fields still show row 0.
        QCOMPARE(w->TextField8->text(), QStringLiteral("Berg"));
        QTest::mouseClick(w->Button14, Qt::LeftButton);
        // The deleted record is Dorn (row 1), the selected row, not the contact shown in the
        // fields.
        QCOMPARE(file(), QByteArray("B,,Berg,,Ulm,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\n"));
    }

    // "Ändern" replaces the contact the fields were filled from, wherever the selection went since,
    // and the map shows that same contact.
    void changeReplacesTheContactInTheFields_data() {
        // clang-format off
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("key");  // 0: none
        QTest::addColumn<int>("then"); // -1: no second press
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<QByteArray>("danach");
        // Each expected file has the replaced record moved to the end, because its first field "X"
        // sorts last.
        const QByteArray bergErsetzt = "D,,Dorn,,,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\nX,,Berg,,Ulm,,,,\n";
        const QByteArray dornErsetzt = "B,,Berg,,Ulm,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\nX,,Dorn,,,,,,\n";
        const QByteArray finkErsetzt = "B,,Berg,,Ulm,,,,\nD,,Dorn,,,,,,\nX,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\n";
        // Keys move the selection but not the fields, so Berg from row 0 is replaced.
        QTest::newRow("arrow key after the press") << 0 << int(Qt::Key_Down) << -1 << int(Qt::NoModifier) << "Berg" << bergErsetzt;
        QTest::newRow("letter after the press") << 0 << int(Qt::Key_F) << -1 << int(Qt::NoModifier) << "Berg" << bergErsetzt;
        // A Ctrl press that adds row 2 counts as a press and refills the fields from it.
        QTest::newRow("ctrl-click adds a row") << 1 << 0 << 2 << int(Qt::ControlModifier) << "Fink" << finkErsetzt;
        // A Ctrl press that deselects row 1 does not refill, so the fields and "Ändern" still
        // target Dorn.
        QTest::newRow("ctrl-click takes the row away") << 1 << 0 << 1 << int(Qt::ControlModifier) << "Dorn" << dornErsetzt;
        // A Shift press on row 2 refills the fields from that row.
        QTest::newRow("shift-click") << 0 << 0 << 2 << int(Qt::ShiftModifier) << "Fink" << finkErsetzt;
        // clang-format on
    }
    void changeReplacesTheContactInTheFields() {
        QFETCH(int, pressed);
        QFETCH(int, key);
        QFETCH(int, then);
        QFETCH(int, modifier);
        QFETCH(QString, nachname);
        QFETCH(QByteArray, danach);
        Window1* w = open(kDrei);
        myListBox* l = w->myListBox1;
        clickRow(w, pressed);
        if (key) QTest::keyClick(l, Qt::Key(key));
        if (then >= 0)
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifier),
                              l->visualRect(l->model()->index(then, 0)).center());
        QCOMPARE(w->TextField8->text(), nachname);
        // The map's town, street and company always follow the same contact as the fields.
        QCOMPARE(w->myMapView1->Ort, w->TextField10->text());
        QCOMPARE(w->myMapView1->Street, w->TextField11->text());
        QCOMPARE(w->myMapView1->Firma, w->TextField6->text());
        w->TextField6->setText("X");
        QTest::mouseClick(w->Button13, Qt::LeftButton);
        // The contact from the fields is replaced, wherever the selection has gone since.
        QCOMPARE(file(), danach);
        QCOMPARE(w->myListBox1->selectedRow(), -1);
        QCOMPARE(fields(w), QStringList(9, QString()));
    }

    // Fields filled from no contact: "Ändern" takes the selected row, and without one does nothing.
    void changeWithFieldsFromNoContactTakesTheSelectedRow_data() {
        // clang-format off
        QTest::addColumn<QString>("before");
        QTest::addColumn<QByteArray>("danach");
        // After "Neu" the current row is still 0, so Down selects row 1 and Dorn is replaced.
        QTest::newRow("after Neu, row chosen by key") << "new" << QByteArray("B,,Berg,,Ulm,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\nX,,Neu,,,,,,\n");
        // A blank search clears the selection, so nothing is written and no message appears.
        QTest::newRow("after a refill, nothing selected") << "refill" << kDrei;
        // Home selects row 0 with no earlier press, so Berg is replaced.
        QTest::newRow("at start, row chosen by key") << "start" << QByteArray("D,,Dorn,,,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\nX,,Neu,,,,,,\n");
        // clang-format on
    }
    void changeWithFieldsFromNoContactTakesTheSelectedRow() {
        QFETCH(QString, before);
        QFETCH(QByteArray, danach);
        Window1* w = open(kDrei);
        if (before == "new") {
            clickRow(w, 0);
            QTest::mouseClick(w->Button11, Qt::LeftButton);
            QTest::keyClick(w->myListBox1, Qt::Key_Down);
        } else if (before == "refill") {
            clickRow(w, 0);
            QTest::keyClicks(w->TextField5, " "); // a blank search lists everything anew
        } else {
            QTest::keyClick(w->myListBox1, Qt::Key_Home);
        }
        type(w, {"X", "", "Neu"});
        QTest::mouseClick(w->Button13, Qt::LeftButton);
        QCOMPARE(file(), danach);
        QVERIFY(fx->messages.texts.isEmpty());
    }

    void severalSelectedRowsActOnTheLowest() {
        Window1* w = open(kDrei);
        // Rows 2 and 1 are selected, in that order.
        w->myListBox1->setRowSelected(2, true);
        w->myListBox1->setRowSelected(1, true);
        QTest::mouseClick(w->Button14, Qt::LeftButton);
        // Dorn (row 1) is deleted: the lowest selected index, not the one selected last.
        QCOMPARE(file(), QByteArray("B,,Berg,,Ulm,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\n"));
    }

    // ---- "Löschen"

    void deleteRemovesTheSelectedContact_data() {
        // clang-format off
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("danach");
        // One expected file for each deleted row position.
        QTest::newRow("first") << 0 << QByteArray("D,,Dorn,,,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\n");
        QTest::newRow("middle") << 1 << QByteArray("B,,Berg,,Ulm,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\n");
        QTest::newRow("last") << 2 << QByteArray("B,,Berg,,Ulm,,,,\nD,,Dorn,,,,,,\n");
        // clang-format on
    }
    void deleteRemovesTheSelectedContact() {
        QFETCH(int, row);
        QFETCH(QByteArray, danach);
        Window1* w = open(kDrei);
        clickRow(w, row);
        w->TextField8->setText("bearbeitet"); // the fields are not consulted
        QTest::mouseClick(w->Button14, Qt::LeftButton);
        QCOMPARE(file(), danach);
        // Two rows remain, with no selection, empty fields, focus in TextField6 and the map
        // hidden.
        QCOMPARE(w->myListBox1->rowCount(), 2);
        QCOMPARE(w->myListBox1->selectedRow(), -1);
        QCOMPARE(fields(w), QStringList(9, QString()));
        QCOMPARE(QApplication::focusWidget(), w->TextField6);
        QVERIFY(w->myMapView1->isHidden());
    }

    // "Löschen" deletes the contact the fields and the map show, the one "Ändern" would change: that of
    // the last press, while its row is still selected. Without one, the selected row (the lowest).
    void deleteRemovesTheContactShown_data() {
        // clang-format off
        QTest::addColumn<QString>("steps"); // a row pressed: "0"; with Ctrl "c2", with Shift "s2"; "down": the key
        QTest::addColumn<QByteArray>("danach");
        const QByteArray ohneAlpha = "Beta,,B,,,,,,\nGamma,,G,,,,,,\n";
        const QByteArray ohneBeta = "Alpha,,A,,,,,,\nGamma,,G,,,,,,\n";
        const QByteArray ohneGamma = "Alpha,,A,,,,,,\nBeta,,B,,,,,,\n";
        // Press row 0, then Ctrl-click row 2: Gamma is shown and is the one deleted.
        QTest::newRow("ctrl-click Gamma") << "0 c2" << ohneGamma;
        QTest::newRow("shift-click Gamma") << "0 s2" << ohneGamma;
        // Press row 2, then Ctrl-click row 0: the shown contact moves to Alpha.
        QTest::newRow("ctrl-click Alpha after Gamma") << "2 c0" << ohneAlpha;
        // The second Ctrl-click deselects Gamma, so the deletion falls back to the lowest selected
        // row, row 0.
        QTest::newRow("shown row taken away by ctrl-click") << "0 c2 c2" << ohneAlpha;
        // The key moves the selection away from the pressed row, so row 1 (Beta) is deleted.
        QTest::newRow("selection moved by key") << "0 down" << ohneBeta;
        // clang-format on
    }
    void deleteRemovesTheContactShown() {
        QFETCH(QString, steps);
        QFETCH(QByteArray, danach);
        Window1* w = open("Alpha,,A,,,,,,\nBeta,,B,,,,,,\nGamma,,G,,,,,,\n");
        myListBox* l = w->myListBox1;
        for (const QString& step : steps.split(u' ')) {
            if (step == u"down") {
                QTest::keyClick(l, Qt::Key_Down);
                continue;
            }
            // The first letter of a step picks the modifier; a bare digit is a plain press.
            const Qt::KeyboardModifiers mods = step.startsWith(u'c')   ? Qt::ControlModifier
                                               : step.startsWith(u's') ? Qt::ShiftModifier
                                                                       : Qt::NoModifier;
            // The last character is taken as the row, so rows are limited to single digits here.
            const int row = step.right(1).toInt();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, mods,
                              l->visualRect(l->model()->index(row, 0)).center());
        }
        QTest::mouseClick(w->Button14, Qt::LeftButton);
        QCOMPARE(file(), danach);
        QVERIFY(fx->messages.texts.isEmpty());
    }

    // Lone CR line ends: every contact is its own row, and deleting one keeps the other two.
    void loneCrFileListsEveryContactAndDeleteKeepsTheOthers() {
        QByteArray cr = kDrei;
        // Every line ends in a lone CR instead of LF.
        cr.replace('\n', '\r');
        Window1* w = open(cr);
        QCOMPARE(rows(w), (QStringList{"B  Berg", "D  Dorn", "F Fritz Fink"}));
        clickRow(w, 1);
        QTest::mouseClick(w->Button14, Qt::LeftButton);
        // After the delete the file is written back with LF endings.
        QCOMPARE(file(), QByteArray("B,,Berg,,Ulm,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\n"));
        QCOMPARE(rows(w), (QStringList{"B  Berg", "F Fritz Fink"}));
    }

    void deletingTheOnlyContactRemovesTheFileAndAddRecreatesIt() {
        Window1* w = open("A,,Berg,,Ulm,,,,\n");
        clickRow(w, 0);
        QTest::mouseClick(w->Button14, Qt::LeftButton);
        // Deleting the last contact removes the file instead of leaving it empty.
        QVERIFY(!QFile::exists(fx->base.file("Kontaktdaten.dat")));
        // The list is back to a single empty string, as if no file had existed.
        QCOMPARE(Kontakte::Kontakt, QStringList{QString()});
        QCOMPARE(w->myListBox1->rowCount(), 0);
        // The map is not hidden in this case.
        QVERIFY(!w->myMapView1->isHidden());

        type(w, {"", "", "Neu"});
        QTest::mouseClick(w->Button12, Qt::LeftButton);
        // "Hinzufügen" creates the file again.
        QCOMPARE(file(), QByteArray(",,Neu,,,,,,\n"));
        // An empty company adds no leading space, so only the separator before the surname
        // remains.
        QCOMPARE(rows(w), QStringList{" Neu"});
    }

    // ---- hover tips

    void hoverTips_data() {
        // clang-format off
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tip");
        // Each control is looked up by its object name.
        QTest::newRow("search field") << "TextField5" << "Nach Firma, Name oder Nachname suchen";
        QTest::newRow("X") << "Button10" << "Suche beenden";
        QTest::newRow("Neu") << "Button11" << "Löscht alle Eingabefelder";
        QTest::newRow("Hinzufügen") << "Button12" << "Fügt den Datensatz hinzu";
        QTest::newRow("Ändern") << "Button13" << "Speichert den geänderten Datensatz";
        QTest::newRow("Löschen") << "Button14" << "Löscht den aktuellen Datensatz";
        QTest::newRow("Karte") << "Button15" << "Direktsuche einer Adresse / Firma";
        // clang-format on
    }
    void hoverTips() {
        QFETCH(QString, control);
        QFETCH(QString, tip);
        Window1* w = open();
        // The control is found by object name in the window's tree.
        QWidget* c = w->findChild<QWidget*>(control);
        QVERIFY(c);
        // The hover slots are called by name, so only their signatures matter here.
        QVERIFY(QMetaObject::invokeMethod(c, "mouseEnter"));
        // The tip text is held by the application object, not by the control.
        QCOMPARE(App::instance()->tipText(), tip);
        QVERIFY(App::instance()->isTipShown());
        QVERIFY(QMetaObject::invokeMethod(c, "mouseExit"));
        // Leaving the control hides the tip.
        QVERIFY(!App::instance()->isTipShown());
    }
};

// Creates the application object and runs every private slot as a test, calling init() before each
// one and cleanup() after it.
QTEST_MAIN(TestContactsPage)
#include "tst_contactspage.moc"
