#include "packages/Paketmanager.h"

#include <QLoggingCategory>
#include <utility>

Q_LOGGING_CATEGORY(lcPakete, "ordavix.packages")

namespace Paketmanager {

QStringList pliste;
QStringList pname;
QStringList pdesc;
QList<qint64> suchergebnisse;

namespace {
// The listing started ahead by Auflistung_starten, until Pakete_einlesen takes its output.
std::unique_ptr<seams::Job> laufendeAuflistung;

// Skips blanks from pos on; returns the first non-blank position (or size).
qsizetype skipBlanks(QStringView s, qsizetype pos) {
    while (pos < s.size() && s[pos] == u' ')
        ++pos;
    return pos;
}

qsizetype skipToken(QStringView s, qsizetype pos) {
    while (pos < s.size() && s[pos] != u' ')
        ++pos;
    return pos;
}

} // namespace

Listing parseListing(QStringView output) {
    Listing result;
    bool inBody = false;
    qsizetype start = 0;
    while (start < output.size()) {
        qsizetype end = output.indexOf(u'\n', start);
        if (end < 0) end = output.size();
        QStringView line = output.mid(start, end - start);
        start = end + 1;
        if (line.endsWith(u'\r')) line.chop(1);

        // The header's length depends on dpkg's language; its last line always starts with "+++-".
        if (!inBody) {
            inBody = line.startsWith(u"+++-");
            continue;
        }

        // Status column: two letters and the error flag.
        const QStringView paketzeile = line.size() > 3 ? line.mid(3) : QStringView();
        const qsizetype nameStart = skipBlanks(paketzeile, 0);
        const qsizetype nameEnd = skipToken(paketzeile, nameStart);
        if (nameEnd == nameStart) continue; // a blank line is no package

        const qsizetype versionEnd = skipToken(paketzeile, skipBlanks(paketzeile, nameEnd));
        const qsizetype archEnd = skipToken(paketzeile, skipBlanks(paketzeile, versionEnd));
        const qsizetype descStart = skipBlanks(paketzeile, archEnd);

        result.pliste.append(paketzeile.toString());
        result.pname.append(paketzeile.mid(nameStart, nameEnd - nameStart).toString());
        QString desc;
        desc.reserve(2 + paketzeile.size() - descStart);
        desc.append(QLatin1String("  ")).append(paketzeile.mid(descStart));
        result.pdesc.append(desc);
    }
    if (!inBody) qCDebug(lcPakete) << "listing without header end line; no packages";
    return result;
}

QList<qint64> Paketnamensuche(const QStringList& names, const QString& text) {
    QList<qint64> hits;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (QStringView(names[i]).trimmed().contains(text, Qt::CaseInsensitive)) hits.append(i);
    }
    return hits;
}

seams::Command listingCommand() {
    seams::Command c(QStringLiteral("dpkg"), {QStringLiteral("--list")});
    // Error text ("dpkg: not found", warnings) must never turn into package rows.
    c.mergeErrorOutput = false;
    // With COLUMNS set, dpkg fits its columns to it and cuts long names.
    c.unsetEnvironment = {QStringLiteral("COLUMNS")};
    return c;
}

void Auflistung_starten() {
    if (!laufendeAuflistung) laufendeAuflistung = seams::shell().start(listingCommand());
}

void Pakete_einlesen() {
    const seams::Result r = laufendeAuflistung ? std::exchange(laufendeAuflistung, nullptr)->result()
                                               : seams::shell().run(listingCommand());
    if (!r.started) qCWarning(lcPakete) << "dpkg could not be started";
    Listing l = parseListing(r.output);
    pliste = std::move(l.pliste);
    pname = std::move(l.pname);
    pdesc = std::move(l.pdesc);
}

void reset() {
    pliste.clear();
    pname.clear();
    pdesc.clear();
    suchergebnisse.clear();
    laufendeAuflistung.reset();
}

} // namespace Paketmanager
