#include "util/privat.h"
#include "util/privat_log.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>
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

const unsigned char* roh(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}

// How a file's bytes are read; decided for the whole file.
enum class Kodierung { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Byteweise };

// The text, how it was read, and whether NUL characters were dropped from it.
struct Lesart {
    QString text;
    Kodierung kodierung;
    bool nul = false;
    // A valid UTF-8 pair was read as Windows-1252 characters, or UTF-16 was found in one line end only.
    bool geraten = false;
};

quint32 einheit(const unsigned char* s, int breite, bool le) {
    quint32 v = 0;
    for (int k = 0; k < breite; ++k)
        v |= quint32(s[k]) << (8 * (le ? k : breite - 1 - k));
    return v;
}

// Few against many.
bool kaum(qsizetype wenige, qsizetype viele) {
    return wenige * 16 <= viele;
}

// A character no text of ours holds: a C0 control but tab and the line ends, DEL, a C1 control. A
// U+xx00 letter ("Ā") read in the wrong byte order is one ("\x01").
bool steuerzeichen(quint32 v) {
    return (v < 0x20 && v != u'\t' && v != u'\n' && v != u'\r') || (v >= 0x7F && v <= 0x9F);
}

// UTF-32 without a mark: every unit other than zero a Unicode scalar value, most of them below
// U+10000 (UTF-16 read in fours makes values of a higher plane: "a\n" is 0x000A0061), nearly none a
// control. 8-bit text read in fours makes values beyond Unicode.
bool istUtf32OhneMarke(const unsigned char* s, qsizetype n, bool le) {
    if (n % 4 != 0) return false;
    qsizetype werte = 0, ersteEbene = 0, steuer = 0;
    for (qsizetype k = 0; k < n; k += 4) {
        const quint32 v = einheit(s + k, 4, le);
        if (v == 0) continue;
        if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
        ++werte;
        if (v < 0x10000) ++ersteEbene;
        steuer += steuerzeichen(v);
    }
    return werte > 0 && ersteEbene * 2 > werte && kaum(steuer, werte);
}

// One byte order's view of the file's two-byte units.
struct Einheiten {
    bool le;
    qsizetype werte = 0;      // units other than zero
    qsizetype latein = 0;     // the high byte zero: ASCII and Latin-1
    qsizetype verkehrt = 0;   // the low byte zero, the high one a byte of 8-bit text: a NUL of the other
                              // order, or a letter as "一" (U+4E00); not "Ā" (U+0100), a control there
    qsizetype zeilen = 0;     // line ends, U+000A and U+000D
    qsizetype belege = 0;     // text with a NUL byte (U+xx00 letters too), the file's last unit aside
    qsizetype steuer = 0;     // controls and lone surrogates
    bool letzteBeleg = false; // the last unit other than zero is text with a NUL byte
    bool hoheHaelfte = false;
    void zaehlen(const unsigned char* u, bool letzte) {
        const quint32 v = einheit(u, 2, le);
        if (v != 0) ++werte;
        if (QChar::isLowSurrogate(v)) {
            steuer += !hoheHaelfte;
            hoheHaelfte = false;
            return;
        }
        steuer += hoheHaelfte;
        hoheHaelfte = QChar::isHighSurrogate(v);
        if (v == 0) return;
        if (steuerzeichen(v)) {
            ++steuer;
        } else if ((v & 0xFF00) == 0 || (v & 0x00FF) == 0) {
            latein += (v & 0xFF00) == 0;
            verkehrt += (v & 0x00FF) == 0 && !steuerzeichen(v >> 8);
            zeilen += v == u'\n' || v == u'\r';
            if (letzte)
                letzteBeleg = true;
            else
                ++belege;
        }
    }
};

