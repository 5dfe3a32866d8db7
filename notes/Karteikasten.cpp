#include "notes/Karteikasten.h"

#include "util/privat.h"

#include <QFile>
#include <QLoggingCategory>
#include <QStringDecoder>

Q_LOGGING_CATEGORY(lcNotes, "ordavix.notes")

namespace Karteikasten {

QStringList liste;
QString aktuelleKategorie;
QString aktuell;
QList<qint64> Pos;
GezeigteNotiz gezeigt;
bool meldetGerade = false;

void reset() {
    liste.clear();
    aktuelleKategorie.clear();
    aktuell.clear();
    Pos.clear();
    gezeigt = GezeigteNotiz();
    meldetGerade = false;
}

QString Wurzel() {
    return privat::Pfad() + QStringLiteral("/Karteikasten");
}

QString KategoriePfad(const QString& kategorie) {
    return privat::Pfad() + QStringLiteral("/Karteikasten/") + kategorie;
}

QString EintragPfad(const QString& kategorie, const QString& eintrag) {
    return privat::Pfad() + QStringLiteral("/Karteikasten/") + kategorie + u'/' + eintrag +
           QStringLiteral(".kkt");
}

QString Anzeigename(const QString& dateiname) {
    QString name = dateiname;
    const qsizetype at = name.indexOf(QStringLiteral(".kkt"));
    if (at >= 0) name.remove(at, 4);
    return name;
}

QStringList Kategorien() {
    QStringList namen;
    if (privat::DirCount(Wurzel()) <= 0) return namen;
    privat::Dir2Array(Wurzel(), namen);
    namen.sort(Qt::CaseSensitive);
    return namen;
}

QStringList Eintraege(const QString& kategorie) {
    QStringList dateien;
    privat::Files2Array(KategoriePfad(kategorie), dateien);
    dateien.sort(Qt::CaseSensitive);
    QStringList namen;
    namen.reserve(dateien.size());
    for (const QString& datei : std::as_const(dateien))
        // What an interrupted save left behind is no note of the user's.
        if (!privat::IstSchreibrest(datei)) namen.append(Anzeigename(datei));
    return namen;
}

QStringList Zielkategorien(const QString& ohne) {
    QStringList namen;
    if (privat::DirCount(Wurzel()) <= 0) return namen;
    privat::Dir2Array(Wurzel(), namen);
    namen.removeAll(ohne);
    return namen;
}

namespace {
// Length of the well-formed UTF-8 sequence at s[i], 0 when the byte there starts none: the code point
// it spells must need all its bytes (no overlong form), be no surrogate and lie within Unicode.
qsizetype utf8Folge(const unsigned char* s, qsizetype i, qsizetype n) {
    const unsigned char c = s[i];
    if (c < 0x80) return 1;
    const qsizetype len = c >= 0xF8 ? 0 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (len == 0 || i + len > n) return 0;
    char32_t cp = c & (0x7F >> len);
    for (qsizetype k = 1; k < len; ++k) {
        if ((s[i + k] & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (s[i + k] & 0x3F);
    }
    static constexpr char32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool gut = cp >= kleinste[len] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    return gut ? len : 0;
}

// A UTF-8 note with a few bytes from elsewhere (a Windows-1252 paste): each valid sequence as UTF-8,
// each stray byte as its Windows-1252 character, so no umlaut on either side turns into mojibake.
QString gemischtLesen(const QByteArray& bytes) {
    QByteArray hoch(0x80, Qt::Uninitialized);
    for (int k = 0; k < 0x80; ++k)
        hoch[k] = char(0x80 + k);
    const QString cp1252 = privat::Ansi2String(hoch); // the characters of 0x80..0xFF
    // A byte-order mark after a stray byte is text; only the file's own leading one is dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype lauf = i; // start of the current run of valid sequences
    QString text;
    text.reserve(n);
    while (i < n) {
        if (const qsizetype len = utf8Folge(s, i, n)) {
            i += len;
            continue;
        }
        text += utf8(QByteArrayView(s + lauf, i - lauf));
        text += cp1252.at(s[i] - 0x80); // ASCII is always valid, so a stray byte is 0x80 or above
        lauf = ++i;
    }
    text += utf8(QByteArrayView(s + lauf, n - lauf));
    return text;
}

// The note's line break: the first kind it holds, LF when it holds none.
QString Zeilenumbruch(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n') return QStringLiteral("\n");
        if (text.at(i) == u'\r')
            return i + 1 < text.size() && text.at(i + 1) == u'\n' ? QStringLiteral("\r\n")
                                                                  : QStringLiteral("\r");
    }
    return QStringLiteral("\n");
}
} // namespace

QString NotizText(const QByteArray& bytes) {
    // UTF-8, and UTF-16/32 with a byte-order mark, read as any data file does; only stray bytes in
    // otherwise UTF-8 text are a note's own case.
    if (privat::TestBytesEncoding(bytes) != QLatin1String("ansi")) return privat::BytesAlsText(bytes);
    qCDebug(lcNotes) << "note is not UTF-8, stray bytes shown as Windows-1252";
    return gemischtLesen(bytes);
}

QByteArray Speicherbytes(const QString& text, const GezeigteNotiz& notiz) {
    if (text == notiz.geladenerText) return notiz.geladeneBytes;
    // The editor turns every line break into LF; the note gets back the break it was written with.
    const QString umbruch = Zeilenumbruch(NotizText(notiz.geladeneBytes));
    if (umbruch == QLatin1String("\n")) return text.toUtf8();
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")); // a pasted CR LF must not become CR CR LF
    t.replace(u'\r', u'\n');
    t.replace(u'\n', umbruch);
    return t.toUtf8();
}

Anlage LeereDateiAnlegen(const QString& path, QString* grund) {
    if (privat::vdTest(path) != QLatin1String("n")) return Anlage::Existiert;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (file.exists()) return Anlage::Existiert;
        if (grund) *grund = file.errorString();
        return Anlage::Fehler;
    }
    return Anlage::Angelegt;
}

QString GezeigterPfad() {
    return gezeigt.aktiv ? EintragPfad(gezeigt.kategorie, gezeigt.eintrag) : QString();
}

QString Laden(const QString& kategorie, const QString& eintrag) {
    gezeigt = GezeigteNotiz();
    gezeigt.aktiv = true;
    gezeigt.kategorie = kategorie;
    gezeigt.eintrag = eintrag;
    privat::Dateiinhalt inhalt = privat::DateiLesen(EintragPfad(kategorie, eintrag));
    gezeigt.gelesen = inhalt.status != privat::Lesbarkeit::Unlesbar;
    gezeigt.geladeneBytes = std::move(inhalt.bytes);
    gezeigt.geladenerText = NotizText(gezeigt.geladeneBytes);
    return gezeigt.geladenerText;
}

void Geladen(const QString& editorText) {
    gezeigt.geladenerText = editorText;
}

void Angelegt(const QString& kategorie, const QString& eintrag) {
    gezeigt = GezeigteNotiz();
    gezeigt.aktiv = true;
    gezeigt.kategorie = kategorie;
    gezeigt.eintrag = eintrag;
}

void Vergessen() {
    gezeigt = GezeigteNotiz();
}

QString Lesemeldung() {
    return QStringLiteral("Die Notiz konnte nicht gelesen werden:\n") + GezeigterPfad();
}

Sicherung Sichern(const QString& editorText) {
    Sicherung s;
    // Unchanged, the note is on disk byte for byte: looking at a note never writes (nor fails).
    if (!gezeigt.aktiv || editorText == gezeigt.geladenerText) return s;
    if (!gezeigt.gelesen) {
        // Its bytes never reached the editor: writing would replace a note nobody has seen.
        s.ok = false;
        s.meldung = Lesemeldung();
        return s;
    }
    const QString path = GezeigterPfad();
    const QByteArray bytes = Speicherbytes(editorText, gezeigt);
    // In a folder the user can't write the file can still be overwritten in place.
    if (!privat::Bytes2Datei(path, bytes, privat::Direktschreiben::WennOrdnerGesperrt)) {
        s.ok = false;
        s.meldung = QStringLiteral("Die Notiz konnte nicht gespeichert werden:\n") + path;
        return s;
    }
    gezeigt.geladeneBytes = bytes;
    gezeigt.geladenerText = editorText;
    gezeigt.gestoppterBefehl.clear();
    gezeigt.ungesicherterText.clear();
    return s;
}

VorabSicherung VorBefehlSichern(const QString& befehl, const QString& editorText) {
    VorabSicherung v;
    const Sicherung s = Sichern(editorText);
    if (s.ok) return v;
    if (!befehl.isEmpty() && gezeigt.gestoppterBefehl == befehl && gezeigt.ungesicherterText == editorText) {
        gezeigt.gestoppterBefehl.clear();
        gezeigt.ungesicherterText.clear();
        v.was = Vorab::Aufgeben;
        return v;
    }
    gezeigt.gestoppterBefehl = befehl;
    gezeigt.ungesicherterText = editorText;
    v.was = Vorab::Halt;
    v.meldung = s.meldung + QStringLiteral("\nNoch einmal ausgeführt, verwirft der Befehl die Änderung.");
    return v;
}

QList<qint64> Treffer(const QString& text, const QString& begriff) {
    QList<qint64> treffer;
    if (begriff.isEmpty()) return treffer;
    for (qsizetype at = text.indexOf(begriff, 0, Qt::CaseSensitive); at >= 0;
         at = text.indexOf(begriff, at + 1, Qt::CaseSensitive))
        treffer.append(at);
    return treffer;
}

bool LoeschbareKategorie(const QString& kategorie) {
    return !kategorie.isEmpty() && kategorie != QLatin1String(".") && kategorie != QLatin1String("..") &&
           !kategorie.contains(u'/');
}

} // namespace Karteikasten
