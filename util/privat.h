#pragma once
// The utility module: base folder, files and folders, text files and their encoding, dates and times,
// system commands, the name rule and small text helpers. Free functions without state of their own.
// Nothing here includes QtWidgets; messages go through seams::message, commands through seams::shell().

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct stat;

namespace privat {

/// What a file step came to: done, or not done and why. One form for every step that can fail.
struct [[nodiscard]] Dateischritt {
    bool ok = true;
    QString grund; // why not, in the system's words; "" when done
    explicit operator bool() const { return ok; }
};

// ---- Paths, folders and file operations

/// The folder that holds the program (tests: the temporary base), never with a trailing "/"; "" only
/// for a program in "/" itself (the start refuses a folder Qt can't name, which it also answers "").
[[nodiscard]] QString Pfad();
/// Run as root (started with sudo in a user's folder), gives what the program has just made at path (open
/// as fd, when given) the base folder's owner and group, as existing files keep theirs; only where the
/// folder it was made in is that owner's already (never in a folder of root's a link leads to). A link
/// at path is changed itself, never followed. Otherwise nothing.
void BesitzerWieBasisordner(const QString& path, int fd = -1);
/// Path kind: "n" blank or nothing there, "d" an existing non-folder (a symlink itself counts), "v" a folder.
[[nodiscard]] QString vdTest(const QString& path);
/// True when something that is not a folder exists at path (a symlink itself counts).
[[nodiscard]] bool Dateitest(const QString& path);
/// Number of direct children that are not folders; -1 when path is not a folder.
[[nodiscard]] qint64 FileCount(const QString& path);
/// Number of direct children that are folders (links to folders included); -1 when path is not a folder.
[[nodiscard]] qint64 DirCount(const QString& path);
/// Empties list, then appends the names of the direct children that are not folders (unsorted).
void Files2Array(const QString& path, QStringList& list);
/// Empties list, then appends the names of the direct children that are folders (unsorted).
void Dir2Array(const QString& path, QStringList& list);
/// Creates one folder level; true when it was created.
bool MkDir(const QString& path);
/// Deletes the file (a symlink itself, never its target) or empty folder at path; true on success.
bool DateiLoeschen(const QString& path);
/// Removes the file at path (a link itself, never its target); a file that is gone already counts as
/// removed. Not done, with the system's reason in the user's language, when the system refuses.
Dateischritt DateiEntfernen(const QString& path);
/// Renames the item at path to newName within its folder; never overwrites; true on success.
bool DateiUmbenennen(const QString& path, const QString& newName);
/// Moves srcFile to the full path dstPath; shows a message for a missing source or target folder.
bool DateiVerschieben(const QString& srcFile, const QString& dstPath);
/// Moves every non-folder child of srcFolder into dstFolder; shows a message for a missing folder.
void DateienInVerzeichnisVerschieben(const QString& srcFolder, const QString& dstFolder);
/// Renames the folder at oldPath to newPath, never over anything there (a link there is never followed).
/// Not done, with the system's reason, when the system refuses or a path is no plain absolute one.
Dateischritt VerzeichnisUmbenennen(const QString& oldPath, const QString& newPath);
/// rename(2) that never replaces anything at nach (nor follows a link there): 0, or the system's errno.
[[nodiscard]] int UmbenennenOhneErsetzen(const QByteArray& von, const QByteArray& nach);
/// Shows "rm -r \"path\"", then runs `rm -r path` (argument list) and pumps events until it ends.
/// Answers what rm said (its error output included); whether the folder has gone is the caller's test.
QString sVerzeichnisLoeschen(const QString& path);

// ---- Text files and encoding repair

/// What a read found: nothing at the path (a link leading nowhere included), the whole file, or a file
/// that is there but could not be read (no permission, a folder, an I/O error, too big).
enum class Lesbarkeit { Fehlt, Gelesen, Unlesbar };

/// The largest file read: far beyond any note or data file, far below what memory holds.
inline constexpr qint64 kGroessteDatei = 256LL * 1024 * 1024;

struct Lesung {
    Lesbarkeit status = Lesbarkeit::Fehlt;
    QString grund; // why an Unlesbar file could not be read, in the system's words
};

struct Dateiinhalt : Lesung {
    QByteArray bytes; // empty unless status is Gelesen
};

/// The file's bytes and whether they could be read; bytes whose encoding can't be told
/// (KodierungUnklar) are unreadable.
[[nodiscard]] Dateiinhalt DateiLesen(const QString& path);
/// The message for a file that is there but could not be read; it names the path and the reason.
[[nodiscard]] QString MeldungUnlesbar(const QString& path, const QString& grund);
/// The message for a file the start-up repair could not rewrite as UTF-8; it names the path and the
/// system's reason.
[[nodiscard]] QString MeldungUmwandlung(const QString& path, const QString& grund);
/// The system's own words for an error number (a read-only file system, no space left, ...).
[[nodiscard]] QString Systemgrund(int fehlernummer);
/// The reason for something that is no regular file where one is read or written (a FIFO, a device).
[[nodiscard]] QString GrundKeineDatei(bool ordner);
/// meldung followed by a line naming grund, the system's reason; meldung alone when grund is "".
[[nodiscard]] QString MitGrund(const QString& meldung, const QString& grund);
/// Bytes as the text they are, the one decoder of notes and data files: a byte-order mark decides
/// (after a UTF-8 mark every valid UTF-8 sequence is its character, every other byte its Windows-1252
/// character); without one, NULs in the pattern of UTF-16 or UTF-32 across the whole file mean that
/// encoding, whatever the script (a broken unit becomes U+FFFD); bytes that are valid UTF-8 as a
/// whole are UTF-8 unless every multi-byte sequence in them is a two-byte one led by C9, D6, DC or DF;
/// otherwise byte by byte: every valid UTF-8 sequence but a two-byte one led by C9, D6, DC or DF is
/// its character, every other byte its Windows-1252 character. NUL characters are dropped, whatever
/// the encoding; a leading mark too.
[[nodiscard]] QString BytesAlsText(const QByteArray& bytes);
/// True where BytesAlsText can't tell: bytes without a mark that read as UTF-16 (either order) as well
/// as 8-bit text with a NUL, neither with the evidence the decoder needs; in practice one line whose
/// only NUL is in its line end's unit ("東京\n" as UTF-16LE, "Hallo Welt\n\0"). DateiLesen reads
/// such a file as unreadable.
[[nodiscard]] bool KodierungUnklar(const QByteArray& bytes);
/// Text as every save writes it: UTF-8 without NULs, with the UTF-8 mark before it exactly where
/// BytesAlsText would read the bytes without one as something else ("Həsən" alone).
[[nodiscard]] QByteArray TextAlsBytes(QString text);
/// The lines of text: CR LF, LF and a lone CR each end one; a final line end adds none.
[[nodiscard]] QStringList Zeilen(const QString& text);

/// What Bytes2Datei may do where a replacement can't be made (a read-only folder holding a writable
/// file) or could not keep what the file is (ErsatzHindernis, or a group or ACL that can't be set):
/// give up with the reason, write the file in place, which is no longer atomic, or leave the file as
/// it is and answer done (the start-up repair, which nobody asked for).
enum class Direktschreiben { Nie, WennOrdnerGesperrt, SonstLassen };

/// The whole file as text (decoded by what it is); "" when nothing is at path or it can't be read.
[[nodiscard]] QString Datei2String(const QString& path);
/// Empties lines, then appends every line (CR LF, LF or lone CR ends), decoded by what the file is.
/// Answers whether the file was missing, read, or there but unreadable (lines then stay empty).
Lesung Datei2StringArray(const QString& path, QStringList& lines);
/// Number of lines before the first empty line; 0 when path is not a file.
[[nodiscard]] qint64 Datzeil(const QString& path);
/// Line n counted from 1; "" for n < 1, past the end, or when path is not a file.
[[nodiscard]] QString LeseZeile(const QString& path, qint64 n);
/// Replaces the file atomically with text (plus LF when asLine); false when nothing was written.
Dateischritt String2Datei(const QString& path, const QString& text, bool asLine);
/// Appends text plus LF, creating the file when missing; where that would change how the lines before
/// read, writes the whole file anew through TextAlsBytes. False when the write failed.
[[nodiscard]] bool String2DateiAdd(const QString& path, const QString& text);
/// Replaces the file atomically with lines[first..] each followed by LF; not done when nothing was
/// written. direkt as for Bytes2Datei.
Dateischritt StringArray2Datei(const QString& path, qint64 first, const QStringList& lines,
                               Direktschreiben direkt = Direktschreiben::Nie);

/// Replaces the file atomically with bytes: written whole to a short-named file beside it (its user's
/// alone until then), given the file's owner, group, mode and access control list, synced, renamed
/// over it, then the folder synced, so an entry name up to the file system's limit can be saved and a
/// reported save survives a power cut. A symlink is written through. Where the replacement could not
/// keep all of the file's owner, group, mode, ACL and links, it is written in place when direkt allows
/// that, else not done with the reason. Not done, with the system's reason, when the bytes could not
/// be written (old file untouched, nothing left behind), or when the file exists and is not writable
/// or is no regular file (nothing written). Once renamed, the file is saved: a folder that can't be
/// opened or synced afterwards is only logged.
Dateischritt Bytes2Datei(const QString& path, const QByteArray& bytes,
                         Direktschreiben direkt = Direktschreiben::Nie);
/// Writes bytes to a file made fresh at path, its user's alone (0600): a link standing there is removed,
/// never followed; anything else there is left alone. Not done, with the system's reason, when the file
/// could not be made or written (a file made here is removed again).
Dateischritt NeueDateiSchreiben(const QString& path, const QByteArray& bytes);
/// A file descriptor that closes itself; -1 holds none. A write's late failure (a full disk over NFS)
/// may show only in close(), so a file written through it is closed with schliessen() and its answer.
class Fd {
public:
    explicit Fd(int fd = -1) noexcept : m_fd(fd) {}
    ~Fd();
    Fd(Fd&& anderer) noexcept : m_fd(anderer.m_fd) { anderer.m_fd = -1; }
    Fd& operator=(Fd&& anderer) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    [[nodiscard]] int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    /// Closes now; false with errno set when close failed.
    [[nodiscard]] bool schliessen();

private:
    int m_fd;
};

/// Reads fd from where it stands to its end into bytes (appended); false with errno set on a read
/// error, EFBIG when it holds more than grenze bytes.
[[nodiscard]] bool AllesLesen(int fd, QByteArray& bytes, qint64 grenze = kGroessteDatei);
/// Writes n bytes to fd at offset ab, whole; false (errno set, ENOSPC for a short write) when not.
[[nodiscard]] bool AllesSchreiben(int fd, const char* daten, qsizetype n, qint64 ab = 0);
/// fsync of fd; a file system that cannot sync counts as synced. False with errno set.
[[nodiscard]] bool AufPlatte(int fd);
/// fsync of the folder, so that a name made or renamed in it survives a power cut. False with errno set
/// when the folder can't be opened or synced.
[[nodiscard]] bool OrdnerAufPlatte(const QByteArray& ordner);
/// What the atomic writer's file is to be like besides its bytes: like wie (its group, mode and access
/// control list, read from wieFd or else from the file at the name, and, as root, its owner; with
/// zeitBehalten its times too), or, without one, a new file (the usual mode from the umask, as root
/// the base folder's owner). Unless ersetzen, nothing at the name is ever replaced.
struct Ersatzart {
    const struct stat* wie = nullptr;
    bool zeitBehalten = false;
    bool ersetzen = true;
    int wieFd = -1;
};
/// What the atomic writer came to. fehler: 0 when the file is in place under its name, else the
/// system's errno for the step that failed (nothing left behind, whatever was at the name untouched);
/// angelegt false when the folder refused even the temporary file; unbehalten when the owner, group,
/// ACL or mode of wie could not be given to it. ordnerFehler: in place, but the folder could not be opened or
/// synced afterwards (errno; logged).
struct [[nodiscard]] Einsetzung {
    int fehler = 0;
    bool angelegt = true;
    int ordnerFehler = 0;
    bool unbehalten = false;
};
/// Why a replacement of the file alt describes could not stay what the file is: another user's file
/// (its owner would change), a group this user may not give a file, more than one hard link (the other
/// names would keep the old bytes). "" when nothing stands in the way.
[[nodiscard]] QString ErsatzHindernis(const struct stat& alt);
/// The one atomic write of every save: bytes go whole to a short-named temporary file beside datei
/// (a hidden name the start-up sweep knows), its user's alone and kernel-locked while it fills and,
/// as art says, already of the owner and group it keeps; then it gets its ACL, mode (and times), is
/// synced, renamed to datei and the folder synced; only then is the file closed, so no other program's
/// sweep takes a save on its way for a leftover.
Einsetzung AtomarSchreiben(const QByteArray& datei, const QByteArray& bytes, const Ersatzart& art);
/// The file a save of path writes: a link followed to its end; path itself when it is no link.
[[nodiscard]] QString Schreibziel(const QString& path);
/// True for the name of Bytes2Datei's temporary file, which a killed program may leave behind.
[[nodiscard]] bool IstSchreibrest(const QString& name);
/// The file's raw bytes; empty when nothing is at path or it is unreadable.
[[nodiscard]] QByteArray BinDatei2String(const QString& path);
/// Encoding code of the file: "utf8", "utf16", "utf32", "ansi", "ascii", "?" or "" when nothing is there.
[[nodiscard]] QString TestDateiEncoding(const QString& path);
/// The start-up repair: rewrites a file that is not valid UTF-8 as a whole as BytesAlsText reads it,
/// through TextAlsBytes (atomically, line ends kept, never creating a file). Skipped, silently, where
/// the reading is a guess (it had to drop NULs, took a valid UTF-8 pair for Windows-1252, or found
/// UTF-16 in one line end only), where its folder refuses new files, or where the file is not
/// writable. Not done only when that rewrite failed.
Dateischritt DateiANSI2UTF8(const QString& path);
/// Encoding code of bytes as BytesAlsText reads them: "utf8", "utf16", "utf32", else "ansi".
[[nodiscard]] QString TestBytesEncoding(const QByteArray& bytes);
/// Windows-1252 bytes as text.
[[nodiscard]] QString Ansi2String(const QByteArray& bytes);
/// Text as Windows-1252 bytes; *ok (when given) is false when a character had no Windows-1252 byte.
[[nodiscard]] QByteArray String2Ansi(const QString& text, bool* ok = nullptr);

// ---- Dates, times and calendar week (from seams::now())

/// Today as "dd.MM.yyyy".
[[nodiscard]] QString aDatum2();
/// Tomorrow as "dd.MM.yyyy".
[[nodiscard]] QString Morgen2();
/// s becomes its three "."-fields in reverse order ("24.12.2026" <-> "2026.12.24").
void SwapDatum(QString& s);
/// "v" past, "h" today, "z" future, comparing year-first texts.
[[nodiscard]] QString DateDiff(const QString& date);
/// "v" past, "j" the present minute, "z" future, comparing "HH:mm" texts.
[[nodiscard]] QString TimeDiff(const QString& time);
/// ISO 8601 week of day.month.year.
[[nodiscard]] qint64 Kalenderwoche(qint64 day, qint64 month, qint64 year);

// ---- System commands (through seams::shell(), as argument lists)

/// Runs `shutdown -h 0`.
void Shutdown();
/// Runs `shutdown -r 0`.
void Reboot();
/// Runs `lpr path` and returns when lpr has ended.
void DruckeDatei(const QString& path);
/// False only when `ping` says "nicht bekannt"; waits at most 3 seconds, then answers true.
[[nodiscard]] bool IsConnected();

// ---- Name rule and text utilities

/// True when name is not empty and holds none of " / ? * . < > | &.
[[nodiscard]] bool DateiValid(const QString& name);
/// s trimmed, every run of blanks inside reduced to one blank.
[[nodiscard]] QString ClearSpaces(const QString& s);
/// The rest of s from character position n (counted from 1).
[[nodiscard]] QString RestStr(const QString& s, qint64 n);
/// s on one line: each line break (CR LF, CR or LF) becomes one blank, each NUL is dropped.
[[nodiscard]] QString Einzeilig(QString s);

} // namespace privat
