#include "util/privat.h"
#include "util/privat_log.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <array>
#include <cstring>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace privat {

namespace {
bool daIst(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo fi(path);
    return fi.isSymLink() || fi.exists();
}

// Calls want(line) for every line of text (its CR LF, LF or lone CR end removed) until want answers
// false; a final line end adds no line, an empty text has none.
template <typename Want> void jedeZeile(const QString& text, Want want) {
    const qsizetype n = text.size();
    // The next LF and the next CR, each looked for again only once passed (-1: there is none more).
    qsizetype lf = -2, cr = -2;
    qsizetype p = 0;
    while (p < n) {
        if (lf != -1 && lf < p) lf = text.indexOf(u'\n', p);
        if (cr != -1 && cr < p) cr = text.indexOf(u'\r', p);
        const qsizetype stop = lf < 0 ? (cr < 0 ? n : cr) : (cr < 0 ? lf : qMin(lf, cr));
        if (!want(text.mid(p, stop - p)) || stop == n) return;
        p = stop + (stop == cr && stop + 1 < n && text.at(stop + 1) == u'\n' ? 2 : 1);
    }
}

QString dateitext(const QString& path) {
    return BytesAlsText(DateiLesen(path).bytes);
}

// Length of the valid UTF-8 sequence that starts with the byte s[i] >= 0x80, 0 when none does: no
// overlong forms, no surrogates, nothing above U+10FFFF.
int folgenLaenge(const unsigned char* s, qsizetype i, qsizetype n) {
    const unsigned char c = s[i];
    int len;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    if (i + len > n || s[i + 1] < lo || s[i + 1] > hi) return 0;
    for (int k = 2; k < len; ++k)
        if ((s[i + k] & 0xC0) != 0x80) return 0;
    return len;
}

// Strict UTF-8 over s[von..bis); stark (when given) tells whether it holds a sequence that Windows-1252
// text practically never makes: two bytes led by C2 or C3 (the Latin-1 letters and signs) or three or
// four bytes. Every other pair, like DF 93 ("ß“" in Windows-1252), is valid UTF-8 only by accident.
bool istUtf8(const unsigned char* s, qsizetype von, qsizetype bis, bool* stark = nullptr) {
    bool gesehen = false;
    qsizetype i = von;
    while (i < bis) {
        // ASCII runs are the common case: eight bytes at a time.
        while (i + 8 <= bis) {
            quint64 w;
            std::memcpy(&w, s + i, 8);
            if (w & 0x8080808080808080ULL) break;
            i += 8;
        }
        if (i >= bis) break;
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const int len = folgenLaenge(s, i, bis);
        if (len == 0) return false;
        gesehen = gesehen || len > 2 || s[i] <= 0xC3;
        i += len;
    }
    if (stark) *stark = gesehen;
    return true;
}

const unsigned char* roh(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}

// How a file's bytes are read; decided once for the whole file.
enum class Kodierung { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Zeilenweise };

struct Befund {
    Kodierung kodierung;
    qsizetype marke; // bytes of the byte-order mark, skipped
};

quint32 einheit(const unsigned char* s, int breite, bool le) {
    quint32 v = 0;
    for (int k = 0; k < breite; ++k)
        v |= quint32(s[k]) << (8 * (le ? k : breite - 1 - k));
    return v;
}

// UTF-32 without a mark: every unit a Unicode scalar value other than zero, most of them below
// U+10000. UTF-16 read in fours makes values of a higher plane ("a\n" is 0x000A0061).
bool istUtf32OhneMarke(const unsigned char* s, qsizetype n, bool le) {
    if (n == 0 || n % 4 != 0) return false;
    qsizetype ersteEbene = 0;
    for (qsizetype k = 0; k < n; k += 4) {
        const quint32 v = einheit(s + k, 4, le);
        if (v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
        if (v < 0x10000) ++ersteEbene;
    }
    return ersteEbene * 2 > n / 4;
}

// UTF-16 without a mark: no unit zero, and at least half of them a Latin-1 character (a zero high
// byte beside a non-zero low one), as in German or English text. The run of NULs a crash may leave
// after UTF-8 text has zero units, so it is no UTF-16.
bool istUtf16OhneMarke(const unsigned char* s, qsizetype n, bool le) {
    const qsizetype einheiten = n / 2;
    if (einheiten == 0) return false;
    qsizetype latein = 0;
    for (qsizetype k = 0; k + 2 <= n; k += 2) {
        const unsigned char tief = s[k + (le ? 0 : 1)], hoch = s[k + (le ? 1 : 0)];
        if (tief == 0 && hoch == 0) return false;
        if (hoch == 0) ++latein;
    }
    return latein * 2 >= einheiten;
}

// Bytes with NULs and no mark, as Windows tools write UTF-16 and UTF-32, told by where their NULs
// stand. Text in Windows-1252 or UTF-8 has no NULs at all.
std::optional<Kodierung> nullmuster(const unsigned char* s, qsizetype n) {
    if (std::memchr(s, 0, size_t(n)) == nullptr) return std::nullopt;
    if (istUtf32OhneMarke(s, n, true)) return Kodierung::Utf32LE;
    if (istUtf32OhneMarke(s, n, false)) return Kodierung::Utf32BE;
    if (istUtf16OhneMarke(s, n, true)) return Kodierung::Utf16LE;
    if (istUtf16OhneMarke(s, n, false)) return Kodierung::Utf16BE;
    return std::nullopt;
}

Befund erkennen(const QByteArray& bytes) {
    const unsigned char* s = roh(bytes);
    const qsizetype n = bytes.size();
    // A mark decides; FF FE 00 00 starts UTF-32LE as well as UTF-16LE, the longer reading wins.
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4))) return {Kodierung::Utf32LE, 4};
    if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4))) return {Kodierung::Utf32BE, 4};
    if (bytes.startsWith("\xFF\xFE")) return {Kodierung::Utf16LE, 2};
    if (bytes.startsWith("\xFE\xFF")) return {Kodierung::Utf16BE, 2};
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {istUtf8(s, 3, n) ? Kodierung::Utf8 : Kodierung::Zeilenweise, 3};
    if (const auto breit = nullmuster(s, n)) return {*breit, 0};
    return {istUtf8(s, 0, n) ? Kodierung::Utf8 : Kodierung::Zeilenweise, 0};
}

