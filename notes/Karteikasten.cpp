/*
 * Manages the card box: category folders under privat::Pfad()/Karteikasten, each holding its notes
 * as .kkt files. The shared state gezeigt tracks the note in the editor. Laden or Angelegt set it,
 * Geladen records the editor's version of the loaded text, and Vergessen clears it. Sichern writes
 * only when the editor text differs from that baseline, and it writes the note back with its
 * original line break. VorBefehlSichern uses Sichern to stop a command after a failed save; the
 * same command with the same text then goes through the second time.
 */
#include "notes/Karteikasten.h"

#include "util/privat.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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

// Removes the first ".kkt" wherever it stands, not only at the end: "a.kkt.kkt" becomes "a.kkt",
// and "x.kkty" becomes "xy".
QString Anzeigename(const QString& dateiname) {
    QString name = dateiname;
    const qsizetype at = name.indexOf(QStringLiteral(".kkt"));
    if (at >= 0) name.remove(at, 4);
    return name;
}

QString Ordnerpfad(const QString& pfad) {
    // privat's listings judge a link at the end of the path as the link itself, which holds no children.
    const QFileInfo fi(pfad);
    return fi.isSymLink() && fi.isDir() ? fi.canonicalFilePath() : pfad;
}

qint64 Kategorienzahl() {
    return privat::DirCount(Ordnerpfad(Wurzel()));
}

bool KategorieExistiert(const QString& kategorie) {
    return QFileInfo(KategoriePfad(kategorie)).isDir();
}

QStringList Kategorien() {
    QStringList namen;
    // A count of zero or less returns an empty list without asking for the names.
    if (Kategorienzahl() <= 0) return namen;
    privat::Dir2Array(Ordnerpfad(Wurzel()), namen);
    // The case-sensitive sort orders by code unit, so "Zebra" comes before "apfel".
    namen.sort(Qt::CaseSensitive);
    return namen;
}

QStringList Eintraege(const QString& kategorie) {
    QStringList dateien;
    privat::Files2Array(Ordnerpfad(KategoriePfad(kategorie)), dateien);
    dateien.sort(Qt::CaseSensitive);
    QStringList namen;
    namen.reserve(dateien.size());
    for (const QString& datei : std::as_const(dateien))
        // What an interrupted save left behind is no note of the user's.
        if (!privat::IstSchreibrest(datei)) namen.append(Anzeigename(datei));
    return namen;
}

// These names keep the listing's order, unlike Kategorien. removeAll drops every entry equal to
// ohne.
QStringList Zielkategorien(const QString& ohne) {
    QStringList namen;
    if (Kategorienzahl() <= 0) return namen;
    privat::Dir2Array(Ordnerpfad(Wurzel()), namen);
    namen.removeAll(ohne);
    return namen;
}

