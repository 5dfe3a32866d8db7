#pragma once
// What the program settles before its window exists: that it can name its folder, how it meets a
// file-size limit, that it is the only program working on its base folder, and what killed runs left
// there.

#include <QByteArray>
#include <QString>

#include <memory>

class QLockFile;

namespace Programmstart {

inline constexpr char MeldungLaeuftBereits[] = "Ordavix läuft bereits.";
/// The lock file earlier versions keep in the base folder through QLockFile: one whose owner runs, or
/// that can't be judged, keeps the program out; a stale one is removed once the folder is held, and the
/// program then holds it itself through QLockFile, so an earlier version started later stays out.
inline constexpr char AlteSperrdatei[] = ".ordavix.lock";

/// The folder that holds the running program, by the bytes of its name; "" when the system doesn't say.
[[nodiscard]] QByteArray Programmordner();

/// What the user is told when Qt gives no folder for the program (ordner: Programmordner()). Qt names
/// paths only as UTF-8 text: for a folder whose name is not, it answers "", which would have put every
/// data file into "/".
[[nodiscard]] QString MeldungOrdnerOhneNamen(const QByteArray& ordner);

/// A write past the file-size limit (ulimit -f) then fails with EFBIG and is reported, instead of the
/// signal ending the program; the commands it starts get the usual SIGXFSZ.
void Dateigrenze_als_Fehler();

/// A write to an output whose reader has gone (`ordavix | head`, a launcher's closed log) then fails
/// with EPIPE instead of the signal ending the program; the commands it starts get the usual SIGPIPE.
void Ausgabe_ohne_Leser_als_Fehler();

/// The kernel's lock on the base folder (flock on a descriptor of the folder itself), held while the
/// object lives and dropped by the kernel however the program ends; with it, where it could be made,
/// the lock file an earlier version looks at, removed when the object goes.
class Sperre {
public:
    explicit Sperre(int ordner = -1);
    ~Sperre();
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    /// False when no lock could be taken at all (a file system without locks).
    [[nodiscard]] bool gehalten() const { return m_ordner >= 0; }
    void sperrdateiHalten(std::unique_ptr<QLockFile> datei);

private:
    int m_ordner;
    std::unique_ptr<QLockFile> m_datei;
};

/// What the user is told when an earlier version's lock file can't be judged (grund: the system's
/// reason): it may still run, so the start is refused; the file is named for the user to delete.
[[nodiscard]] QString MeldungSperrdateiUnklar(const QString& sperrdatei, const QString& grund);

/// What the user is told when the base folder can't be locked at all (fehler: the errno).
[[nodiscard]] QString MeldungOhneSperre(const QString& basisordner, int fehler);

/// Locks the base folder. nullptr, after the message "Ordavix läuft bereits.", when another program
/// holds it or an earlier version's lock file has a live owner (after MeldungSperrdateiUnklar when that
/// file can't be judged): the caller then ends without touching anything. Once held, an earlier version's
/// lock file and the writer's leftovers are removed. A folder that can't be locked at all is told once and is
/// no reason not to start: the answer is then a Sperre that is not held.
[[nodiscard]] std::unique_ptr<Sperre> Basisordner_sperren(const QString& basisordner);

} // namespace Programmstart