// Windows-1252's 0x80..0x9F; the five undefined bytes pass through as C1 controls, like Qt's codec.
constexpr std::array<char16_t, 32> kCp1252Hoch = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar* alsAnsi(const unsigned char* s, qsizetype von, qsizetype bis, QChar* out) {
    for (qsizetype i = von; i < bis; ++i) {
        const unsigned char c = s[i];
        *out++ = (c >= 0x80 && c <= 0x9F) ? QChar(kCp1252Hoch[c - 0x80]) : QChar(c);
    }
    return out;
}

QChar* zeichen(char32_t cp, QChar* out) {
    if (QChar::requiresSurrogates(cp)) {
        *out++ = QChar(QChar::highSurrogate(cp));
        *out++ = QChar(QChar::lowSurrogate(cp));
    } else {
        *out++ = QChar(char16_t(cp));
    }
    return out;
}

// s[von..bis) is known to be valid UTF-8.
QChar* alsUtf8(const unsigned char* s, qsizetype von, qsizetype bis, QChar* out) {
    for (qsizetype i = von; i < bis;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            *out++ = QChar(c);
            ++i;
            continue;
        }
        const int len = folgenLaenge(s, i, bis);
        char32_t cp = c & (0x7F >> len);
        for (int k = 1; k < len; ++k)
            cp = cp << 6 | (s[i + k] & 0x3F);
        out = zeichen(cp, out);
        i += len;
    }
    return out;
}

