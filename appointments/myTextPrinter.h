#pragma once
// A web view that prints a plain text in a given font. Its web engine starts on the first Drucken.

#include "platform/WebViewBase.h"

#include <QtGlobal>
#include <memory>

class QPrinter;
class QTemporaryFile;

class myTextPrinter : public platform::WebViewBase {
    Q_OBJECT
public:
    explicit myTextPrinter(QWidget* parent = nullptr);
    ~myTextPrinter() override;

    /// Writes the text as a print page into a temporary file, loads it and, once loaded, prints it
    /// through the print dialog. The file goes when printing is over; a failure is shown to the user.
    void Drucken(const QString& text, const QString& schriftart, qint64 groesse);

protected:
    /// Shows the print dialog for printer; false when the user cancels. Tests choose a file instead,
    /// so no job leaves them.
    virtual bool druckerWaehlen(QPrinter& printer);

private:
    // The printer is made and freed by the web engine's module, which alone links Qt's print support.
    struct DruckerFreigeben {
        platform::WebEngineModule* module;
        void operator()(QPrinter* printer) const;
    };

    void seiteGeladen(bool ok);
    void gedruckt(bool ok);
    void fertig();

    bool m_druckenNachLaden = false;
    std::unique_ptr<QTemporaryFile> m_seite;               // the page being loaded or printed
    std::unique_ptr<QPrinter, DruckerFreigeben> m_printer; // lives until the engine has finished printing
};
