#include "appointments/Druckseite.h"

namespace {
QString alsHtml(const QString& text) {
    const QString s = text.toHtmlEscaped(); // < > & and " would otherwise end up as markup
    QString out;
    out.reserve(s.size() + s.size() / 4);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\t') {
            out += QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
        } else if (c == u'\r') {
            out += QLatin1String("<br>");
            if (i + 1 < s.size() && s.at(i + 1) == u'\n') out += s.at(++i);
        } else if (c == u'\n') {
            // A lone LF is only white space to HTML; the text's lines must stay lines on paper.
            out += QLatin1String("<br>\n");
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

QString Druckseite(const QString& text, const QString& schriftart, qint64 groesse) {
    return QLatin1String("<HTML><HEAD><META HTTP-EQUIV=\"CONTENT-TYPE\"") +
           QLatin1String(" CONTENT=\"text/html; charset=utf-8\"></HEAD>") +
           QLatin1String("<BODY><FONT FACE=\"") + schriftart.toHtmlEscaped() + QLatin1String("\">") +
           QLatin1String("<FONT SIZE=4 STYLE=\"font-size: ") + QString::number(groesse) +
           QLatin1String("pt\">") + alsHtml(text) + QLatin1String("</FONT>") + QLatin1String("</FONT>") +
           QLatin1String("</BODY></HTML>");
}
