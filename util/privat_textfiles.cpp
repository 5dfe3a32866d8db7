#include "util/privat.h"
#include "util/privat_log.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstring>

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

const unsigned char* roh(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}

// Strict UTF-8.
bool istUtf8(const QByteArray& b) {
    const unsigned char* s = roh(b);
    const qsizetype n = b.size();
    qsizetype i = 0;
    while (i < n) {
        // ASCII runs are the common case: eight bytes at a time.
        while (i + 8 <= n) {
            quint64 w;
            std::memcpy(&w, s + i, 8);
            if (w & 0x8080808080808080ULL) break;
            i += 8;
        }
        if (i >= n) break;
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const int len = folgenLaenge(s, i, n);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// UTF-16 only with a byte-order mark and well-paired surrogates.
bool istUtf16(const QByteArray& b) {
    if (b.size() < 2 || b.size() % 2 != 0) return false;
    const auto* s = reinterpret_cast<const unsigned char*>(b.constData());
    bool le;
    if (s[0] == 0xFF && s[1] == 0xFE)
        le = true;
    else if (s[0] == 0xFE && s[1] == 0xFF)
        le = false;
    else
        return false;
    const qsizetype n = b.size() / 2;
    auto unit = [&](qsizetype k) -> unsigned {
        return le ? unsigned(s[2 * k]) | unsigned(s[2 * k + 1]) << 8 : unsigned(s[2 * k]) << 8 | s[2 * k + 1];
    };
    for (qsizetype k = 1; k < n; ++k) {
        const unsigned u = unit(k);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (k + 1 >= n) return false;
            const unsigned v = unit(k + 1);
            if (v < 0xDC00 || v > 0xDFFF) return false;
            ++k;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

// UTF-32 only with a byte-order mark and every value a Unicode scalar value.
bool istUtf32(const QByteArray& b) {
    if (b.size() < 4 || b.size() % 4 != 0) return false;
    const auto* s = reinterpret_cast<const unsigned char*>(b.constData());
    bool le;
    if (s[0] == 0xFF && s[1] == 0xFE && s[2] == 0 && s[3] == 0)
        le = true;
    else if (s[0] == 0 && s[1] == 0 && s[2] == 0xFE && s[3] == 0xFF)
        le = false;
    else
        return false;
    for (qsizetype k = 4; k < b.size(); k += 4) {
        const quint32 v =
            le ? quint32(s[k]) | quint32(s[k + 1]) << 8 | quint32(s[k + 2]) << 16 | quint32(s[k + 3]) << 24
               : quint32(s[k]) << 24 | quint32(s[k + 1]) << 16 | quint32(s[k + 2]) << 8 | quint32(s[k + 3]);
        if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
    }
    return true;
}

// Windows-1252's 0x80..0x9F; the five undefined bytes pass through as C1 controls, like Qt's codec.
constexpr std::array<char16_t, 32> kCp1252Hoch = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Mostly UTF-8 with a few bytes from elsewhere (a line pasted from a Windows-1252 file): each valid
// sequence as UTF-8, each stray byte as its Windows-1252 character, so no umlaut on either side turns
// into mojibake. Bytes without a single valid multi-byte sequence read as plain Windows-1252.
QString gemischtLesen(const QByteArray& bytes) {
    const unsigned char* s = roh(bytes);
    const qsizetype n = bytes.size();
    // Only the file's own leading byte-order mark is dropped; one after a stray byte is text.
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // No byte gives more than one UTF-16 unit. Decoded here byte by byte, since a Windows-1252 file
    // has a stray byte in nearly every line.
    QString text(n, Qt::Uninitialized);
    QChar* const anfang = text.data();
    QChar* out = anfang;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            *out++ = QChar(c);
            ++i;
            continue;
        }
        const int len = folgenLaenge(s, i, n);
        if (len == 0) {
            *out++ = c <= 0x9F ? QChar(kCp1252Hoch[c - 0x80]) : QChar(c);
            ++i;
            continue;
        }
        char32_t cp = c & (0x7F >> len);
        for (int k = 1; k < len; ++k)
            cp = cp << 6 | (s[i + k] & 0x3F);
        if (QChar::requiresSurrogates(cp)) {
            *out++ = QChar(QChar::highSurrogate(cp));
            *out++ = QChar(QChar::lowSurrogate(cp));
        } else {
            *out++ = QChar(char16_t(cp));
        }
        i += len;
    }
    text.truncate(out - anfang);
    return text;
}
} // namespace

Dateiinhalt DateiLesen(const QString& path) {
    Dateiinhalt inhalt;
    if (!daIst(path)) return inhalt;
    const QByteArray name = QFile::encodeName(path);
    const auto unlesbar = [&](const QString& warum) {
        qCWarning(lcPrivat) << "cannot read" << path << warum;
        inhalt.status = Lesbarkeit::Unlesbar;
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
    if (!S_ISREG(art.st_mode)) return unlesbar(QStringLiteral("not a regular file"));
    // Without blocking all the same, should a FIFO have taken the file's place since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return unlesbar(Systemgrund(errno));
    QByteArray bytes;
    bool gut = ::fstat(fd, &art) == 0 && S_ISREG(art.st_mode);
    if (gut) bytes.reserve(qsizetype(art.st_size));
    char puffer[65536];
    while (gut) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            gut = false;
            break;
        }
        bytes.append(puffer, qsizetype(n));
    }
    const int fehler = errno;
    ::close(fd);
    if (!gut) return unlesbar(Systemgrund(fehler));
    inhalt.status = Lesbarkeit::Gelesen;
    inhalt.bytes = std::move(bytes);
    return inhalt;
}

