// Replacing a file whole, so that a failed write never leaves the user with half a file.
#include "util/privat.h"
#include "util/privat_log.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <acl/libacl.h>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace privat {

namespace {

constexpr char kRestPraefix[] = ".ordavix-";
constexpr int kRestZufall = 8;
// A name a person would not give a file of theirs: the start-up sweep deletes what has this form.
constexpr char kRestSuffix[] = ".tmp~";

// The mode an ordinary create gives a new file. The kernel tells the umask without changing it;
// only where it can't is it set and put back at once.
mode_t neueDateiRechte() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray zeile; !(zeile = status.readLine()).isEmpty();) {
            if (!zeile.startsWith("Umask:")) continue;
            bool ok = false;
            const uint maske = zeile.mid(6).trimmed().toUInt(&ok, 8);
            if (ok) return 0666 & ~mode_t(maske);
        }
    }
    const mode_t maske = ::umask(077);
    ::umask(maske);
    return 0666 & ~maske;
}

// In place, where a replacement can't be made or could not stay what the file is. Not atomic, so
// the old bytes are kept in memory and put back, and synced, when the new ones do not fit.
bool direktSchreiben(const QByteArray& datei, const QByteArray& bytes) {
    Fd fd(::open(datei.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd && ::fstat(fd.get(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return false;
    }
    QByteArray alt;
    // Without the old bytes a failure could not be undone.
    if (!fd || !AllesLesen(fd.get(), alt)) return false;
    bool ok = AllesSchreiben(fd.get(), bytes.constData(), bytes.size()) &&
              ::ftruncate(fd.get(), off_t(bytes.size())) == 0 && AufPlatte(fd.get());
    if (!ok) {
        const int nummer = errno;
        (void)(AllesSchreiben(fd.get(), alt.constData(), alt.size()) &&
               ::ftruncate(fd.get(), off_t(alt.size())) == 0 && AufPlatte(fd.get()));
        errno = nummer;
    }
    return fd.schliessen() && ok;
}

constexpr char kAclAttribut[] = "system.posix_acl_access";

struct AclFrei {
    void operator()(acl_t acl) const { acl_free(acl); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFrei>;

// Another extended attribute of the old file (a user's "user.*" tag, a security label), with its value.
struct Attribut {
    QByteArray name;
    QByteArray wert;
};

// The old file's extended attributes: its access control list, where it has one beyond its mode bits,
// and every other attribute. Most files have none: then this is one look-up of an empty list. False,
// errno set, where they can't be told.
bool attributeVon(const Ersatzart& art, const QByteArray& datei, Acl& acl, std::vector<Attribut>& andere) {
    const auto liste = [&](char* puffer, size_t n) {
        return art.wieFd >= 0 ? ::flistxattr(art.wieFd, puffer, n)
                              : ::listxattr(datei.constData(), puffer, n);
    };
    const auto wert = [&](const char* name, char* puffer, size_t n) {
        return art.wieFd >= 0 ? ::fgetxattr(art.wieFd, name, puffer, n)
                              : ::getxattr(datei.constData(), name, puffer, n);
    };
    ssize_t n = liste(nullptr, 0);
    if (n <= 0) return n == 0 || errno == ENOTSUP;
    QByteArray namen(n, '\0');
    // ERANGE: it grew meanwhile, and can't be told.
    if ((n = liste(namen.data(), size_t(namen.size()))) < 0) return false;
    namen.truncate(n);
    for (const QByteArray& name : namen.split('\0')) {
        if (name.isEmpty()) continue;
        if (name == kAclAttribut) {
            acl.reset(art.wieFd >= 0 ? acl_get_fd(art.wieFd)
                                     : acl_get_file(datei.constData(), ACL_TYPE_ACCESS));
            if (!acl) return false;
            continue;
        }
        ssize_t m = wert(name.constData(), nullptr, 0);
        if (m < 0) return false;
        Attribut a{name, QByteArray(m, '\0')};
        if ((m = wert(name.constData(), a.wert.data(), size_t(a.wert.size()))) < 0) return false;
        a.wert.truncate(m);
        andere.push_back(std::move(a));
    }
    return true;
}

bool attributeSetzen(int fd, const std::vector<Attribut>& andere) {
    for (const Attribut& a : andere)
        if (::fsetxattr(fd, a.name.constData(), a.wert.constData(), size_t(a.wert.size()), 0) != 0)
            return false;
    return true;
}

// The old file's list onto the new one. Without one, a list the new file took from its folder's
// default goes again: the old file had none, and the named users would gain access.
bool aclSetzen(int fd, acl_t acl) {
    if (acl) return acl_set_fd(fd, acl) == 0;
    return ::fremovexattr(fd, kAclAttribut) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// Owner and group before the first byte: a save killed halfway leaves a file that its owner's next
// start can judge and sweep. Only root can give a file away (another user's note copied by this one
// would become his); anyone may give a file of his the group of another of his groups.
bool besitzerSetzen(int fd, const struct stat& wie) {
    if (::geteuid() == 0) return ::fchown(fd, wie.st_uid, wie.st_gid) == 0;
    if (wie.st_uid != ::geteuid()) {
        errno = EPERM;
        return false;
    }
    struct stat neu {};
    if (::fstat(fd, &neu) != 0) return false;
    return neu.st_gid == wie.st_gid || ::fchown(fd, uid_t(-1), wie.st_gid) == 0;
}

bool inGruppe(gid_t gruppe) {
    if (gruppe == ::getegid()) return true;
    std::vector<gid_t> gruppen(size_t(std::max(::getgroups(0, nullptr), 0)));
    const int n = ::getgroups(int(gruppen.size()), gruppen.data());
    return n > 0 && std::find(gruppen.begin(), gruppen.begin() + n, gruppe) != gruppen.begin() + n;
}

// The new bytes first go to a hidden file of fixed short length, so the name stays within the file
// system's 255 bytes however long the file's own name is (a name plus a suffix would not). Only its
// user may open it while it fills: the file's own mode comes once every byte is in. Its lock tells the
// start-up sweep of another program reaching the same folder through a link that it is still filling;
// a sweep that got to the new file before the lock did removes it, so then another name is taken.
Fd schreibrestAnlegen(const QByteArray& ordner, QByteArray& name) {
    static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ordner + '/' + kRestPraefix;
        for (int i = 0; i < kRestZufall; ++i)
            name += zeichen[QRandomGenerator::global()->bounded(int(sizeof zeichen) - 1)];
        name += kRestSuffix;
        Fd fd(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!fd && errno == EEXIST) continue;
        // A file system without locks gets the file unlocked, as before there were any.
        if (!fd || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (fd && errno == EWOULDBLOCK) continue; // a sweep holds it, and removes it
            return fd;
        }
        struct stat offen {};
        struct stat da {};
        if (::fstat(fd.get(), &offen) == 0 && ::lstat(name.constData(), &da) == 0 &&
            da.st_dev == offen.st_dev && da.st_ino == offen.st_ino)
            return fd;
    }
    errno = EEXIST;
    return Fd();
}

} // namespace

Fd::~Fd() {
    if (m_fd >= 0) ::close(m_fd);
}

Fd& Fd::operator=(Fd&& anderer) noexcept {
    if (this != &anderer) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = anderer.m_fd;
        anderer.m_fd = -1;
    }
    return *this;
}

bool Fd::schliessen() {
    const int fd = m_fd;
    m_fd = -1;
    return fd < 0 || ::close(fd) == 0;
}

bool AllesLesen(int fd, QByteArray& bytes, qint64 grenze) {
    char puffer[65536];
    for (qint64 gelesen = 0;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n == 0) return true;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        gelesen += n;
        if (gelesen > grenze) {
            errno = EFBIG;
            return false;
        }
        bytes.append(puffer, qsizetype(n));
    }
}

// A symlink is written through: the file it leads to is replaced, the link stays.
QString Schreibziel(const QString& path) {
    QFileInfo fi(path);
    for (int tiefe = 0; fi.isSymLink() && tiefe < 40; ++tiefe)
        fi.setFile(fi.symLinkTarget());
    return fi.filePath();
}

// Unbuffered: a short write (disk full, file-size limit) is seen here and never taken for success.
bool AllesSchreiben(int fd, const char* daten, qsizetype n, qint64 ab) {
    while (n > 0) {
        const ssize_t k = ::pwrite(fd, daten, size_t(n), off_t(ab));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            if (k == 0) errno = ENOSPC;
            return false;
        }
        daten += k;
        ab += k;
        n -= k;
    }
    return true;
}

// A full disk may only show when the data reach it; a file system that cannot sync is no failure.
bool AufPlatte(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL;
}

bool OrdnerAufPlatte(const QByteArray& ordner) {
    Fd fd(::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) return false;
    const bool ok = AufPlatte(fd.get());
    const int nummer = errno;
    fd = Fd();
    errno = nummer;
    return ok;
}

bool IstSchreibrest(const QString& name) {
    const QLatin1StringView praefix(kRestPraefix);
    const QLatin1StringView suffix(kRestSuffix);
    if (name.size() != praefix.size() + kRestZufall + suffix.size() || !name.startsWith(praefix) ||
        !name.endsWith(suffix))
        return false;
    for (qsizetype i = praefix.size(); i < praefix.size() + kRestZufall; ++i)
        if (name[i].unicode() > 0x7F || !name[i].isLetterOrNumber()) return false;
    return true;
}

QString ErsatzHindernis(const struct stat& alt) {
    if (alt.st_nlink > 1)
        return QStringLiteral("Die Datei hat weitere Namen (harte Links), die den alten Inhalt behielten.");
    if (::geteuid() == 0) return QString();
    if (alt.st_uid != ::geteuid()) return QStringLiteral("Die Datei gehört einem anderen Benutzer.");
    if (!inGruppe(alt.st_gid))
        return QStringLiteral("Die Gruppe der Datei kann diesem Benutzer nicht gegeben werden.");
    return QString();
}

Einsetzung AtomarSchreiben(const QByteArray& datei, const QByteArray& bytes, const Ersatzart& art) {
    const QByteArray ordner = QFile::encodeName(QFileInfo(QFile::decodeName(datei)).absolutePath());
    Acl acl;
    std::vector<Attribut> andere;
    if (art.wie && !attributeVon(art, datei, acl, andere)) return {errno, true, 0, true};
    QByteArray temp;
    Fd fd = schreibrestAnlegen(ordner, temp);
    if (!fd) return {errno, false};
    const auto abbrechen = [&temp](int nummer, bool unbehalten) {
        ::unlink(temp.constData());
        return Einsetzung{nummer, true, 0, unbehalten};
    };
    // The replacement keeps the old file's owner (as root: started with sudo, or the user could not
    // save it again), group, list, other attributes and permissions; where one of them can't be set it is no
    // replacement. A new file gets the usual ones, from the umask and the folder. The list before the
    // mode, which then puts back the set-ID bits a change of owner cleared; the time of change last,
    // after every byte.
    if (!art.wie)
        BesitzerWieBasisordner(QFile::decodeName(temp), fd.get());
    else if (!besitzerSetzen(fd.get(), *art.wie))
        return abbrechen(errno, true);
    if (!AllesSchreiben(fd.get(), bytes.constData(), bytes.size())) return abbrechen(errno, false);
    if (art.wie && !(attributeSetzen(fd.get(), andere) && aclSetzen(fd.get(), acl.get())))
        return abbrechen(errno, true);
    struct timespec zeiten[2] = {};
    if (art.wie) {
        zeiten[0] = art.wie->st_atim;
        zeiten[1] = art.wie->st_mtim;
    }
    if (::fchmod(fd.get(), art.wie ? art.wie->st_mode & 07777 : neueDateiRechte()) != 0)
        return abbrechen(errno, art.wie != nullptr);
    bool ok = (!art.wie || !art.zeitBehalten || ::futimens(fd.get(), zeiten) == 0) && AufPlatte(fd.get());
    int nummer = errno;
    if (ok) {
        nummer = art.ersetzen ? (::rename(temp.constData(), datei.constData()) == 0 ? 0 : errno)
                              : UmbenennenOhneErsetzen(temp, datei);
        ok = nummer == 0;
    }
    if (!ok) return abbrechen(nummer, false);
    // The new name lives in the folder: until the folder reaches the disk, a power cut may bring the
    // old file back after the save was reported done. The file stays open, and locked, until then.
    Einsetzung fertig;
    if (!OrdnerAufPlatte(ordner)) {
        fertig.ordnerFehler = errno;
        qCWarning(lcPrivat) << "folder not synced after the rename:" << QFile::decodeName(ordner)
                            << Systemgrund(fertig.ordnerFehler);
    }
    // Synced already: what a late close could still tell changes nothing on the disk.
    if (!fd.schliessen())
        qCWarning(lcPrivat) << "close failed after the rename:" << QFile::decodeName(datei)
                            << Systemgrund(errno);
    return fertig;
}

Dateischritt Bytes2Datei(const QString& path, const QByteArray& bytes, Direktschreiben direkt) {
    const auto fehler = [](const char* was, const QString& datei, const QString& warum) {
        qCWarning(lcPrivat) << was << datei << warum;
        return Dateischritt{false, warum};
    };
    if (path.trimmed().isEmpty()) return fehler("no path", path, Systemgrund(ENOENT));
    const QString endgueltig = Schreibziel(path);
    const QByteArray datei = QFile::encodeName(endgueltig);
    struct stat alt {};
    const bool vorhanden = ::stat(datei.constData(), &alt) == 0;
    // A FIFO, a device, a socket or a folder in the file's place is never replaced nor opened.
    if (vorhanden && !S_ISREG(alt.st_mode))
        return fehler("not a regular file", endgueltig, GrundKeineDatei(S_ISDIR(alt.st_mode)));
    if (vorhanden && ::access(datei.constData(), W_OK) != 0)
        return fehler("not a writable file", endgueltig, Systemgrund(errno));
    // In place where a replacement would not be the file it replaces; only then, for a kill can cut
    // a write in place.
    const auto anOrt = [&](const char* was, const QString& warum) {
        if (direkt == Direktschreiben::SonstLassen) {
            qCInfo(lcPrivat) << "leaving as it is:" << endgueltig << was << warum;
            return Dateischritt{};
        }
        if (direkt != Direktschreiben::WennOrdnerGesperrt) return fehler(was, endgueltig, warum);
        qCInfo(lcPrivat) << "writing in place:" << endgueltig << was << warum;
        if (direktSchreiben(datei, bytes)) return Dateischritt{};
        return fehler("direct write failed", endgueltig, Systemgrund(errno));
    };
    if (vorhanden)
        if (const QString warum = ErsatzHindernis(alt); !warum.isEmpty())
            return anOrt("a replacement would change it", warum);
    const Einsetzung eingesetzt = AtomarSchreiben(datei, bytes, {vorhanden ? &alt : nullptr});
    if (eingesetzt.unbehalten)
        return anOrt("cannot keep its owner, group, ACL or mode", Systemgrund(eingesetzt.fehler));
    if (!eingesetzt.angelegt && vorhanden && (eingesetzt.fehler == EACCES || eingesetzt.fehler == EPERM))
        return anOrt("the folder refuses new files", Systemgrund(eingesetzt.fehler));
    if (!eingesetzt.angelegt)
        return fehler("cannot write beside", endgueltig, Systemgrund(eingesetzt.fehler));
    // Once renamed the file is saved, its folder synced or not (only logged).
    if (eingesetzt.fehler != 0) return fehler("write failed", endgueltig, Systemgrund(eingesetzt.fehler));
    return {};
}

Dateischritt NeueDateiSchreiben(const QString& path, const QByteArray& bytes) {
    const QByteArray datei = QFile::encodeName(path);
    const auto fehler = [&path](const char* was, int nummer) {
        const QString warum = Systemgrund(nummer);
        qCWarning(lcPrivat) << was << path << warum;
        return Dateischritt{false, warum};
    };
    // A link is nothing the program made: it goes, and nothing is written where it led.
    struct stat st {};
    if (::lstat(datei.constData(), &st) == 0 && S_ISLNK(st.st_mode) && ::unlink(datei.constData()) != 0)
        return fehler("cannot remove the link", errno);
    // Anything else there may be the user's: the create fails rather than touch it.
    Fd fd(::open(datei.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) return fehler("cannot make", errno);
    BesitzerWieBasisordner(path, fd.get());
    bool ok = AllesSchreiben(fd.get(), bytes.constData(), bytes.size());
    int nummer = errno;
    if (!fd.schliessen() && ok) {
        ok = false;
        nummer = errno;
    }
    if (!ok) {
        ::unlink(datei.constData()); // made here a moment ago
        return fehler("write failed", nummer);
    }
    return {};
}

} // namespace privat
