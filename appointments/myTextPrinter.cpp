#include "appointments/myTextPrinter.h"

#include "appointments/Druckseite.h"

#include <QLoggingCategory>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineSettings>
#include <QWebEngineView>

Q_LOGGING_CATEGORY(lcDruck, "ordavix.appointments.print")

myTextPrinter::myTextPrinter(QWidget* parent) : platform::WebViewBase(parent) {}

myTextPrinter::~myTextPrinter() = default;

void myTextPrinter::einrichten() {
    if (m_eingerichtet) return;
    m_eingerichtet = true;
    QWebEngineView* v = view();
    // The page is the user's own text: nothing in it may run.
    v->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    connect(v, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!m_druckenNachLaden) return;
        m_druckenNachLaden = false;
        if (!ok) {
            qCWarning(lcDruck) << "print page did not load";
            return;
        }
        druckeGeladeneSeite();
    });
    connect(v, &QWebEngineView::printFinished, this, [this](bool ok) {
        if (!ok) qCWarning(lcDruck) << "printing failed";
        m_printer.reset();
    });
}

void myTextPrinter::Drucken(const QString& text, const QString& schriftart, qint64 groesse) {
    einrichten();
    m_druckenNachLaden = true;
    loadHtml(Druckseite(text, schriftart, groesse));
}

void myTextPrinter::druckeGeladeneSeite() {
    if (m_printer) return; // the previous page is still being printed
    m_printer = std::make_unique<QPrinter>();
    QPrintDialog dialog(m_printer.get(), this);
    if (dialog.exec() != QDialog::Accepted) {
        m_printer.reset();
        return;
    }
    view()->print(m_printer.get());
}
