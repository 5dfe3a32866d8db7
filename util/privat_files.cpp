#include "platform/Seams.h"
#include "util/privat.h"
#include "util/privat_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace privat {

namespace {
// Something is at the path, a dangling symbolic link included.
bool daIst(const QString& path) {
    const QFileInfo fi(path);
    return fi.isSymLink() || fi.exists();
}

// Direct children, hidden ones included, links followed by the isDir() test of the caller; in the file
// system's own order (QDir::NoSort would still sort by name). Names that aren't valid UTF-8 Qt leaves out.
QFileInfoList kinder(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Unsorted);
}

qint64 zaehle(const QString& path, bool ordner) {
    if (vdTest(path) != QLatin1String("v")) return -1;
    qint64 n = 0;
    for (const QFileInfo& fi : kinder(path))
        if (fi.isDir() == ordner) ++n;
    return n;
}

void liste(const QString& path, QStringList& list, bool ordner) {
    list.clear();
    if (vdTest(path) != QLatin1String("v")) return;
    for (const QFileInfo& fi : kinder(path))
        if (fi.isDir() == ordner) list.append(fi.fileName());
}

// rename(2) acts on a link itself and here never replaces anything at the target. Nor is anything
// copied where it can't rename (another file system), as QFile::rename would: the copy would be the
// mover's, with his group and the usual mode, and lose the file's access control list.
bool verschiebe(const QString& from, const QString& to) {
    if (daIst(to)) {
        qCInfo(lcPrivat) << "not moved, target exists:" << to;
        return false;
    }
    if (const int fehler = UmbenennenOhneErsetzen(QFile::encodeName(from), QFile::encodeName(to))) {
        qCWarning(lcPrivat) << "move failed:" << from << "->" << to << Systemgrund(fehler);
        return false;
    }
    return true;
}

// Only a plain, absolute path whose last part names a folder may reach `rm -r` or a rename.
bool sichererOrdnerpfad(const QString& path) {
    if (path.trimmed().isEmpty() || !path.startsWith(u'/') || path.endsWith(u'/')) return false;
    const QString last = path.section(u'/', -1);
    return !last.isEmpty() && last != QLatin1String(".") && last != QLatin1String("..");
}
} // namespace

QString Pfad() {
    return seams::baseFolder();
}

QString vdTest(const QString& path) {
    if (path.trimmed().isEmpty()) return QStringLiteral("n");
    const QFileInfo fi(path);
    if (fi.isSymLink()) return QStringLiteral("d"); // judged as the link itself, whatever it points to
    if (fi.isDir()) return QStringLiteral("v");
    if (fi.exists()) return QStringLiteral("d");
    return QStringLiteral("n");
}

bool Dateitest(const QString& path) {
    return vdTest(path) == QLatin1String("d");
}

qint64 FileCount(const QString& path) {
    return zaehle(path, false);
}

qint64 DirCount(const QString& path) {
    return zaehle(path, true);
}

void Files2Array(const QString& path, QStringList& list) {
    liste(path, list, false);
}

void Dir2Array(const QString& path, QStringList& list) {
    liste(path, list, true);
}

bool MkDir(const QString& path) {
    if (path.trimmed().isEmpty()) return false;
    if (!QDir().mkdir(path)) return false;
    BesitzerWieBasisordner(path);
    return true;
}

bool DateiLoeschen(const QString& path) {
    if (path.trimmed().isEmpty()) return false;
    const QFileInfo fi(path);
    if (fi.isDir() && !fi.isSymLink())
        return QDir().rmdir(path); // an empty folder only; trees go through sVerzeichnisLoeschen
    return QFile::remove(path);    // a link is removed, its target stays
}

Dateischritt DateiEntfernen(const QString& path) {
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT) return {};
    const QString grund = Systemgrund(errno);
    qCWarning(lcPrivat) << "cannot remove" << path << grund;
    return {false, grund};
}

