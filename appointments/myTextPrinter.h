#pragma once
// A web view that prints a plain text in a given font. Its web engine starts on the first Drucken.

#include "platform/WebViewBase.h"

#include <QtGlobal>
#include <memory>

class QPrinter;

class myTextPrinter : public platform::WebViewBase {
    Q_OBJECT
public:
    explicit myTextPrinter(QWidget* parent = nullptr);
    ~myTextPrinter() override;

    /// Loads the text as a print page and, once the page has loaded, prints it through the print dialog.
    void Drucken(const QString& text, const QString& schriftart, qint64 groesse);

protected:
    /// Shows the print dialog and prints the loaded page. Tests override it, so no job leaves them.
    virtual void druckeGeladeneSeite();

private:
    void einrichten();
    bool m_eingerichtet = false;
    bool m_druckenNachLaden = false;
    std::unique_ptr<QPrinter> m_printer;
};