// Whether s[von..bis) holds a UTF-8 sequence beyond ASCII and is valid UTF-8 but where a NUL byte
// beside the run cut a sequence at its start or end.
bool utf8Lauf(const unsigned char* s, qsizetype von, qsizetype bis) {
    for (int k = 0; k < 3 && von < bis && (s[von] & 0xC0) == 0x80; ++k)
        ++von;
    qsizetype i = von;
    bool folge = false;
    while (i < bis) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const int len = folgenLaenge(s, i, bis);
        if (len == 0) break;
        folge = true;
        i += len;
    }
    if (!folge) return false;
    if (i == bis) return true;
    // A cut-off last sequence: a lead byte and continuation bytes only, fewer than it needs.
    if (bis - i > 3 || s[i] < 0xC2 || s[i] > 0xF4) return false;
    for (qsizetype k = i + 1; k < bis; ++k)
        if ((s[k] & 0xC0) != 0x80) return false;
    return bis - i < (s[i] < 0xE0 ? 2 : s[i] < 0xF0 ? 3 : 4);
}

// The runs of units without a NUL byte, the same in either byte order. In UTF-16 they hold the
// letters beyond Latin-1 between ASCII. 8-bit text with NULs in one part only (a power cut's tail, a
// pasted "x\0x\0" line) has its text there: no control byte, few tabs and line ends, and valid UTF-8
// or nearly all ASCII with blanks and signs between. No UTF-16 script makes that: CJK high bytes
// are no blanks or signs, kana's are '0', Indic ones are tabs and line ends, the others controls.
struct Laeufe {
    qsizetype bytes = 0;   // in all runs
    qsizetype achtBit = 0; // in runs that read as 8-bit text
    bool keinText = false; // a control byte, or tabs and line ends by the half: no 8-bit text
    void lauf(const unsigned char* s, qsizetype von, qsizetype bis) {
        const qsizetype len = bis - von;
        bytes += len;
        qsizetype ascii = 0, zeichen = 0, weiss = 0;
        // Whether a byte at each place of its unit (the run starts with a unit) lies outside 4E-9F,
        // where the high byte of every CJK letter lies.
        std::array<bool, 2> ausserCjk{};
        for (qsizetype k = von; k < bis; ++k) {
            const unsigned char c = s[k];
            if (c < 0x4E || c > 0x9F) ausserCjk[size_t(k - von) % 2] = true;
            if (c == '\t' || c == '\n' || c == '\r') {
                ++weiss;
            } else if (c < 0x20) {
                keinText = true;
                return;
            } else if (c < 0x7F) {
                ++ascii;
                zeichen += c <= 0x2F || (c >= 0x3A && c <= 0x40);
            }
        }
        if (weiss * 4 > len) {
            keinText = keinText || len >= 4;
            return;
        }
        // Shorter runs of CJK letters pass for ASCII text too often.
        if (len < 12) return;
        ascii += weiss;
        zeichen += weiss;
        // A short run of CJK letters may pass for ASCII all the same, but its every other byte lies
        // in 4E-9F; 8-bit text with a blank or sign in every eighth byte practically never does.
        const bool cjk = !ausserCjk[0] || !ausserCjk[1];
        if (utf8Lauf(s, von, bis) || (ascii * 4 >= len * 3 && zeichen * 8 >= len && !cjk)) achtBit += len;
    }
};

// What the NULs of a file without a mark tell: a wide encoding, or none (8-bit text). schwach: UTF-16
// only from the one unit with a NUL byte that ends the text, and the other bytes being no 8-bit text;
// or from NULs at both places of the units, as 8-bit text with NULs strewn through it has them.
// unklar: that one unit, but the other bytes may be 8-bit text; UTF-16 and 8-bit text with one NUL
// are then both possible, and neither has its evidence.
struct Muster {
    std::optional<Kodierung> kodierung;
    bool schwach = false;
    bool unklar = false;
};