QString MeldungUnlesbar(const QString& path) {
    return QStringLiteral("Die Datei \"") + path +
           QStringLiteral("\" konnte nicht gelesen werden. Sie wird bis zum nächsten Start nicht verändert.");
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
    const QString code = TestBytesEncoding(bytes);
    if (code == QLatin1String("ansi")) return gemischtLesen(bytes);
    QStringConverter::Encoding kodierung = QStringConverter::Utf8;
    // FF FE starts both little-endian marks; the test has already told UTF-32 from UTF-16.
    const bool le = bytes.startsWith("\xFF\xFE");
    if (code == QLatin1String("utf16"))
        kodierung = le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
    else if (code == QLatin1String("utf32"))
        kodierung = le ? QStringConverter::Utf32LE : QStringConverter::Utf32BE;
    QStringDecoder decoder(kodierung); // by default it drops a leading byte-order mark
    return decoder(bytes);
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

Lesbarkeit Datei2StringArray(const QString& path, QStringList& lines) {
    lines.clear();
    Dateiinhalt inhalt = DateiLesen(path);
    if (inhalt.status == Lesbarkeit::Gelesen) lines = Zeilen(BytesAlsText(inhalt.bytes));
    return inhalt.status;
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

bool String2Datei(const QString& path, const QString& text, bool asLine) {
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

bool StringArray2Datei(const QString& path, qint64 first, const QStringList& lines, Direktschreiben direkt,
                       QString* grund) {
    QByteArray bytes;
    for (qint64 i = qMax<qint64>(first, 0); i < lines.size(); ++i) {
        bytes += lines.at(qsizetype(i)).toUtf8();
        bytes += '\n';
    }
    return Bytes2Datei(path, bytes, direkt, grund);
}

QByteArray BinDatei2String(const QString& path) {
    return DateiLesen(path).bytes;
}

QString TestBytesEncoding(const QByteArray& bytes) {
    if (istUtf8(bytes)) return QStringLiteral("utf8");
    // A UTF-32LE mark also starts like a UTF-16LE one; the longer reading wins.
    if (istUtf32(bytes)) return QStringLiteral("utf32");
    if (istUtf16(bytes)) return QStringLiteral("utf16");
    // Every byte has a Windows-1252 reading, so the remaining codes "ascii" and "?" never come up.
    return QStringLiteral("ansi");
}

QString TestDateiEncoding(const QString& path) {
    const Dateiinhalt inhalt = DateiLesen(path);
    if (inhalt.status != Lesbarkeit::Gelesen) return QString();
    return TestBytesEncoding(inhalt.bytes);
}

bool DateiANSI2UTF8(const QString& path, QString* grund) {
    const Dateiinhalt inhalt = DateiLesen(path);
    // Missing or unreadable: nothing to repair here; the reader reports an unreadable file.
    if (inhalt.status != Lesbarkeit::Gelesen || istUtf8(inhalt.bytes)) return true;
    // Where the file's own saves may write in place (its folder read-only), its repair may too.
    if (!Bytes2Datei(path, BytesAlsText(inhalt.bytes).toUtf8(), Direktschreiben::WennOrdnerGesperrt, grund)) {
        qCWarning(lcPrivat) << "could not convert" << path << "to UTF-8";
        return false;
    }
    return true;
}

QString Ansi2String(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    if (decoder.isValid()) {
        QString s = decoder(bytes);
        if (!decoder.hasError()) return s;
    }
    // Without a system codec: the table above, Latin-1 for everything else.
    QString s(bytes.size(), Qt::Uninitialized);
    QChar* out = s.data();
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        *out++ = (c >= 0x80 && c <= 0x9F) ? QChar(kCp1252Hoch[c - 0x80]) : QChar(c);
    }
    return s;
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
