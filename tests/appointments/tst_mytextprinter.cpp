// The print view: no web engine before the first print, the page written to a file and printed only
// once it has loaded, the text shown as text, pages of any size, and every failure told. The printer
// is a PDF file the test chooses in place of the dialog, so no job ever leaves the test.
#include "appointments/myTextPrinter.h"
#include "tests/support/Fakes.h"

#include <QPrinter>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

namespace {
class AufnehmenderDrucker : public myTextPrinter {
public:
    QString pdf;      // where the page goes in place of a printer
    int gewaehlt = 0; // times the print dialog would have been shown
    QString textBeimDrucken;
    QFileInfoList seitenBeimDrucken; // the page files at that moment

    QWebEngineView* engine() const { return findChild<QWebEngineView*>(); }

protected:
    bool druckerWaehlen(QPrinter& printer) override {
        ++gewaehlt;
        engine()->page()->toPlainText([this](const QString& t) { textBeimDrucken = t; });
        seitenBeimDrucken = QDir(QDir::tempPath()).entryInfoList({"*.html"}, QDir::Files);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }
};
} // namespace

class TestMyTextPrinter : public QObject {
    Q_OBJECT
public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    QTemporaryDir m_tmp; // the page files' folder for every test, so the test sees them come and go
    QByteArray m_tmpVorher;
    std::unique_ptr<testsupport::MessageRecorder> messages;

    QStringList seiten() const { return QDir(m_tmp.path()).entryList({"*.html"}, QDir::Files); }
    QString pdf(const char* name) const { return m_tmp.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_tmpVorher = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    }
    void cleanupTestCase() {
        if (m_tmpVorher.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpVorher);
    }
    void init() { messages = std::make_unique<testsupport::MessageRecorder>(); }
    void cleanup() {
        messages.reset();
        platform::WebViewBase::setModuleFolderForTests(QString());
    }

    void startsNoEngineUntilFirstPrint() {
        AufnehmenderDrucker drucker;
        drucker.resize(50, 35);
        drucker.show();
        QVERIFY(!drucker.hasView());
    }