// Bytes with NULs and no mark, as Windows tools write UTF-16 and UTF-32, told by where their NULs
// stand across the whole file, whatever the script: UTF-16 holds text units with a NUL byte beyond
// its last unit, no controls, and between them no run that reads as 8-bit text. A zero unit says
// nothing. One line whose only NUL is in its line end is UTF-16 only where its other bytes hold a
// control or is half tabs and line ends, as no 8-bit text is; else it may as well be 8-bit text with
// one NUL, and can't be told.
Muster nullmuster(const unsigned char* s, qsizetype n) {
    if (istUtf32OhneMarke(s, n, true)) return {Kodierung::Utf32LE};
    if (istUtf32OhneMarke(s, n, false)) return {Kodierung::Utf32BE};
    // A last odd byte is no unit of either order; a line end there tells of 8-bit text.
    if (n % 2 != 0 && s[n - 1] == '\n') return {};
    const qsizetype ende = n - n % 2;
    qsizetype letzte = ende - 2;
    while (letzte >= 0 && s[letzte] == 0 && s[letzte + 1] == 0)
        letzte -= 2;
    Einheiten le{true}, be{false};
    Laeufe laeufe;
    qsizetype lauf = 0;
    bool nullEinheit = false;
    for (qsizetype k = 0; k < ende; k += 2) {
        le.zaehlen(s + k, k == letzte);
        be.zaehlen(s + k, k == letzte);
        if (s[k] == 0 || s[k + 1] == 0) {
            laeufe.lauf(s, lauf, k);
            lauf = k + 2;
            nullEinheit = nullEinheit || (s[k] == 0 && s[k + 1] == 0);
        }
    }
    laeufe.lauf(s, lauf, ende);
    if (laeufe.achtBit * 2 > laeufe.bytes) return {};
    const auto moeglich = [&](const Einheiten& e) {
        return e.werte > 0 && kaum(e.steuer + e.hoheHaelfte, e.werte) &&
               (e.belege > 0 || (e.letzteBeleg && !nullEinheit));
    };
    const auto passt = [&](const Einheiten& e) { return moeglich(e) && (e.belege > 0 || laeufe.keinText); };
    // Weak too where NULs stand beside text bytes at both places of the units alike: UTF-16 puts them
    // at one place (few letters as "一" beside ASCII and line ends), 8-bit text with NULs strewn
    // through it at either. Read so, but not rewritten at start.
    const auto unsicher = [](const Einheiten& e) { return e.belege == 0 || e.verkehrt * 2 > e.latein; };
    // Both orders may pass ("a\0" is U+6100 the other way): the right one has the line ends, or else
    // the ASCII.
    const bool l = passt(le), b = passt(be);
    if (l && (!b || le.zeilen > be.zeilen || (le.zeilen == be.zeilen && le.latein >= be.latein)))
        return {Kodierung::Utf16LE, unsicher(le)};
    if (b) return {Kodierung::Utf16BE, unsicher(be)};
    Muster m;
    m.unklar = moeglich(le) || moeglich(be);
    return m;
}

