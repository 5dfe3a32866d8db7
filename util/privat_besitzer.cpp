// Whose a new file is when root makes it: started with sudo in a user's folder, the program would
// otherwise leave root's files and folders there, which the user then can't change or add to.
#include "util/privat.h"
#include "util/privat_log.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace privat {

// Only in a folder that is the base folder's owner's already: one a link of the user's leads to (a
// linked category, a termine.txt linked into /etc) may be root's, and a file handed over there would
// give the user what he could never make himself. The folder is held open while the item is looked
// up in it and changed, so a link swapped meanwhile leads nowhere else. A file that stays root's is
// no reason to fail the step that made it: it is only logged.
void BesitzerWieBasisordner(const QString& path, int fd) {
    if (::geteuid() != 0) return;
    struct stat basis {};
    if (::stat(QFile::encodeName(Pfad().isEmpty() ? QStringLiteral("/") : Pfad()).constData(), &basis) != 0)
        return;
    const QFileInfo info(path);
    const privat::Fd ordner(
        ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat dort {};
    if (!ordner || ::fstat(ordner.get(), &dort) != 0) {
        qCWarning(lcPrivat) << "new item stays root's:" << path << Systemgrund(errno);
        return;
    }
    if (dort.st_uid != basis.st_uid) {
        qCInfo(lcPrivat) << "new item stays root's in a folder of another owner:" << path;
        return;
    }
    const QByteArray name = QFile::encodeName(info.fileName());
    int r;
    if (fd >= 0) {
        struct stat neu {
        }, da{};
        const bool dasselbe = ::fstat(fd, &neu) == 0 &&
                              ::fstatat(ordner.get(), name.constData(), &da, AT_SYMLINK_NOFOLLOW) == 0 &&
                              neu.st_dev == da.st_dev && neu.st_ino == da.st_ino;
        if (!dasselbe) {
            qCWarning(lcPrivat) << "new file stays root's, it is no longer at" << path;
            return;
        }
        r = ::fchown(fd, basis.st_uid, basis.st_gid);
    } else {
        // A link put there in the meantime is changed itself, never what it leads to.
        r = ::fchownat(ordner.get(), name.constData(), basis.st_uid, basis.st_gid, AT_SYMLINK_NOFOLLOW);
    }
    if (r != 0) qCWarning(lcPrivat) << "new item stays root's:" << path << Systemgrund(errno);
}

} // namespace privat
