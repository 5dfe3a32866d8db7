#pragma once
// What the program settles before its window exists: how it meets a file-size limit, and that it is
// the only program working on its base folder.

#include <QLockFile>
#include <QString>

#include <memory>

namespace Programmstart {

inline constexpr char MeldungLaeuftBereits[] = "Ordavix läuft bereits.";
/// The lock file's name in the base folder.
inline constexpr char Sperrdatei[] = ".ordavix.lock";

/// A write past the file-size limit (ulimit -f) then fails like one on a full disk and is reported,
/// instead of the signal ending the program.
void Dateigrenze_als_Fehler();

/// The lock on the base folder, held as long as the answer lives. A lock left by a program that is
/// gone is taken over. nullptr, after the message "Ordavix läuft bereits.", when another program holds
/// it: the caller then ends without touching anything. A folder where no lock can be made at all
/// (read-only) is no reason not to start: the answer is then an unlocked QLockFile.
[[nodiscard]] std::unique_ptr<QLockFile> Basisordner_sperren(const QString& basisordner);

} // namespace Programmstart