// Windows-1252's 0x80..0x9F; the five undefined bytes pass through as C1 controls, like Qt's codec.
constexpr std::array<char16_t, 32> kCp1252Hoch = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar ansi(unsigned char c) {
    return (c >= 0x80 && c <= 0x9F) ? QChar(kCp1252Hoch[c - 0x80]) : QChar(c);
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

// The valid UTF-8 sequence of len bytes at s.
QChar* utf8Zeichen(const unsigned char* s, int len, QChar* out) {
    char32_t cp = s[0] & (0x7F >> len);
    for (int k = 1; k < len; ++k)
        cp = cp << 6 | (s[k] & 0x3F);
    return zeichen(cp, out);
}

// "É Ö Ü ß" before a punctuation mark in Windows-1252 ("Maß“" is DF 93); in UTF-8 IPA letters, Hebrew
// points, Syriac and N'Ko, which a German user's file practically never holds. Every other pair is
// rarer in a German Windows-1252 file than in a UTF-8 one: a capital as "Í" before a sign in 80-BF.
bool paarVerraetAnsi(unsigned char c) {
    return c == 0xC9 || c == 0xD6 || c == 0xDC || c == 0xDF;
}

QString breitLesen(const unsigned char* s, qsizetype von, qsizetype n, int breite, bool le, bool& nul);

constexpr quint64 kEins = 0x0101010101010101ULL, kHoch = 0x8080808080808080ULL;

// Whether the eight bytes at s are ASCII without a NUL, the common case.
bool achtSchlicht(const unsigned char* s) {
    quint64 w;
    std::memcpy(&w, s, 8);
    return !(w & kHoch) && !((w - kEins) & ~w & kHoch);
}

// Whether s[von..n) is valid UTF-8 as a whole, without a NUL to drop, without making the text: the
// start-up repair asks this of every data file and never rewrites such a file, whatever its reading
// shows (where it is read byte by byte, that is a guess).
bool ganzUtf8(const unsigned char* s, qsizetype von, qsizetype n) {
    qsizetype i = von;
    while (i < n) {
        while (i + 8 <= n && achtSchlicht(s + i))
            i += 8;
        if (i >= n) break;
        const unsigned char c = s[i];
        if (c == 0) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int len = folgenLaenge(s, i, n);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// s[von..n) without a wide mark. UTF-8 when it is valid UTF-8 as a whole, unless every sequence in
// it is a pair that betrays Windows-1252 ("Maß“"); otherwise byte by byte: every valid sequence but
// such a pair is its character, every other byte its Windows-1252 character (a pair read so makes
// the reading a guess). The reading starts over, once, only when such a pair was read as UTF-8 and
// the file turns out to be read byte by byte. NULs are dropped; the first one asks whether the file
// is UTF-16 or UTF-32. After a UTF-8 mark (marke) the file is no UTF-16 or UTF-32, and every valid
// sequence is its character, the four pairs too: the mark decides.
Lesart achtBit(const unsigned char* s, qsizetype von, qsizetype n, bool marke) {
    // No byte gives more than one UTF-16 unit, no sequence more units than bytes.
    Lesart l{QString(n - von, Qt::Uninitialized), Kodierung::Utf8};
    QChar* const anfang = l.text.data();
    QChar* out = anfang;
    // ganz: valid so far; paarAlsUtf8: a pair of paarVerraetAnsi read as its character, which only a
    // whole UTF-8 file allows; anderes: any other sequence.
    bool ganz = true, paarAlsUtf8 = false, anderes = false;
    qsizetype i = von;
    const auto vonVorn = [&] {
        ganz = false;
        i = von;
        out = anfang;
    };
    for (;;) {
        while (i < n) {
            while (i + 8 <= n && achtSchlicht(s + i)) {
                for (int k = 0; k < 8; ++k)
                    *out++ = QChar(s[i + k]);
                i += 8;
            }
            if (i >= n) break;
            const unsigned char c = s[i];
            if (c < 0x80) {
                if (c != 0) {
                    *out++ = QChar(c);
                } else if (!l.nul) {
                    l.nul = true;
                    if (!marke) {
                        if (const Muster muster = nullmuster(s, n); const auto breit = muster.kodierung) {
                            const bool vier = *breit == Kodierung::Utf32LE || *breit == Kodierung::Utf32BE;
                            const bool le = *breit == Kodierung::Utf16LE || *breit == Kodierung::Utf32LE;
                            bool nul = false;
                            QString text = breitLesen(s, 0, n, vier ? 4 : 2, le, nul);
                            // A broken unit without a mark may tell of a reading off by a byte (a stray
                            // byte before the text): read so, but no sure reading to write at start.
                            const bool defekt = text.contains(QChar::ReplacementCharacter);
                            return {std::move(text), *breit, nul, muster.schwach || defekt};
                        }
                    }
                }
                ++i;
                continue;
            }
            const int len = folgenLaenge(s, i, n);
            if (len == 0) {
                if (ganz) {
                    ganz = false;
                    if (paarAlsUtf8) {
                        vonVorn();
                        continue;
                    }
                }
                *out++ = ansi(c);
                ++i;
                continue;
            }
            if (len == 2 && !marke && paarVerraetAnsi(c)) {
                if (!ganz) {
                    *out++ = ansi(c);
                    *out++ = ansi(s[i + 1]);
                    l.geraten = true;
                    i += 2;
                    continue;
                }
                paarAlsUtf8 = true;
            } else {
                anderes = true;
            }
            out = utf8Zeichen(s + i, len, out);
            i += len;
        }
        // Valid as a whole, but nothing in it a German user's Windows-1252 file could not hold.
        if (ganz && paarAlsUtf8 && !anderes) {
            vonVorn();
            continue;
        }
        break;
    }
    l.text.truncate(out - anfang);
    l.kodierung = ganz ? Kodierung::Utf8 : Kodierung::Byteweise;
    return l;
}

// UTF-16 or UTF-32: a lone surrogate, a value beyond Unicode or a cut-off last unit becomes one U+FFFD
// each; a NUL character is dropped (nul tells), since no text of ours holds one.
QString breitLesen(const unsigned char* s, qsizetype von, qsizetype n, int breite, bool le, bool& nul) {
    // A unit of either width gives at most one UTF-16 unit per two bytes (an emoji in UTF-32: two per four).
    QString text((n - von) / 2 + 1, Qt::Uninitialized);
    QChar* const anfang = text.data();
    QChar* out = anfang;
    qsizetype k = von;
    for (; k + breite <= n; k += breite) {
        const quint32 v = einheit(s + k, breite, le);
        if (v == 0) {
            nul = true;
            continue;
        }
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

// Whether bytes start with a UTF-16 or UTF-32 mark (FF FE 00 00 too).
bool breiteMarke(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
           bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
}

// Whether bytes are valid UTF-8 as a whole (after a UTF-8 mark, if any) with no NUL to drop.
bool klaresUtf8(const QByteArray& bytes) {
    if (breiteMarke(bytes)) return false;
    return ganzUtf8(roh(bytes), bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0, bytes.size());
}

// The one decoder: a byte-order mark decides; without one, achtBit.
Lesart entschluesseln(const QByteArray& bytes) {
    const unsigned char* s = roh(bytes);
    const qsizetype n = bytes.size();
    const auto breit = [&](qsizetype marke, int breite, bool le, Kodierung k) {
        Lesart l{QString(), k};
        l.text = breitLesen(s, marke, n, breite, le, l.nul);
        return l;
    };
    // FF FE 00 00 starts UTF-32LE as well as UTF-16LE: the longer reading wins.
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4))) return breit(4, 4, true, Kodierung::Utf32LE);
    if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4))) return breit(4, 4, false, Kodierung::Utf32BE);
    if (bytes.startsWith("\xFF\xFE")) return breit(2, 2, true, Kodierung::Utf16LE);
    if (bytes.startsWith("\xFE\xFF")) return breit(2, 2, false, Kodierung::Utf16BE);
    if (bytes.startsWith("\xEF\xBB\xBF")) return achtBit(s, 3, n, true);
    return achtBit(s, 0, n, false);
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
    // Either reading would be a guess that the user's next save writes for good.
    if (KodierungUnklar(bytes))
        return unlesbar(QStringLiteral(
            "Ihre Kodierung ist nicht eindeutig: UTF-16 ohne Kennung oder 8-Bit-Text mit einem NUL-Byte"));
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
    return entschluesseln(bytes).text;
}