// A file that is not UTF-8 as a whole, line by line: a line is UTF-8 only where it is valid UTF-8 and
// holds a sequence Windows-1252 practically never makes; every other line is Windows-1252 as a whole.
// So a line pasted from a UTF-8 file keeps its umlauts, and "Maß“" stays "Maß“".
QString zeilenweiseLesen(const unsigned char* s, qsizetype von, qsizetype n) {
    // No byte gives more than one UTF-16 unit.
    QString text(n - von, Qt::Uninitialized);
    QChar* const anfang = text.data();
    QChar* out = anfang;
    qsizetype i = von;
    while (i < n) {
        qsizetype ende = i;
        while (ende < n && s[ende] != '\n' && s[ende] != '\r')
            ++ende;
        bool stark = false;
        out = istUtf8(s, i, ende, &stark) && stark ? alsUtf8(s, i, ende, out) : alsAnsi(s, i, ende, out);
        if (ende < n) *out++ = QChar(s[ende]);
        i = ende + 1;
    }
    text.truncate(out - anfang);
    return text;
}

// UTF-16 or UTF-32 after the mark: a lone surrogate, a value beyond Unicode or a cut-off last unit
// becomes one U+FFFD each; a NUL character is dropped, since no text of ours holds one.
QString breitLesen(const unsigned char* s, qsizetype von, qsizetype n, int breite, bool le) {
    // A unit of either width gives at most one UTF-16 unit per two bytes (an emoji in UTF-32: two per four).
    QString text((n - von) / 2 + 1, Qt::Uninitialized);
    QChar* const anfang = text.data();
    QChar* out = anfang;
    qsizetype k = von;
    for (; k + breite <= n; k += breite) {
        const quint32 v = einheit(s + k, breite, le);
        if (v == 0) continue;
        if (breite == 4) {
            out = zeichen(v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF) ? char32_t(QChar::ReplacementCharacter)
                                                                       : v,
                          out);
        } else if (QChar::isHighSurrogate(v) && k + 4 <= n &&
                   QChar::isLowSurrogate(einheit(s + k + 2, 2, le))) {
            *out++ = QChar(char16_t(v));
            *out++ = QChar(char16_t(einheit(s + k + 2, 2, le)));
            k += 2;
        } else {
            *out++ = QChar::isSurrogate(v) ? QChar(QChar::ReplacementCharacter) : QChar(char16_t(v));
        }
    }
    if (k < n) *out++ = QChar(QChar::ReplacementCharacter);
    text.truncate(out - anfang);
    return text;
}
} // namespace

namespace {
QString zuGross() {
    return Systemgrund(EFBIG) + QStringLiteral(" (über %1 MiB)").arg(kGroessteDatei / (1024 * 1024));
}

Dateiinhalt lesen(const QString& path, bool protokollieren) {
    Dateiinhalt inhalt;
    if (!daIst(path)) return inhalt;
    const QByteArray name = QFile::encodeName(path);
    const auto unlesbar = [&](const QString& warum) {
        if (protokollieren) qCWarning(lcPrivat) << "cannot read" << path << warum;
        inhalt.status = Lesbarkeit::Unlesbar;
        inhalt.grund = warum;
        return inhalt;
    };
    // The kind first: a FIFO would hold the program up until a writer comes, a device like /dev/zero
    // never ends, a folder holds no text. Only a regular file is read.
    struct stat art {};
    if (::stat(name.constData(), &art) != 0) {
        // A link that leads nowhere holds no file yet: it is missing, not unreadable.
        if (errno == ENOENT) return inhalt;
        return unlesbar(Systemgrund(errno));
    }
    if (!S_ISREG(art.st_mode)) return unlesbar(GrundKeineDatei(S_ISDIR(art.st_mode)));
    // A file beyond any note or data file would only take the memory and end the program at every start.
    if (art.st_size > kGroessteDatei) return unlesbar(zuGross());
    // Without blocking all the same, should a FIFO have taken the file's place since.
    const Fd fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return unlesbar(Systemgrund(errno));
    QByteArray bytes;
    if (::fstat(fd.get(), &art) != 0) return unlesbar(Systemgrund(errno));
    if (!S_ISREG(art.st_mode)) return unlesbar(GrundKeineDatei(S_ISDIR(art.st_mode)));
    if (art.st_size > kGroessteDatei) return unlesbar(zuGross());
    bytes.reserve(qsizetype(art.st_size));
    // EFBIG: it grew while it was read.
    if (!AllesLesen(fd.get(), bytes)) return unlesbar(errno == EFBIG ? zuGross() : Systemgrund(errno));
    inhalt.status = Lesbarkeit::Gelesen;
    inhalt.bytes = std::move(bytes);
    return inhalt;
}
} // namespace