    void printsLoadedPageOnceAndRunsNoScript() {
        AufnehmenderDrucker drucker;
        drucker.pdf = pdf("klein.pdf");
        drucker.resize(200, 100);
        drucker.show();
        QSignalSpy gedruckt(&drucker, &myTextPrinter::printFinished);
        const QString text = "Zeile 1\r\nA & B <script>document.title='x'</script>";
        drucker.Drucken(text, "Monospace", 12);
        QVERIFY(drucker.hasView());
        QVERIFY(!drucker.engine()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
        QCOMPARE(drucker.gewaehlt, 0); // nothing before the page has loaded
        QTRY_COMPARE_WITH_TIMEOUT(drucker.gewaehlt, 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!drucker.textBeimDrucken.isEmpty(), 10000);
        QVERIFY(drucker.textBeimDrucken.contains("A & B <script>"));
        QVERIFY(drucker.textBeimDrucken.startsWith("Zeile 1\n"));
        QVERIFY(drucker.engine()->title() != "x");
        QTRY_COMPARE_WITH_TIMEOUT(gedruckt.count(), 1, 30000);
        QCOMPARE(gedruckt.at(0).at(0).toBool(), true);
        QVERIFY(QFileInfo(drucker.pdf).size() > 0);
        QTest::qWait(200);
        QCOMPARE(drucker.gewaehlt, 1);
        QCOMPARE(messages->texts, QStringList());
    }

    // The engine refuses HTML text above 2 MB handed over directly; a page file has no such limit.
    void printsAnAppointmentListAboveTwoMegabytes() {
        QString liste;
        for (int i = 0; liste.size() <= 2'200'000; ++i)
            liste += QStringLiteral("%1.03.2026 %2:%3 Termin Nummer %4 beim Zahnarzt in der Hauptstraße\r\n")
                         .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                         .arg(i % 24, 2, 10, QChar(u'0'))
                         .arg(i % 60, 2, 10, QChar(u'0'))
                         .arg(i);
        liste += QStringLiteral("Letzter Termin");
        AufnehmenderDrucker drucker;
        drucker.pdf = pdf("gross.pdf");
        drucker.resize(200, 100);
        drucker.show();
        QSignalSpy gedruckt(&drucker, &myTextPrinter::printFinished);
        drucker.Drucken(liste, "Monospace", 12);
        QTRY_COMPARE_WITH_TIMEOUT(drucker.gewaehlt, 1, 60000);
        QCOMPARE(drucker.seitenBeimDrucken.size(), 1);
        QVERIFY(drucker.seitenBeimDrucken.at(0).size() > 2 * 1024 * 1024);
        QTRY_VERIFY_WITH_TIMEOUT(drucker.textBeimDrucken.endsWith("Letzter Termin"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(gedruckt.count(), 1, 120000);
        QCOMPARE(gedruckt.at(0).at(0).toBool(), true);
        QVERIFY(QFileInfo(drucker.pdf).size() > 100 * 1024);
        QCOMPARE(seiten(), QStringList()); // the page file went once printing was over
        QCOMPARE(messages->texts, QStringList());
    }

    void pageThatFailsToLoadIsToldAndTheNextPrints() {
        AufnehmenderDrucker drucker;
        drucker.pdf = pdf("danach.pdf");
        drucker.show();
        drucker.Drucken("verloren", "Monospace", 12);
        // The engine reads the file only once the event loop runs; by then it is gone.
        const QStringList vorher = seiten();
        QCOMPARE(vorher.size(), 1);
        QVERIFY(QFile::remove(m_tmp.filePath(vorher.at(0))));
        QTRY_COMPARE_WITH_TIMEOUT(messages->texts, QStringList{"Die Druckseite konnte nicht geladen werden."},
                                  30000);
        QCOMPARE(drucker.gewaehlt, 0);
        drucker.Drucken("gefunden", "Monospace", 12);
        QTRY_COMPARE_WITH_TIMEOUT(drucker.gewaehlt, 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(seiten(), QStringList(), 30000);
        QCOMPARE(messages->texts.size(), 1);
    }

    void pageFileThatCannotBeWrittenIsTold() {
        // A file where the folder should be: nothing can be created below it, not even by root.
        QFile keinOrdner(m_tmp.filePath("kein-ordner"));
        QVERIFY(keinOrdner.open(QIODevice::WriteOnly));
        keinOrdner.close();
        AufnehmenderDrucker drucker;
        qputenv("TMPDIR", QFile::encodeName(keinOrdner.fileName()));
        drucker.Drucken("Text", "Monospace", 12);
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        QCOMPARE(messages->texts.size(), 1);
        QVERIFY(messages->texts.at(0).startsWith("Die Druckseite konnte im Ordner für temporäre Dateien"));
        QVERIFY(!drucker.hasView()); // no engine started for nothing
    }

    void failedPrintIsTold() {
        AufnehmenderDrucker drucker;
        drucker.pdf = pdf("fehlt/seite.pdf");
        drucker.show();
        QSignalSpy gedruckt(&drucker, &myTextPrinter::printFinished);
        drucker.Drucken("Text", "Monospace", 12);
        QTRY_COMPARE_WITH_TIMEOUT(gedruckt.count(), 1, 30000);
        QCOMPARE(gedruckt.at(0).at(0).toBool(), false);
        QCOMPARE(messages->texts, QStringList{"Die Druckseite konnte nicht gedruckt werden."});
        QCOMPARE(seiten(), QStringList());
    }

    void missingWebModuleIsToldAndLeavesNoFile() {
        QTemporaryDir ohneModul;
        platform::WebViewBase::setModuleFolderForTests(ohneModul.path());
        AufnehmenderDrucker drucker;
        drucker.Drucken("Text", "Monospace", 12);
        QCOMPARE(messages->texts.size(), 1);
        QVERIFY(messages->texts.at(0).contains("ordavix_web.so"));
        QVERIFY(!drucker.hasView());
        QCOMPARE(seiten(), QStringList());
    }
};

QTEST_MAIN(TestMyTextPrinter)
#include "tst_mytextprinter.moc"