bool KodierungUnklar(const QByteArray& bytes) {
    // Asked only where the decoder asks too: without a mark, at a NUL.
    if (breiteMarke(bytes) || bytes.startsWith("\xEF\xBB\xBF") || !bytes.contains('\0')) return false;
    return nullmuster(roh(bytes), bytes.size()).unklar;
}

QByteArray TextAlsBytes(QString text) {
    text.remove(QChar(0));
    const QByteArray utf8 = text.toUtf8();
    // Asked of the reader itself, so the two can't drift apart: only text whose every special
    // character is a pair that could be Windows-1252 ("Həsən") needs the mark, and a text that starts
    // with U+FEFF, which the reader would take for one.
    if (entschluesseln(utf8).text == text) return utf8;
    return QByteArray("\xEF\xBB\xBF") + utf8;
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
    return Bytes2Datei(path, TextAlsBytes(asLine ? text + u'\n' : text));
}

bool String2DateiAdd(const QString& path, const QString& text) {
    if (path.trimmed().isEmpty()) return false;
    // The new line must not change how the lines before it read: UTF-8 after UTF-16, or "ə" after
    // ASCII, would. Then the file is written whole, as what it reads, in UTF-8.
    const Dateiinhalt inhalt = DateiLesen(path);
    if (inhalt.status == Lesbarkeit::Unlesbar) {
        qCWarning(lcPrivat) << "cannot append to" << path << inhalt.grund;
        return false;
    }
    const QString zeile = QString(text).remove(QChar(0)) + u'\n';
    const QString alt = BytesAlsText(inhalt.bytes);
    const QByteArray bytes = zeile.toUtf8();
    if (BytesAlsText(inhalt.bytes + bytes) != alt + zeile)
        return Bytes2Datei(path, TextAlsBytes(alt + zeile)).ok;
    QFile f(path);
    // Unbuffered, so that a short write (disk full) is seen and the half line taken back.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        qCWarning(lcPrivat) << "cannot append to" << path << f.errorString();
        return false;
    }
    const qint64 before = f.size();
    if (f.write(bytes) != bytes.size()) {
        qCWarning(lcPrivat) << "append failed" << path << f.errorString();
        (void)f.resize(before);
        return false;
    }
    return true;
}

