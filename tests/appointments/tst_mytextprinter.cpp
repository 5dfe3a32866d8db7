// The print view: no web engine before the first print, the page printed only once it has loaded,
// the text shown as text. The print step is replaced, so no job ever leaves the test.
#include "appointments/myTextPrinter.h"

#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

namespace {
class AufnehmenderDrucker : public myTextPrinter {
public:
    int gedruckt = 0;
    QString textBeimDrucken;

protected:
    void druckeGeladeneSeite() override {
        ++gedruckt;
        view()->page()->toPlainText([this](const QString& t) { textBeimDrucken = t; });
    }
};
} // namespace

class TestMyTextPrinter : public QObject {
    Q_OBJECT
public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void startsNoEngineUntilFirstPrint() {
        AufnehmenderDrucker drucker;
        drucker.resize(50, 35);
        drucker.show();
        QVERIFY(!drucker.hasView());
    }

    void printsLoadedPageOnceAndRunsNoScript() {
        AufnehmenderDrucker drucker;
        drucker.resize(200, 100);
        drucker.show();
        const QString text = "Zeile 1\r\nA & B <script>document.title='x'</script>";
        drucker.Drucken(text, "Monospace", 12);
        QVERIFY(drucker.hasView());
        QVERIFY(!drucker.view()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
        QCOMPARE(drucker.gedruckt, 0); // nothing before the page has loaded
        QTRY_COMPARE_WITH_TIMEOUT(drucker.gedruckt, 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!drucker.textBeimDrucken.isEmpty(), 10000);
        QVERIFY(drucker.textBeimDrucken.contains("A & B <script>"));
        QVERIFY(drucker.textBeimDrucken.startsWith("Zeile 1\n"));
        QVERIFY(drucker.view()->title() != "x");
        QTest::qWait(200);
        QCOMPARE(drucker.gedruckt, 1);
    }
};

QTEST_MAIN(TestMyTextPrinter)
#include "tst_mytextprinter.moc"
