// The map's first load by a click on a contact, on a real X server: the web engine puts its view into
// place then, which must not happen inside the press that Qt is still dispatching. A local page stands
// in for the map service, loaded through the real module, so nothing reaches the network.

#include "app/Window1.h"
#include "appointments/myTextPrinter.h"
#include "contacts/myListBox.h"
#include "contacts/myMapView.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"

#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

using namespace testsupport;

namespace {
const QByteArray kKontakte = "B,,Berg,,Ulm,,,,\nF,Fritz,Fink,1,Bonn,Weg 2,3,4,f@x\n";
// Under valgrind the engine takes a minute where it otherwise takes a second.
constexpr int kGeduld = 180000;

// Every place the window is told it stands at, from now on.
class Orte : public QObject {
public:
    explicit Orte(QWidget* fenster) : m_fenster(fenster) { fenster->installEventFilter(this); }
    QList<QPoint> orte;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_fenster && e->type() == QEvent::Move) orte.append(m_fenster->geometry().topLeft());
        return false;
    }

private:
    QWidget* m_fenster;
};
} // namespace

class TestContactsMapX11 : public QObject {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private:
    std::unique_ptr<WindowFixture> fx;
    QTemporaryDir dir;
    QString seite;
    QString rechtsklickSeite; // turns green once it has seen a right click
    QList<QUrl> angefragt;

    int zeit = 0;

