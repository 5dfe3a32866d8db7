#include "util/Programmstart.h"

#include "platform/Seams.h"
#include "util/privat_log.h"

#include <csignal>

namespace Programmstart {

void Dateigrenze_als_Fehler() {
    std::signal(SIGXFSZ, SIG_IGN);
}

std::unique_ptr<QLockFile> Basisordner_sperren(const QString& basisordner) {
    auto sperre = std::make_unique<QLockFile>(basisordner + u'/' + QLatin1String(Sperrdatei));
    // Only a lock whose program is gone is stale, however long the first program has been running.
    sperre->setStaleLockTime(0);
    if (sperre->tryLock(0)) return sperre;
    if (sperre->error() == QLockFile::LockFailedError) {
        seams::message(QString::fromUtf8(MeldungLaeuftBereits));
        return nullptr;
    }
    qCWarning(lcPrivat) << "no lock in" << basisordner << "error" << sperre->error();
    return sperre;
}

} // namespace Programmstart