Dateiinhalt DateiLesen(const QString& path) {
    return lesen(path, true);
}

QString MeldungUnlesbar(const QString& path, const QString& grund) {
    return MitGrund(
        QStringLiteral("Die Datei \"") + path +
            QStringLiteral(
                "\" konnte nicht gelesen werden. Sie wird bis zum nächsten Start nicht verändert."),
        grund);
}

QString GrundKeineDatei(bool ordner) {
    return ordner ? Systemgrund(EISDIR) : QStringLiteral("keine gewöhnliche Datei");
}

QString Systemgrund(int fehlernummer) {
    return QString::fromLocal8Bit(std::strerror(fehlernummer));
}

QString MitGrund(const QString& meldung, const QString& grund) {
    return grund.isEmpty() ? meldung : meldung + QStringLiteral("\nGrund: ") + grund;
}

QString MeldungUmwandlung(const QString& path, const QString& grund) {
    return MitGrund(
        QStringLiteral("Die Datei \"") + path +
            QStringLiteral("\" konnte nicht in UTF-8 umgewandelt werden. Sie bleibt unverändert."),
        grund);
}

QString BytesAlsText(const QByteArray& bytes) {
    const Befund befund = erkennen(bytes);
    const unsigned char* s = roh(bytes);
    const qsizetype n = bytes.size();
    switch (befund.kodierung) {
    case Kodierung::Utf8: {
        QString text(n - befund.marke, Qt::Uninitialized);
        text.truncate(alsUtf8(s, befund.marke, n, text.data()) - text.constData());
        return text;
    }
    case Kodierung::Utf16LE:
        return breitLesen(s, befund.marke, n, 2, true);
    case Kodierung::Utf16BE:
        return breitLesen(s, befund.marke, n, 2, false);
    case Kodierung::Utf32LE:
        return breitLesen(s, befund.marke, n, 4, true);
    case Kodierung::Utf32BE:
        return breitLesen(s, befund.marke, n, 4, false);
    case Kodierung::Zeilenweise:
        break;
    }
    return zeilenweiseLesen(s, befund.marke, n);
}

QStringList Zeilen(const QString& text) {
    QStringList out;
    jedeZeile(text, [&out](QString line) {
        out.append(std::move(line));
        return true;
    });
    return out;
}

QString Datei2String(const QString& path) {
    return dateitext(path);
}

Lesung Datei2StringArray(const QString& path, QStringList& lines) {
    lines.clear();
    Dateiinhalt inhalt = DateiLesen(path);
    if (inhalt.status == Lesbarkeit::Gelesen) lines = Zeilen(BytesAlsText(inhalt.bytes));
    return inhalt;
}

qint64 Datzeil(const QString& path) {
    if (vdTest(path) != QLatin1String("d")) return 0;
    qint64 n = 0;
    jedeZeile(dateitext(path), [&n](const QString& line) {
        if (line.isEmpty()) return false;
        ++n;
        return true;
    });
    return n;
}

QString LeseZeile(const QString& path, qint64 n) {
    if (vdTest(path) != QLatin1String("d") || n < 1) return QString();
    QString found;
    qint64 k = 0;
    jedeZeile(dateitext(path), [&](const QString& line) {
        if (++k < n) return true;
        found = line;
        return false;
    });
    return found;
}