    // Through the window, as the X server's events come: Qt's own dispatch of the press, its context
    // menu event included, runs around the list's handler. Nothing else runs between press and release.
    void click(Window1* w, Qt::MouseButton button, int row, const std::function<void()>& nachDemDruck) {
        myListBox* l = w->myListBox1;
        const QPoint p = l->visualRect(l->model()->index(row, 0)).center();
        QWindow* fenster = w->windowHandle();
        const QPointF global = l->viewport()->mapToGlobal(p);
        const QPointF lokal = fenster->mapFromGlobal(global);
        zeit += 10000; // never a double-click
        qt_handleMouseEvent(fenster, lokal, global, button, button, QEvent::MouseButtonPress, {}, zeit);
        nachDemDruck();
        qt_handleMouseEvent(fenster, lokal, global, {}, button, QEvent::MouseButtonRelease, {}, zeit + 1);
    }

private slots:
    // A window manager on the tests' own X server, running once this returns; nothing of it is kept.
    std::unique_ptr<QProcess> fenstermanager() {
        auto wm = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* ort : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            env.insert(QString::fromLatin1(ort), dir.path());
        wm->setProcessEnvironment(env);
        const QString bereit = dir.filePath("wm-bereit");
        QFile::remove(bereit);
        wm->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                              QStringLiteral("touch ") + bereit});
        QDeadlineTimer frist(20000);
        while (wm->state() != QProcess::NotRunning && !QFile::exists(bereit) && !frist.hasExpired())
            QTest::qWait(20);
        if (!QFile::exists(bereit)) return nullptr;
        return wm;
    }

    void initTestCase() {
        QVERIFY(dir.isValid());
        seite = dir.filePath("karte.html");
        QFile f(seite);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body style=\"margin:0;background:#ff0000\"></body></html>");
        rechtsklickSeite = dir.filePath("rechtsklick.html");
        QFile r(rechtsklickSeite);
        QVERIFY(r.open(QIODevice::WriteOnly));
        r.write("<html><body style=\"margin:0;height:100vh;background:#ff0000\" "
                "oncontextmenu=\"this.style.background='#00ff00'\"></body></html>");
    }
    void init() {
        fx = std::make_unique<WindowFixture>();
        // ctest runs as root, where there is no map; the pages here are local
        platform::WebViewBase::setRunsAsRootForTests(false);
    }
    void cleanup() {
        if (QWidget* menue = QApplication::activePopupWidget()) menue->close();
        fx.reset();
        myMapView::setLoaderForTests(nullptr);
        platform::WebViewBase::setRunsAsRootForTests(std::nullopt);
    }

    // Each row opens a fresh window, whose first map puts the engine's view into it anew.
    void firstMapByAClick_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("row");
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("right click, run %d", i) << int(Qt::RightButton) << i % 2;
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("left click, run %d", i) << int(Qt::LeftButton) << i % 2;
    }
    void firstMapByAClick() {
        QFETCH(int, button);
        QFETCH(int, row);
        fx->base.write("Kontaktdaten.dat", kKontakte);
        Window1* w = fx->open();
        w->AnwendungenKontakte_Action();
        myMapView* karte = w->myMapView1;
        QVERIFY(!karte->hasView());
        // The map service's address is kept; the engine really loads, but the local page.
        myMapView::setLoaderForTests([this, karte](const QUrl& u) {
            angefragt.append(u);
            karte->loadUrl(QUrl::fromLocalFile(seite));
        });
        angefragt.clear();
        QSignalSpy geladen(karte, &myMapView::loadFinished);
        click(w, Qt::MouseButton(button), row, [&] {
            QCOMPARE(w->TextField10->text(), row == 0 ? QStringLiteral("Ulm") : QStringLiteral("Bonn"));
            QVERIFY2(!karte->hasView(), "the engine's view is put into place inside the press");
            QVERIFY(angefragt.isEmpty());
        });
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(geladen.wait(kGeduld));
        QCOMPARE(angefragt.size(), 1);
        QCOMPARE(QUrlQuery(angefragt.at(0)).queryItemValue("where1", QUrl::FullyDecoded),
                 row == 0 ? QStringLiteral("Ulm B") : QStringLiteral("Bonn F"));
        QVERIFY(karte->hasView());
        QVERIFY(karte->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(karte->grab().toImage().pixelColor(karte->rect().center()), QColor(Qt::red),
                                  kGeduld);
        QVERIFY(fx->messages.texts.isEmpty());
    }

    // The engine draws through OpenGL, for which Qt makes the top-level window anew, and a window
    // manager places a new window where it puts new ones. Where the user put the window, it stays, and
    // it is never seen anywhere else in between; a maximized one keeps the place and size it goes
    // back to when it is restored.
    void firstWebViewLeavesTheWindowInPlace_data() {
        QTest::addColumn<bool>("karte");
        QTest::addColumn<QString>("wie"); // maximized by whom: the program, the user at the title bar
        QTest::newRow("map by a click on a contact") << true << "";
        QTest::newRow("the print view's page") << false << "";
        QTest::newRow("map, window maximized") << true << "programm";
        QTest::newRow("map, window maximized at its title bar") << true << "titelleiste";
    }
    void firstWebViewLeavesTheWindowInPlace() {
        QFETCH(bool, karte);
        QFETCH(QString, wie);
        const bool maximiert = !wie.isEmpty();
        if (qEnvironmentVariableIsEmpty("ORDAVIX_PRIVATE_X_SERVER")) QSKIP("needs the tests' own X server");
        const auto wm = fenstermanager();
        QVERIFY2(wm, "openbox could not be started (scripts/install-deps installs it)");
        const auto beenden = qScopeGuard([&wm] {
            wm->terminate();
            wm->waitForFinished(10000);
        });
        fx->base.write("Kontaktdaten.dat", kKontakte);
        Window1* w = fx->open();
        // Managed: the window manager has put its frame around the window.
        QTRY_VERIFY_WITH_TIMEOUT(w->windowHandle()->frameMargins().top() > 0, 20000);
        // Moved as the user drags it, by the window manager: the program is not asked.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("windowmove"), QString::number(w->winId()), "300", "200"}),
                 0);
        QTRY_COMPARE_WITH_TIMEOUT(w->geometry().topLeft(), QPoint(300, 200), 20000);
        const QRect normal = w->geometry();
        // A double click on the title bar, as the user maximizes and restores it: the window manager
        // does it.
        const auto titelleiste = [w] {
            const QPoint titel =
                w->geometry().topLeft() + QPoint(200, -w->windowHandle()->frameMargins().top() / 2);
            return QProcess::execute(QStringLiteral("xdotool"),
                                     {"mousemove", QString::number(titel.x()), QString::number(titel.y()),
                                      "click", "--repeat", "2", "--delay", "80", "1"});
        };
        if (wie == "titelleiste") {
            QCOMPARE(titelleiste(), 0);
            QTRY_VERIFY_WITH_TIMEOUT(w->isMaximized() && w->geometry().topLeft() != QPoint(300, 200), 20000);
            QTest::qWait(500);
        } else if (maximiert) {
            w->setWindowState(Qt::WindowMaximized);
            QTRY_VERIFY_WITH_TIMEOUT(w->isMaximized() && w->geometry().topLeft() != QPoint(300, 200), 20000);
            QTest::qWait(500);
        }
        const QRect platz = w->geometry();

        const Orte bewegt(w);
        platform::WebViewBase* ansicht = nullptr;
        if (karte) {
            w->AnwendungenKontakte_Action();
            myMapView* m = w->myMapView1;
            myMapView::setLoaderForTests([this, m](const QUrl&) { m->loadUrl(QUrl::fromLocalFile(seite)); });
            ansicht = m;
        } else {
            w->AnwendungenTermine_Action();
            ansicht = w->myTextPrinter1;
        }
        QVERIFY(!ansicht->hasView());
        QSignalSpy geladen(ansicht, &platform::WebViewBase::loadFinished);
        if (karte)
            click(w, Qt::LeftButton, 0, [] {});
        else
            ansicht->loadUrl(QUrl::fromLocalFile(seite));
        QVERIFY(geladen.wait(kGeduld));
        QTRY_COMPARE_WITH_TIMEOUT(ansicht->grab().toImage().pixelColor(ansicht->rect().center()),
                                  QColor(Qt::red), kGeduld);
        QTest::qWait(1000); // a window manager's placement would have come by now
        QCOMPARE(w->geometry(), platz);
        QCOMPARE(w->isMaximized(), maximiert);
        for (const QPoint& p : bewegt.orte)
            QCOMPARE(p, platz.topLeft());
        QVERIFY(fx->messages.texts.isEmpty());
        // Restored, the window goes back to where the user had it, at the size he gave it.
        if (wie == "titelleiste")
            QCOMPARE(titelleiste(), 0);
        else
            w->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY_WITH_TIMEOUT(!w->isMaximized(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), normal, 20000);
        QTest::qWait(1000); // nor does anything move it afterwards
        QCOMPARE(w->geometry(), normal);
    }

    // A right click on the map opens no menu of the engine: its "Save page" would write outside the
    // program's folder, and nothing else in it (Back, Reload, View page source) belongs to a map.
    void rightClickOnTheMapOpensNoMenu() {
        Window1* w = fx->open();
        w->AnwendungenKontakte_Action();
        myMapView* karte = w->myMapView1;
        QSignalSpy geladen(karte, &myMapView::loadFinished);
        karte->loadUrl(QUrl::fromLocalFile(rechtsklickSeite));
        QVERIFY(geladen.wait(kGeduld));
        const auto farbe = [karte] { return karte->grab().toImage().pixelColor(karte->rect().center()); };
        QTRY_COMPARE_WITH_TIMEOUT(farbe(), QColor(Qt::red), kGeduld);

        QWindow* fenster = w->windowHandle();
        const QPointF global = karte->mapToGlobal(QPointF(karte->rect().center()));
        const QPointF lokal = fenster->mapFromGlobal(global);
        qt_handleMouseEvent(fenster, lokal, global, Qt::RightButton, Qt::RightButton,
                            QEvent::MouseButtonPress, {}, 1000);
        qt_handleMouseEvent(fenster, lokal, global, {}, Qt::RightButton, QEvent::MouseButtonRelease, {},
                            1001);
        // The page has had the click; the engine would ask for its menu right after.
        QTRY_COMPARE_WITH_TIMEOUT(farbe(), QColor(Qt::green), kGeduld);
        QTest::qWait(1000);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        for (QWidget* t : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<QMenu*>(t) || !t->isVisible(), qPrintable(t->objectName()));
        QVERIFY(fx->messages.texts.isEmpty());
    }
};

QTEST_MAIN(TestContactsMapX11)
#include "tst_contactsmap_x11.moc"
