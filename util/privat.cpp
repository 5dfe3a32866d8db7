#include "util/privat.h"
#include "util/privat_log.h"

#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcPrivat, "ordavix.privat")

namespace privat {

bool DateiValid(const QString& name) {
    if (name.isEmpty()) return false;
    // These would break a file name or reach a shell/printer command in a surprising way.
    static const QString forbidden = QStringLiteral("\"/?*.<>|&");
    for (const QChar c : forbidden)
        if (name.contains(c)) return false;
    return true;
}

QString ClearSpaces(const QString& s) {
    QString t = s.trimmed();
    while (t.contains(QLatin1String("  ")))
        t.replace(QLatin1String("  "), QLatin1String(" "));
    return t;
}

QString RestStr(const QString& s, qint64 n) {
    // Characters, not UTF-16 units: an emoji counts once and is never cut in half.
    qsizetype i = 0;
    for (qint64 k = 1; k < n; ++k) {
        if (i >= s.size()) return QString();
        i += s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate() ? 2 : 1;
    }
    return s.mid(i);
}

QString Einzeilig(QString s) {
    // One record per line in the data files: a pasted break would split it. A NUL from another
    // program's clipboard is no text: every reading drops it, so it never comes back as typed.
    static const QRegularExpression zeilenende(QStringLiteral("\\r\\n|\\r|\\n"));
    s.remove(QChar(0));
    return s.replace(zeilenende, QStringLiteral(" "));
}

} // namespace privat
