// Speed of the text-file paths the program takes at every start: the encoding test and repair of a
// large Windows-1252 file, and reading a long file line by line. Each is compared with plain `cat`.
#include "bench/BenchRegistry.h"
#include "util/privat.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
// Every figure reported is the median of this many runs.
constexpr int kRounds = 5;

// The vector is taken by value, so the caller's list stays unsorted. With five values this returns
// index 2, the middle one. With an even count it returns the upper of the two middle values.
double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// This times a full sh-plus-cat process, start-up included, as a floor to compare against. The
// path is passed as the positional argument $1 ("sh" fills $0), so spaces or quotes in it are
// never parsed by the shell.
double catMs(const QString& path) {
    QList<double> t;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess::execute(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("cat \"$1\" > /dev/null"), QStringLiteral("sh"), path});
        t << timer.nsecsElapsed() / 1e6;
    }
    return median(t);
}

void report(const char* what, double ms, qint64 bytes, double catReference) {
    const double mb = bytes / 1e6;
    qInfo("%-44s %8.1f ms  %7.0f MB/s  (cat: %.1f ms)", what, ms, mb / (ms / 1000.0), catReference);
}

// Succeeds only if the file opens and the write reports every byte written; a short write counts
// as failure.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

class BenchPrivat : public QObject {
    Q_OBJECT
private slots:
    void encodingTestAndRepairOf10MBWindows1252() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kontaktdaten.dat"));
        // German address lines in Windows-1252: umlauts, ß and € on every line, CR LF ends.
        const QByteArray line = "M\xFCller,Hans,Hauptstra\xDF"
                                "e 5,50667,K\xF6ln,0221 123456,"
                                "Gr\xFC\xDF"
                                "e,\x80 12,Firma \xC4\xD6\xDC\r\n";
        QByteArray ansi;
        // The loop stops at the first size of at least 10 MB, so the last line may overshoot it.
        while (ansi.size() < 10 * 1000 * 1000)
            ansi += line;
        QVERIFY(writeFile(path, ansi));
        // This cat reference is taken on the Windows-1252 file, before any repair.
        const double cat = catMs(path);

        QList<double> test;
        QList<double> repair;
        for (int i = 0; i < kRounds; ++i) {
            // The repair converts the file in place, so the Windows-1252 bytes are rewritten
            // before every round. Otherwise the next test would already see UTF-8.
            QVERIFY(writeFile(path, ansi));
            QElapsedTimer timer;
            timer.start();
            // Only the test is inside this timing; the repair that follows is timed on its own.
            QCOMPARE(privat::TestDateiEncoding(path), QStringLiteral("ansi"));
            test << timer.nsecsElapsed() / 1e6;
            timer.restart();
            QVERIFY(privat::DateiANSI2UTF8(path));
            repair << timer.nsecsElapsed() / 1e6;
        }
        // After the last repair, the file must test as UTF-8.
        QCOMPARE(privat::TestDateiEncoding(path), QStringLiteral("utf8"));
        report("encoding test, 10 MB Windows-1252", median(test), ansi.size(), cat);
        report("encoding test + repair to UTF-8", median(repair), ansi.size(), cat);

        QList<double> again;
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            QVERIFY(privat::DateiANSI2UTF8(path)); // already UTF-8: only the test runs
            again << timer.nsecsElapsed() / 1e6;
        }
        // The converted file is measured by its current size, which exceeds the input because the
        // converted characters take more bytes. The cat reference is taken afresh on that file.
        report("repair of the repaired file (no-op)", median(again), QFileInfo(path).size(), catMs(path));
    }

    void readingA100000LineFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("termine.txt"));
        QByteArray text;
        // The fields are zero-padded: day i%28+1, month i%12+1, hour i%24 and minute (i%4)·15. For
        // example, i = 30 gives "03.07.2026=06:30=Termin Nummer 30 …".
        for (int i = 0; i < 100000; ++i)
            text += QStringLiteral("%1.%2.2026=%3:%4=Termin Nummer %5 bei Frau Müller\n")
                        .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                        .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                        .arg(i % 24, 2, 10, QLatin1Char('0'))
                        .arg(i % 4 * 15, 2, 10, QLatin1Char('0'))
                        .arg(i)
                        .toUtf8();
        QVERIFY(writeFile(path, text));
        const double cat = catMs(path);

        QList<double> t;
        QStringList lines;
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            // The same list is reused across rounds. The size check after five calls holds only if
            // each call replaces its contents rather than appending.
            privat::Datei2StringArray(path, lines);
            t << timer.nsecsElapsed() / 1e6;
        }
        QCOMPARE(lines.size(), 100000);
        report("Datei2StringArray, 100,000 lines", median(t), text.size(), cat);

        QList<double> count;
        for (int i = 0; i < kRounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            // Datzeil must count exactly one line per newline-ended line written, returned as
            // qint64.
            QCOMPARE(privat::Datzeil(path), qint64(100000));
            count << timer.nsecsElapsed() / 1e6;
        }
        report("Datzeil, 100,000 lines", median(count), text.size(), cat);
    }
};

ORDAVIX_REGISTER_BENCH(BenchPrivat)
#include "bench_privat.moc"
