#include "appointments/myTextPrinter.h"

#include "appointments/Druckseite.h"
#include "platform/Seams.h"
#include "platform/WebEngine.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryFile>

Q_LOGGING_CATEGORY(lcDruck, "ordavix.appointments.print")

myTextPrinter::myTextPrinter(QWidget* parent) : platform::WebViewBase(parent) {
    connect(this, &WebViewBase::loadFinished, this, &myTextPrinter::seiteGeladen);
    connect(this, &WebViewBase::printFinished, this, &myTextPrinter::gedruckt);
}

myTextPrinter::~myTextPrinter() {
    dropPage(); // before the printer and the page file it may still use
}

void myTextPrinter::Drucken(const QString& text, const QString& schriftart, qint64 groesse) {
    if (m_seite) {
        qCWarning(lcDruck) << "still printing the previous page; this one is left out";
        return;
    }
    // Loaded from a file by its address: the engine refuses HTML text above 2 MB handed over directly.
    auto datei =
        std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/ordavix-druck-XXXXXX.html"));
    const QByteArray bytes = Druckseite(text, schriftart, groesse).toUtf8();
    if (!datei->open() || datei->write(bytes) != bytes.size() || !datei->flush()) {
        qCWarning(lcDruck) << "print page not written:" << datei->fileName() << datei->errorString();
        seams::message(QStringLiteral("Die Druckseite konnte im Ordner für temporäre Dateien (%1) nicht "
                                      "angelegt werden.")
                           .arg(QDir::toNativeSeparators(QDir::tempPath())));
        return;
    }
    datei->close();
    platform::WebPage* seite = page();
    if (!seite) return; // the user has been told that the web engine is missing
    m_seite = std::move(datei);
    // The page is the user's own text: nothing in it may run.
    seite->setScriptsEnabled(false);
    m_druckenNachLaden = true;
    seite->loadUrl(QUrl::fromLocalFile(m_seite->fileName()));
}

void myTextPrinter::seiteGeladen(bool ok) {
    if (!m_druckenNachLaden) return;
    m_druckenNachLaden = false;
    if (!ok) {
        qCWarning(lcDruck) << "print page did not load:" << m_seite->fileName();
        seams::message(QStringLiteral("Die Druckseite konnte nicht geladen werden."));
        fertig();
        return;
    }
    platform::WebEngineModule* module = engineModule(); // there, as the page has loaded
    if (!module) {
        fertig();
        return;
    }
    m_printer = {module->createPrinter(), DruckerFreigeben{module}};
    if (!druckerWaehlen(*m_printer)) {
        fertig();
        return;
    }
    page()->printTo(m_printer.get());
}

void myTextPrinter::gedruckt(bool ok) {
    if (!m_printer) return;
    if (!ok) {
        qCWarning(lcDruck) << "printing failed";
        seams::message(QStringLiteral("Die Druckseite konnte nicht gedruckt werden."));
    }
    fertig();
}

void myTextPrinter::fertig() {
    m_printer.reset();
    m_seite.reset(); // removes the page file
}

bool myTextPrinter::druckerWaehlen(QPrinter& printer) {
    platform::WebEngineModule* module = engineModule();
    return module && module->choosePrinter(printer, this);
}

void myTextPrinter::DruckerFreigeben::operator()(QPrinter* printer) const {
    module->destroyPrinter(printer);
}
