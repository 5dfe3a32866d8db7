#include "platform/Seams.h"
#include "util/privat.h"

namespace privat {

namespace {
// Fixed forms, whatever the user's locale: every comparison below relies on them.
const QString kDatum = QStringLiteral("dd.MM.yyyy");
const QString kZeit = QStringLiteral("HH:mm");

QString vergleiche(const QString& jetzt, const QString& wert, const char* vorher, const char* gleich,
                   const char* danach) {
    const int c = QString::compare(jetzt, wert, Qt::CaseSensitive);
    return QString::fromLatin1(c > 0 ? vorher : c == 0 ? gleich : danach);
}
} // namespace

QString aDatum2() {
    return seams::now().date().toString(kDatum);
}

QString Morgen2() {
    return seams::now().date().addDays(1).toString(kDatum);
}

void SwapDatum(QString& s) {
    const QStringList f = s.split(u'.');
    s = f.value(2) + u'.' + f.value(1) + u'.' + f.value(0);
}

QString DateDiff(const QString& date) {
    QString heute = aDatum2();
    SwapDatum(heute);
    QString d = date;
    SwapDatum(d);
    return vergleiche(heute, d, "v", "h", "z");
}

QString TimeDiff(const QString& time) {
    return vergleiche(seams::now().time().toString(kZeit), time, "v", "j", "z");
}

qint64 Kalenderwoche(qint64 day, qint64 month, qint64 year) {
    // ISO 8601 week; equals the Sunday-week rule with its year-end corrections for every date.
    return QDate(int(year), int(month), int(day)).weekNumber();
}

} // namespace privat
