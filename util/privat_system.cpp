#include "platform/Seams.h"
#include "util/privat.h"
#include "util/privat_log.h"

#include <QFileInfo>

namespace privat {

namespace {
void starte(const QString& program, const QStringList& arguments) {
    const seams::Result r = seams::shell().run({program, arguments});
    if (!r.started) qCWarning(lcPrivat) << program << "could not be started";
}
} // namespace

void Shutdown() {
    starte(QStringLiteral("shutdown"), {QStringLiteral("-h"), QStringLiteral("0")});
}

void Reboot() {
    starte(QStringLiteral("shutdown"), {QStringLiteral("-r"), QStringLiteral("0")});
}

void DruckeDatei(const QString& path) {
    if (path.trimmed().isEmpty()) return;
    // Absolute, so a name starting with "-" can never be taken for an option of lpr.
    starte(QStringLiteral("lpr"), {QFileInfo(path).absoluteFilePath()});
}

bool IsConnected() {
    seams::Command c{QStringLiteral("ping"), {QStringLiteral("dns.google"), QStringLiteral("-c1")}};
    // A silent network must not freeze the window: after 3 seconds ping is ended and we go on.
    c.timeoutMs = 3000;
    const seams::Result r = seams::shell().run(c);
    if (r.timedOut) return true;
    return !r.output.contains(QLatin1String("nicht bekannt"));
}

} // namespace privat