bool DateiUmbenennen(const QString& path, const QString& newName) {
    if (path.trimmed().isEmpty() || !daIst(path)) return false;
    // A bare name only: anything else would move the item out of its folder.
    if (newName.isEmpty() || newName.contains(u'/') || newName == QLatin1String(".") ||
        newName == QLatin1String(".."))
        return false;
    const QString ordner = QFileInfo(path).absolutePath();
    return verschiebe(path, ordner + u'/' + newName);
}

bool DateiVerschieben(const QString& srcFile, const QString& dstPath) {
    if (srcFile.trimmed().isEmpty() || !daIst(srcFile)) {
        seams::message(QStringLiteral("Die Quelldatei \"") + srcFile + QStringLiteral("\" existiert nicht"));
        return false;
    }
    if (dstPath.trimmed().isEmpty() || !QFileInfo(QFileInfo(dstPath).absolutePath()).isDir()) {
        seams::message(QStringLiteral("Das Zielverzeichnis existiert nicht"));
        return false;
    }
    return verschiebe(srcFile, dstPath);
}

void DateienInVerzeichnisVerschieben(const QString& srcFolder, const QString& dstFolder) {
    if (vdTest(srcFolder) != QLatin1String("v")) {
        seams::message(QStringLiteral("Das Quellverzeichnis existiert nicht"));
        return;
    }
    if (vdTest(dstFolder) != QLatin1String("v")) {
        seams::message(QStringLiteral("Das Zielverzeichnis existiert nicht"));
        return;
    }
    // Collect first: the target may lie inside the source.
    QStringList namen;
    for (const QFileInfo& fi : kinder(srcFolder))
        if (!fi.isDir()) namen.append(fi.fileName());
    // A name already taken in the target stays where it is; the others still move.
    for (const QString& name : namen)
        (void)verschiebe(srcFolder + u'/' + name, dstFolder + u'/' + name);
}

int UmbenennenOhneErsetzen(const QByteArray& von, const QByteArray& nach) {
    if (::renameat2(AT_FDCWD, von.constData(), AT_FDCWD, nach.constData(), RENAME_NOREPLACE) == 0) return 0;
    const int fehler = errno;
    if (fehler != EINVAL && fehler != ENOSYS) return fehler;
    // A file system that can't promise "no replace" (NFS): a second name never replaces anything, then
    // the first goes.
    if (::link(von.constData(), nach.constData()) == 0) {
        if (::unlink(von.constData()) == 0) return 0;
        const int nummer = errno;
        ::unlink(nach.constData());
        return nummer;
    }
    if (errno == EEXIST) return EEXIST;
    // Nor hard links (a folder, FAT): the test first, then the plain rename.
    struct stat da {};
    if (::lstat(nach.constData(), &da) == 0) return EEXIST;
    return ::rename(von.constData(), nach.constData()) == 0 ? 0 : errno;
}

Dateischritt VerzeichnisUmbenennen(const QString& oldPath, const QString& newPath) {
    const int fehler = !sichererOrdnerpfad(oldPath) || !sichererOrdnerpfad(newPath)
                           ? EINVAL
                           : UmbenennenOhneErsetzen(QFile::encodeName(oldPath), QFile::encodeName(newPath));
    if (fehler == 0) return {};
    const QString grund = Systemgrund(fehler);
    qCWarning(lcPrivat) << "cannot rename" << oldPath << "->" << newPath << grund;
    return {false, grund};
}

QString sVerzeichnisLoeschen(const QString& path) {
    if (!sichererOrdnerpfad(path)) {
        qCWarning(lcPrivat) << "refused to delete" << path;
        return QString();
    }
    seams::message(QStringLiteral("rm -r \"") + path + u'"');
    std::unique_ptr<seams::Job> job =
        seams::shell().start({QStringLiteral("rm"), {QStringLiteral("-r"), path}});
    if (!QCoreApplication::instance()) {
        while (job->isRunning())
            QThread::msleep(10);
        return job->result().output;
    }
    // Keep the window painting while rm works, but take no input meanwhile. The timer makes sure
    // the waiting pump wakes up regularly to look at rm again.
    QTimer wecker;
    wecker.start(20);
    while (job->isRunning())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return job->result().output;
}

} // namespace privat
