#include "util/privat.h"

// Placeholder bodies so that callers link while the module is being written.
namespace privat {
QString Pfad() {
    return {};
}
QString vdTest(const QString&) {
    return QStringLiteral("n");
}
bool Dateitest(const QString&) {
    return false;
}
qint64 FileCount(const QString&) {
    return -1;
}
qint64 DirCount(const QString&) {
    return -1;
}
void Files2Array(const QString&, QStringList& list) {
    list.clear();
}
void Dir2Array(const QString&, QStringList& list) {
    list.clear();
}
bool MkDir(const QString&) {
    return false;
}
bool DateiLoeschen(const QString&) {
    return false;
}
bool DateiUmbenennen(const QString&, const QString&) {
    return false;
}
bool DateiVerschieben(const QString&, const QString&) {
    return false;
}
void DateienInVerzeichnisVerschieben(const QString&, const QString&) {}
void VerzeichnisUmbenennen(const QString&, const QString&) {}
void sVerzeichnisLoeschen(const QString&) {}
QString Datei2String(const QString&) {
    return {};
}
void Datei2StringArray(const QString&, QStringList& lines) {
    lines.clear();
}
qint64 Datzeil(const QString&) {
    return 0;
}
QString LeseZeile(const QString&, qint64) {
    return {};
}
bool String2Datei(const QString&, const QString&, bool) {
    return false;
}
bool String2DateiAdd(const QString&, const QString&) {
    return false;
}
bool StringArray2Datei(const QString&, qint64, const QStringList&) {
    return false;
}
QByteArray BinDatei2String(const QString&) {
    return {};
}
QString TestDateiEncoding(const QString&) {
    return {};
}
bool DateiANSI2UTF8(const QString&) {
    return true;
}
QString TestBytesEncoding(const QByteArray&) {
    return {};
}
QString Ansi2String(const QByteArray&) {
    return {};
}
QByteArray String2Ansi(const QString&, bool* ok) {
    if (ok) *ok = true;
    return {};
}
QString aDatum2() {
    return {};
}
QString Morgen2() {
    return {};
}
void SwapDatum(QString&) {}
QString DateDiff(const QString&) {
    return QStringLiteral("v");
}
QString TimeDiff(const QString&) {
    return QStringLiteral("v");
}
qint64 Kalenderwoche(qint64, qint64, qint64) {
    return 1;
}
void Shutdown() {}
void Reboot() {}
void DruckeDatei(const QString&) {}
bool IsConnected() {
    return true;
}
bool DateiValid(const QString&) {
    return false;
}
QString ClearSpaces(const QString& s) {
    return s;
}
QString RestStr(const QString& s, qint64) {
    return s;
}
} // namespace privat