Dateischritt StringArray2Datei(const QString& path, qint64 first, const QStringList& lines,
                               Direktschreiben direkt) {
    QString text;
    for (qint64 i = qMax<qint64>(first, 0); i < lines.size(); ++i) {
        text += lines.at(qsizetype(i));
        text += u'\n';
    }
    return Bytes2Datei(path, TextAlsBytes(text), direkt);
}

QByteArray BinDatei2String(const QString& path) {
    return DateiLesen(path).bytes;
}

QString TestBytesEncoding(const QByteArray& bytes) {
    switch (entschluesseln(bytes).kodierung) {
    case Kodierung::Utf8:
        return QStringLiteral("utf8");
    case Kodierung::Utf16LE:
    case Kodierung::Utf16BE:
        return QStringLiteral("utf16");
    case Kodierung::Utf32LE:
    case Kodierung::Utf32BE:
        return QStringLiteral("utf32");
    // Every byte has a Windows-1252 reading, so the remaining codes "ascii" and "?" never come up.
    case Kodierung::Byteweise:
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
    // Valid UTF-8 as a whole stays byte for byte: where it is read byte by byte ("Həsən" without a
    // mark), that is a guess, and the user's next save writes what he saw.
    const Dateiinhalt inhalt = lesen(path, false);
    if (inhalt.status != Lesbarkeit::Gelesen || klaresUtf8(inhalt.bytes)) return {};
    const Lesart lesart = entschluesseln(inhalt.bytes);
    if (lesart.kodierung == Kodierung::Utf8) return {};
    // The repair is nothing the user asked for and every reader decodes by content, so it is skipped
    // wherever it would be a guess or can't be done cleanly; each reason is logged once per start.
    const auto lassen = [&path](const QString& warum) {
        qCInfo(lcPrivat) << "not converting" << path << "to UTF-8:" << warum;
        return Dateischritt{};
    };
    // NULs the reading had to drop (a power cut's tail, a zero unit): what the file holds is not sure.
    if (lesart.nul) return lassen(QStringLiteral("it holds NUL bytes"));
    // A pair read as Windows-1252 that is valid UTF-8 ("Maß“", or "ə" beside a stray byte), or UTF-16
    // found in one line end only: either may be meant, and the user's next save writes what he saw.
    if (lesart.geraten) return lassen(QStringLiteral("its reading is a guess"));
    // A folder that refuses new files: the repair could not be atomic.
    const QString datei = QFileInfo(path).canonicalFilePath();
    const QString ordner = QFileInfo(datei).absolutePath();
    if (::access(QFile::encodeName(ordner).constData(), W_OK | X_OK) != 0)
        return lassen(ordner + QStringLiteral(": ") + Systemgrund(errno));
    // A file the user may not write is his to keep as it is.
    if (::access(QFile::encodeName(datei).constData(), W_OK) != 0) return lassen(Systemgrund(errno));
    // Nor is a file that a replacement would change (another user's, hard-linked, one whose group, list
    // or mode the copy can't get): only a save writes in place.
    return Bytes2Datei(path, TextAlsBytes(lesart.text), Direktschreiben::SonstLassen);
}

QString Ansi2String(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = ansi(static_cast<unsigned char>(c));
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
