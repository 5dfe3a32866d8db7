#pragma once
// What the program needs of the web engine, and no more. The engine itself lives in the module
// ordavix_web (platform/webmodule/), which the program loads on the first web view it shows and never
// links, so starting the program neither maps nor relocates Qt WebEngine. This header is all the
// program and the module share: plain abstract classes, nothing that needs a symbol of the other side.

#include <QtPlugin>
#include <functional>

class QPrinter;
class QString;
class QUrl;
class QWidget;

namespace platform {

// One page view of the engine. It is a widget child of the parent given to createPage, which owns
// it; widget() is that widget.
class WebPage {
public:
    virtual ~WebPage() = default;
    virtual QWidget* widget() = 0;
    virtual void loadUrl(const QUrl& url) = 0;
    virtual void loadHtml(const QString& html) = 0; // no base address
    virtual void setScriptsEnabled(bool on) = 0;
    // Prints the loaded page; the printer must live until printFinished has been called.
    virtual void printTo(QPrinter* printer) = 0;
};

struct WebPageEvents {
    std::function<void(bool ok)> loadFinished;
    std::function<void(bool ok)> printFinished;
};

class WebEngineModule {
public:
    virtual ~WebEngineModule() = default;
    virtual WebPage* createPage(QWidget* parent, WebPageEvents events) = 0;
    // Printers live on this side too, so the program needs no symbol of Qt's print support.
    virtual QPrinter* createPrinter() = 0;
    virtual void destroyPrinter(QPrinter* printer) = 0;
    // The print dialog for printer; false when the user cancels.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
};

} // namespace platform

#define ORDAVIX_WEB_ENGINE_MODULE_IID "org.ordavix.WebEngineModule/2"
Q_DECLARE_INTERFACE(platform::WebEngineModule, ORDAVIX_WEB_ENGINE_MODULE_IID)
