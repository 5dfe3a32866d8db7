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
    // Compared before subtracting so that huge or very negative n cannot overflow.
    if (n <= 1) return s;
    const qint64 length = s.size();
    if (n > length) return QString();
    return s.right(length - n + 1);
}

QString Einzeilig(QString s) {
    // One record per line in the data files: a pasted break would split it.
    static const QRegularExpression zeilenende(QStringLiteral("\\r\\n|\\r|\\n"));
    return s.replace(zeilenende, QStringLiteral(" "));
}

} // namespace privat
