#pragma once
// The page myTextPrinter prints: plain text in a given font, as a small HTML document.

#include <QString>
#include <QtGlobal>

/// Text and font name are HTML-escaped first; then a tab becomes five non-breaking spaces and every
/// line break (CR LF, CR or LF) becomes "<br>".
[[nodiscard]] QString Druckseite(const QString& text, const QString& schriftart, qint64 groesse);
