#pragma once
// What the program settles before its window exists: that it can name its folder, how it meets a
// file-size limit, that it is the only program working on its base folder, and what killed runs left
// there.

#include <QByteArray>
#include <QString>

#include <memory>

namespace Programmstart {

inline constexpr char MeldungLaeuftBereits[] = "Ordavix läuft bereits.";
/// The lock file earlier versions kept in the base folder through QLockFile; removed once the folder
/// is held, unless its owner still runs.
inline constexpr char AlteSperrdatei[] = ".ordavix.lock";

/// The folder that holds the running program, by the bytes of its name; "" when the system doesn't say.
[[nodiscard]] QByteArray Programmordner();

/// What the user is told when Qt gives no folder for the program (ordner: Programmordner()). Qt names
/// paths only as UTF-8 text: for a folder whose name is not, it answers "", which would have put every
/// data file into "/".
[[nodiscard]] QString MeldungOrdnerOhneNamen(const QByteArray& ordner);

/// A write past the file-size limit (ulimit -f) then fails like one on a full disk and is reported,
/// instead of the signal ending the program.
void Dateigrenze_als_Fehler();

/// The kernel's lock on the base folder (flock on a descriptor of the folder itself), held while the
/// object lives and dropped by the kernel however the program ends.
class Sperre {
public:
    explicit Sperre(int ordner = -1) : m_ordner(ordner) {}
    ~Sperre();
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    /// False when no lock could be taken at all (a file system without locks).
    [[nodiscard]] bool gehalten() const { return m_ordner >= 0; }

private:
    int m_ordner;
};

/// What the user is told when the base folder can't be locked at all (fehler: the errno).
[[nodiscard]] QString MeldungOhneSperre(const QString& basisordner, int fehler);

/// Locks the base folder. nullptr, after the message "Ordavix läuft bereits.", when another program
/// holds it or an earlier version's lock file has a live owner: the caller then ends without touching
/// anything. Once held, an earlier version's lock file and the writer's leftovers are removed. A
/// folder that can't be locked at all is told once and is no reason not to start: the answer is then a
/// Sperre that is not held.
[[nodiscard]] std::unique_ptr<Sperre> Basisordner_sperren(const QString& basisordner);

} // namespace Programmstart
