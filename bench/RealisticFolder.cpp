/*
 * Writes the benchmark's base folder: 150 note files, then termine.txt and Kontaktdaten.dat with
 * 2,000 lines each. write creates any missing parent folders and ends the process with qFatal when
 * a file cannot be opened or fully written.
 */
#include "bench/RealisticFolder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
void write(const QString& folder, const QString& relative, const QByteArray& bytes) {
    const QString path = folder + u'/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}
} // namespace

void fillRealisticFolder(const QString& folder) {
    for (int c = 0; c < 30; ++c)
        for (int n = 0; n < 5; ++n)
            write(folder, QStringLiteral("Karteikasten/Kategorie %1/Notiz %2.kkt").arg(c).arg(n),
                  QByteArray("Eine Notiz mit etwas Text.\n").repeated(20));
    QByteArray termine;
    const QDate first(2025, 1, 1);
    // Three lines share each day, so 2,000 lines cover 667 days, and the hour cycles from 08 to
    // 17. For example, i = 13 gives the fifth day (13 / 3 = 4) at 11:15 (8 + 13 % 10 = 11).
    for (int i = 0; i < 2000; ++i)
        termine += first.addDays(i / 3).toString(QStringLiteral("dd.MM.yyyy")).toUtf8() + '=' +
                   QByteArray::number(8 + i % 10).rightJustified(2, '0') + ":15=Termin Nummer " +
                   QByteArray::number(i) + " mit Ärztin\n";
    write(folder, QStringLiteral("termine.txt"), termine);
    QByteArray kontakte;
    // The company number cycles through 97 values, so company names repeat, while every other
    // numbered field is unique per line.
    for (int i = 0; i < 2000; ++i)
        kontakte += "Firma " + QByteArray::number(i % 97) + ",Vorname" + QByteArray::number(i) + ",Nachname" +
                    QByteArray::number(i) + ",12345,Stadt,Hauptstraße " + QByteArray::number(i) +
                    ",0301234,0170123,name" + QByteArray::number(i) + "@example.org\n";
    write(folder, QStringLiteral("Kontaktdaten.dat"), kontakte);
}