namespace {
// The note's line break: the first kind it holds, LF when it holds none.
QString Zeilenumbruch(const QString& text) {
    // For "a\r\nb\nc" the first break is CR LF. A CR as the last character counts as a lone CR.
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
    return privat::BytesAlsText(bytes);
}

QByteArray Speicherbytes(const QString& text, const GezeigteNotiz& notiz) {
    // A NUL pasted from another program is no text: reading drops it, so it is never written.
    QString t = text;
    t.remove(QChar(0));
    // Unchanged text gives back the loaded bytes as they were, so the file's bytes stay exactly as
    // read.
    if (t == notiz.geladenerText) return notiz.geladeneBytes;
    // The editor turns every line break into LF; the note gets back the break it was written with.
    const QString umbruch = Zeilenumbruch(NotizText(notiz.geladeneBytes));
    // With LF the text is written as the editor holds it, and no CR in it is touched.
    if (umbruch == QLatin1String("\n")) return privat::TextAlsBytes(t);
    // With CR LF as the note's break, "a\r\nb\rc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")); // a pasted CR LF must not become CR CR LF
    t.replace(u'\r', u'\n');
    t.replace(u'\n', umbruch);
    return privat::TextAlsBytes(t);
}

privat::Dateischritt LeereDateiAnlegen(const QString& path) {
    // O_EXCL below also fails with EEXIST if the file appears after this test, so an existing note
    // is never truncated.
    if (privat::vdTest(path) != QLatin1String("n")) return {false, privat::Systemgrund(EEXIST)};
    const privat::Fd fd(
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd) return {false, privat::Systemgrund(errno)};
    privat::BesitzerWieBasisordner(path, fd.get());
    return {};
}

QString GezeigterPfad() {
    return gezeigt.aktiv ? EintragPfad(gezeigt.kategorie, gezeigt.eintrag) : QString();
}

Ladung Laden(const QString& kategorie, const QString& eintrag) {
    const QString pfad = EintragPfad(kategorie, eintrag);
    privat::Dateiinhalt inhalt = privat::DateiLesen(pfad);
    // On an unreadable file gezeigt is left as it was, so the note shown before stays the one
    // Sichern writes to.
    if (inhalt.status == privat::Lesbarkeit::Unlesbar)
        return {false, QString(),
                privat::MitGrund(QStringLiteral("Die Notiz konnte nicht gelesen werden:\n") + pfad,
                                 inhalt.grund)};
    gezeigt = GezeigteNotiz();
    gezeigt.aktiv = true;
    gezeigt.kategorie = kategorie;
    gezeigt.eintrag = eintrag;
    gezeigt.geladeneBytes = std::move(inhalt.bytes);
    gezeigt.geladenerText = NotizText(gezeigt.geladeneBytes);
    return {true, gezeigt.geladenerText, QString()};
}

// The editor's text becomes the baseline, because the editor turns line breaks into LF. Without
// this step, an untouched CR LF note would count as changed.
void Geladen(const QString& editorText) {
    gezeigt.geladenerText = editorText;
    gezeigt.gestoppterBefehl.clear();
    gezeigt.ungesicherterText.clear();
}

// A new note starts from a fresh GezeigteNotiz's loaded bytes and text, so its line break is
// chosen from those.
void Angelegt(const QString& kategorie, const QString& eintrag) {
    gezeigt = GezeigteNotiz();
    gezeigt.aktiv = true;
    gezeigt.kategorie = kategorie;
    gezeigt.eintrag = eintrag;
}

void Vergessen() {
    gezeigt = GezeigteNotiz();
}

// False when no note is shown, so Sichern writes nothing then.
bool UngesicherteAenderung(const QString& editorText) {
    return gezeigt.aktiv && editorText != gezeigt.geladenerText;
}

Sicherung Sichern(const QString& editorText) {
    Sicherung s;
    // Unchanged, the note is on disk byte for byte: looking at a note never writes (nor fails).
    if (!UngesicherteAenderung(editorText)) return s;
    const QString path = GezeigterPfad();
    const QByteArray bytes = Speicherbytes(editorText, gezeigt);
    // In a folder the user can't write the file can still be overwritten in place.
    const privat::Dateischritt schritt =
        privat::Bytes2Datei(path, bytes, privat::Direktschreiben::WennOrdnerGesperrt);
    if (!schritt.ok) {
        s.ok = false;
        s.meldung = privat::MitGrund(QStringLiteral("Die Notiz konnte nicht gespeichert werden:\n") + path,
                                     schritt.grund);
        return s;
    }
    // The baseline moves only after a successful write, so saving the same text again is a no-op
    // and a stopped command is forgotten.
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
    // The same non-empty command with the same unsaved text gives up the change. A different
    // command or an edit in between stops again and records the new pair. An empty command never
    // gives up.
    if (!befehl.isEmpty() && gezeigt.gestoppterBefehl == befehl && gezeigt.ungesicherterText == editorText) {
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
    // Each search restarts one past the last hit, so overlapping hits all count: "aa" in "aaa"
    // gives 0 and 1.
    for (qsizetype at = text.indexOf(begriff, 0, Qt::CaseSensitive); at >= 0;
         at = text.indexOf(begriff, at + 1, Qt::CaseSensitive))
        treffer.append(at);
    return treffer;
}

bool LoeschbareKategorie(const QString& kategorie) {
    // Only a single folder name passes. "" would name the root, ".." its parent, and a "/" a
    // deeper path.
    return !kategorie.isEmpty() && kategorie != QLatin1String(".") && kategorie != QLatin1String("..") &&
           !kategorie.contains(u'/');
}

} // namespace Karteikasten
