// The module that holds the web engine: the only code of the program that links Qt WebEngine, and
// Qt's print support with it.
#include "platform/WebEngine.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Page is the engine's view and the program's WebPage in one object, so widget() returns the
// object itself, and deleting that widget deletes the whole page.
class Page final : public QWebEngineView, public platform::WebPage {
public:
    Page(QWidget* parent, platform::WebPageEvents events) : QWebEngineView(parent) {
        // Only callbacks that are set get connected. Using this as the context object ends each
        // connection when the page is destroyed.
        if (events.loadFinished) connect(this, &QWebEngineView::loadFinished, this, events.loadFinished);
        if (events.printFinished) connect(this, &QWebEngineView::printFinished, this, events.printFinished);
    }

    QWidget* widget() override { return this; }
    void loadUrl(const QUrl& url) override { load(url); }
    void loadHtml(const QString& html) override { setHtml(html); }
    void setScriptsEnabled(bool on) override {
        settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, on);
    }
    void printTo(QPrinter* printer) override { print(printer); }
};

} // namespace

class OrdavixWebEngineModule : public QObject, public platform::WebEngineModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORDAVIX_WEB_ENGINE_MODULE_IID)
    Q_INTERFACES(platform::WebEngineModule)
public:
    platform::WebPage* createPage(QWidget* parent, platform::WebPageEvents events) override {
        // The page is made a child of parent, which owns it from then on.
        return new Page(parent, std::move(events));
    }
    QPrinter* createPrinter() override { return new QPrinter; }
    void destroyPrinter(QPrinter* printer) override { delete printer; }
    bool choosePrinter(QPrinter& printer, QWidget* parent) override {
        // The dialog writes the user's choices straight into printer, so the caller's printer
        // keeps them after it closes.
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

#include "WebModule.moc"
