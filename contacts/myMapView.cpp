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
    setVisible(true);
    const QUrl anfrage(url); // the blanks kept readable in url become %20 here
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
