#pragma once
// Web view whose engine page is created on first use, so starting the program never starts, nor even
// loads, the web engine: the engine comes from the module ordavix_web (see WebEngine.h), looked for
// beside the program the first time any web view loads something.
//   loadUrl(url), loadHtml(html)   create the page if needed, then load (as root, local files only)
//   page()        the engine page, created on demand; nullptr when the module can't be loaded (the user
//                 has been told, once per run); hasView() tells whether the page exists yet
//   signals loadFinished(ok), printFinished(ok)   from the page
// Until then it shows an empty white area; the engine's own context menu never opens. Base class of
// myMapView and myTextPrinter.

#include <QUrl>
#include <QWidget>

#include <optional>

class QPrinter;

namespace platform {

class WebEngineModule;
class WebPage;

class WebViewBase : public QWidget {
    Q_OBJECT
public:
    explicit WebViewBase(QWidget* parent = nullptr);
    ~WebViewBase() override;

    void loadUrl(const QUrl& url);
    void loadHtml(const QString& html);
    [[nodiscard]] bool hasView() const { return m_page != nullptr; }
    WebPage* page();

    /// The web engine's module, loaded on first use; nullptr when it can't be loaded (the user has been
    /// told, once per run).
    static WebEngineModule* engineModule();

    /// True once the web engine's module has been loaded in this run.
    [[nodiscard]] static bool engineLoaded();

    /// Whether the program runs as root. The engine has no sandbox for root, so it is then given no
    /// remote page: loadUrl() loads local files only.
    [[nodiscard]] static bool runsAsRoot();
    /// Tests: answer runsAsRoot() with asRoot instead (std::nullopt: the process's own user again).
    static void setRunsAsRootForTests(std::optional<bool> asRoot);

    /// Tests: look for the module only in folder (a null string restores the usual places) and try
    /// loading it anew on the next use.
    static void setModuleFolderForTests(const QString& folder);

signals:
    void loadFinished(bool ok);
    void printFinished(bool ok);
    void mouseEnter();
    void mouseExit();

protected:
    /// Deletes the page without reporting anything more from it; for destructors.
    void dropPage();

    void resizeEvent(QResizeEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    WebPage* m_page = nullptr; // a child widget, owned as such
};

} // namespace platform