Dateischritt String2Datei(const QString& path, const QString& text, bool asLine) {
    QByteArray bytes = text.toUtf8();
    if (asLine) bytes.append('\n');
    return Bytes2Datei(path, bytes);
}

bool String2DateiAdd(const QString& path, const QString& text) {
    if (path.trimmed().isEmpty()) return false;
    QFile f(path);
    // Unbuffered, so that a short write (disk full) is seen and the half line taken back.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        qCWarning(lcPrivat) << "cannot append to" << path << f.errorString();
        return false;
    }
    const qint64 before = f.size();
    const QByteArray bytes = text.toUtf8() + '\n';
    if (f.write(bytes) != bytes.size()) {
        qCWarning(lcPrivat) << "append failed" << path << f.errorString();
        (void)f.resize(before);
        return false;
    }
    return true;
}

Dateischritt StringArray2Datei(const QString& path, qint64 first, const QStringList& lines,
                               Direktschreiben direkt) {
    QByteArray bytes;
    for (qint64 i = qMax<qint64>(first, 0); i < lines.size(); ++i) {
        bytes += lines.at(qsizetype(i)).toUtf8();
        bytes += '\n';
    }
    return Bytes2Datei(path, bytes, direkt);
}

QByteArray BinDatei2String(const QString& path) {
    return DateiLesen(path).bytes;
}

QString TestBytesEncoding(const QByteArray& bytes) {
    switch (erkennen(bytes).kodierung) {
    case Kodierung::Utf8:
        return QStringLiteral("utf8");
    case Kodierung::Utf16LE:
    case Kodierung::Utf16BE:
        return QStringLiteral("utf16");
    case Kodierung::Utf32LE:
    case Kodierung::Utf32BE:
        return QStringLiteral("utf32");
    // Every byte has a Windows-1252 reading, so the remaining codes "ascii" and "?" never come up.
    case Kodierung::Zeilenweise:
        break;
    }
    return QStringLiteral("ansi");
}

QString TestDateiEncoding(const QString& path) {
    const Dateiinhalt inhalt = DateiLesen(path);
    if (inhalt.status != Lesbarkeit::Gelesen) return QString();
    return TestBytesEncoding(inhalt.bytes);
}

Dateischritt DateiANSI2UTF8(const QString& path) {
    // Missing or unreadable: nothing to repair here; the reader reports an unreadable file, once.
    const Dateiinhalt inhalt = lesen(path, false);
    if (inhalt.status != Lesbarkeit::Gelesen || erkennen(inhalt.bytes).kodierung == Kodierung::Utf8)
        return {};
    // The repair is nothing the user asked for and every reader decodes by content: where it can't
    // be atomic (a folder that refuses new files), the file stays as it is.
    const QString ordner = QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath();
    if (::access(QFile::encodeName(ordner).constData(), W_OK | X_OK) != 0) {
        qCInfo(lcPrivat) << "not converting" << path << "to UTF-8:" << ordner << Systemgrund(errno);
        return {};
    }
    return Bytes2Datei(path, BytesAlsText(inhalt.bytes).toUtf8());
}

QString Ansi2String(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    alsAnsi(roh(bytes), 0, bytes.size(), text.data());
    return text;
}

QByteArray String2Ansi(const QString& text, bool* ok) {
    QStringEncoder encoder("windows-1252");
    if (encoder.isValid()) {
        QByteArray b = encoder(text);
        if (ok) *ok = !encoder.hasError();
        return b;
    }
    bool alles = true;
    QByteArray b;
    b.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char out = 0x1A;
        bool gefunden = false;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out = char(u);
            gefunden = true;
        } else {
            for (int k = 0; k < 32; ++k)
                if (kCp1252Hoch[size_t(k)] == u) {
                    out = char(0x80 + k);
                    gefunden = true;
                    break;
                }
        }
        alles = alles && gefunden;
        b.append(out);
    }
    if (ok) *ok = alles;
    return b;
}

} // namespace privat
