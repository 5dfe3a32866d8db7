#include "util/Programmstart.h"

#include "platform/Seams.h"
#include "util/privat_log.h"

#include <csignal>

namespace Programmstart {

void Dateigrenze_als_Fehler() {
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {
// The attempt alone: it shows nothing, so it may run on a thread of its own.
std::unique_ptr<QLockFile> versuchen(const QString& basisordner) {
    auto sperre = std::make_unique<QLockFile>(basisordner + u'/' + QLatin1String(Sperrdatei));
    // Only a lock whose program is gone is stale, however long the first program has been running.
    sperre->setStaleLockTime(0);
    sperre->tryLock(0);
    return sperre;
}

std::unique_ptr<QLockFile> auswerten(std::unique_ptr<QLockFile> sperre) {
    if (sperre->isLocked()) return sperre;
    if (sperre->error() == QLockFile::LockFailedError) {
        seams::message(QString::fromUtf8(MeldungLaeuftBereits));
        return nullptr;
    }
    qCWarning(lcPrivat) << "no lock" << sperre->fileName() << "error" << sperre->error();
    return sperre;
}
} // namespace

std::unique_ptr<QLockFile> Basisordner_sperren(const QString& basisordner) {
    return auswerten(versuchen(basisordner));
}

Sperrversuch Sperre_beginnen(const QString& basisordner) {
    return std::async(std::launch::async, versuchen, basisordner);
}

std::unique_ptr<QLockFile> Sperre_abwarten(Sperrversuch versuch) {
    return auswerten(versuch.get());
}

} // namespace Programmstart
