#pragma once
// Web view that shows an address on the map service. Show() builds the request from Ort, Street and
// Firma, keeps it in url, makes the view visible and loads it; without a town it hides the view.
// The web engine starts on the first load, never with the program. Showing and loading wait until the
// event at hand (a mouse press, as a rule) has been handled; hiding the view or a newer Show() in
// between drops a map still waiting.

#include "platform/WebViewBase.h"

#include <QUrl>
#include <functional>

/// The map is a remote page, which the web engine is never given while it runs without its sandbox,
/// as it must for root.
inline constexpr char MeldungKarteAlsRoot[] = "Die Karte wird nicht gezeigt, solange Ordavix als root läuft.";

class myMapView : public platform::WebViewBase {
    Q_OBJECT
public:
    explicit myMapView(QWidget* parent = nullptr);

    QString Ort;
    QString Street;
    QString url;
    QString Firma;
    bool alsRootGemeldet = false; // a click on a contact tells MeldungKarteAlsRoot once per window

    void Show();
    void Clear();
    void setVisible(bool visible) override;

    /// Tests: every load goes to loader instead of the web engine; nullptr restores real loading.
    static void setLoaderForTests(std::function<void(const QUrl&)> loader);

private:
    void laden(const QUrl& anfrage);

    quint64 m_auftrag = 0; // counts Show() and hiding; a waiting map shows only while it is the last
};
