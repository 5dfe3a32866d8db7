// Whose a new file is when root makes it: started with sudo in a user's folder, the program would
// otherwise leave root's files and folders there, which the user then can't change or add to.
#include "util/privat.h"
#include "util/privat_log.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace privat {

namespace {

// The base folder's owner and group; false when the program isn't root or the folder can't be seen.
bool basisBesitzer(uid_t& uid, gid_t& gid) {
    if (::geteuid() != 0) return false;
    struct stat st {};
    if (::stat(QFile::encodeName(Pfad().isEmpty() ? QStringLiteral("/") : Pfad()).constData(), &st) != 0)
        return false;
    uid = st.st_uid;
    gid = st.st_gid;
    return true;
}

} // namespace

// A file that stays root's is no reason to fail the step that made it: it is only logged.
void BesitzerWieBasisordner(int fd) {
    uid_t uid;
    gid_t gid;
    if (fd < 0 || !basisBesitzer(uid, gid)) return;
    if (::fchown(fd, uid, gid) != 0) qCWarning(lcPrivat) << "new file stays root's:" << Systemgrund(errno);
}

void BesitzerWieBasisordner(const QString& path) {
    uid_t uid;
    gid_t gid;
    if (!basisBesitzer(uid, gid)) return;
    // A link put there in the meantime is changed itself, never what it leads to.
    if (::lchown(QFile::encodeName(path).constData(), uid, gid) != 0)
        qCWarning(lcPrivat) << "new item stays root's:" << path << Systemgrund(errno);
}

} // namespace privat
