#pragma once
// Web view whose QWebEngineView (and with it the web engine) is created on first use, so starting
// the program never starts the engine.
//   loadUrl(url), loadHtml(html, baseUrl)   create the engine view if needed, then load
//   view()        the engine view, created on demand; hasView() tells whether it exists yet
//   signal viewCreated(QWebEngineView*)     once, right after creation (connect printing etc. there)
// Until then it shows an empty white area. Base class of myMapView and myTextPrinter.

#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace platform {

class WebViewBase : public QWidget {
    Q_OBJECT
public:
    explicit WebViewBase(QWidget* parent = nullptr);

    void loadUrl(const QUrl& url);
    void loadHtml(const QString& html, const QUrl& baseUrl = QUrl());
    [[nodiscard]] bool hasView() const { return m_view != nullptr; }
    QWebEngineView* view();

signals:
    void viewCreated(QWebEngineView* view);
    void mouseEnter();
    void mouseExit();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QWebEngineView* m_view = nullptr;
};

} // namespace platform
