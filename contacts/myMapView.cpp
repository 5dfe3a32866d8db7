#include "contacts/myMapView.h"

#include "contacts/Kontakte.h"

namespace {
std::function<void(const QUrl&)> g_loader;
}

myMapView::myMapView(QWidget* parent) : platform::WebViewBase(parent) {}

void myMapView::setLoaderForTests(std::function<void(const QUrl&)> loader) {
    g_loader = std::move(loader);
}

void myMapView::Show() {
    url = Kontakte::Kartenanfrage(Ort, Street, Firma);
    if (url.isEmpty()) {
        // No town, no map; the page shown before stays as it is.
        setVisible(false);
        return;
    }
    // The first load puts the engine's view into the window, and Qt's dispatch of the mouse press that
    // asked for the map reads memory freed by that: so the map comes once the press has been handled.
    const quint64 auftrag = ++m_auftrag;
    const QUrl anfrage(url); // the blanks kept readable in url become %20 here
    QMetaObject::invokeMethod(
        this,
        [this, auftrag, anfrage] {
            if (auftrag != m_auftrag) return;
            WebViewBase::setVisible(true);
            laden(anfrage);
        },
        Qt::QueuedConnection);
}

void myMapView::setVisible(bool visible) {
    if (!visible) ++m_auftrag;
    WebViewBase::setVisible(visible);
}

void myMapView::laden(const QUrl& anfrage) {
    if (g_loader)
        g_loader(anfrage);
    else
        loadUrl(anfrage);
}

void myMapView::Clear() {
    if (g_loader)
        g_loader(QUrl(QStringLiteral("about:blank")));
    else
        loadHtml(QString());
}
