// One program per base folder, and a file-size limit that fails a write instead of ending the program.
// The other programs are this test binary started again in one of its helper roles (see main).
#include "platform/Seams.h"
#include "tests/support/Fakes.h"
#include "util/Programmstart.h"
#include "util/privat.h"

#include <QtTest>

#include <cstdio>
#include <sys/resource.h>

using namespace testsupport;

namespace {

// Starts as the program does and, holding the lock, waits until its input is closed.
int alsProgramm(const QString& ordner) {
    seams::setMessageHandler([](const QString& text) {
        std::fputs(qPrintable(text + u'\n'), stdout);
        std::fflush(stdout);
    });
    const auto sperre = Programmstart::Basisordner_sperren(ordner);
    if (!sperre) return 1;
    std::fputs("gesperrt\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

// Writes 1000 bytes under a limit of 100, as the program would after its start-up.
int ueberGrenze(const QString& datei) {
    Programmstart::Dateigrenze_als_Fehler();
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    grenze.rlim_cur = 100;
    if (setrlimit(RLIMIT_FSIZE, &grenze) != 0) return 2;
    std::fputs(privat::Bytes2Datei(datei, QByteArray(1000, 'x')) ? "geschrieben" : "abgelehnt", stdout);
    return 0;
}

QStringList eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestProgrammstart : public QObject {
    Q_OBJECT

    std::vector<std::unique_ptr<QProcess>> m_programme;

    QProcess* starten(const QStringList& argumente) {
        auto p = std::make_unique<QProcess>();
        p->start(QCoreApplication::applicationFilePath(), argumente);
        m_programme.push_back(std::move(p));
        return m_programme.back().get();
    }

    // A program that holds the lock of ordner once this returns true.
    QProcess* erstesProgramm(const QString& ordner) {
        QProcess* p = starten({"--als-programm", ordner});
        if (!p->waitForReadyRead(10000) || p->readLine() != "gesperrt\n") return nullptr;
        return p;
    }

private slots:
    void cleanup() {
        for (auto& p : m_programme) {
            p->kill();
            p->waitForFinished();
        }
        m_programme.clear();
    }

    void secondProgramIsRefusedWhileTheFirstRuns() {
        TempBase base;
        base.write("termine.txt", "01.01.2030=10:00=eins\n");
        QVERIFY(erstesProgramm(base.path()));
        const QStringList vorher = eintraege(base.path());

        QProcess* zweites = starten({"--als-programm", base.path()});
        QVERIFY(zweites->waitForFinished(10000));
        QCOMPARE(zweites->exitStatus(), QProcess::NormalExit);
        QCOMPARE(zweites->exitCode(), 1);
        QCOMPARE(QString::fromUtf8(zweites->readAllStandardOutput()),
                 QStringLiteral("Ordavix läuft bereits.\n"));

        MessageRecorder meldungen;
        QVERIFY(!Programmstart::Basisordner_sperren(base.path()));
        QCOMPARE(meldungen.texts, QStringList{QStringLiteral("Ordavix läuft bereits.")});
        QCOMPARE(eintraege(base.path()), vorher);
        QCOMPARE(base.read("termine.txt"), QByteArray("01.01.2030=10:00=eins\n"));
    }

    void laterProgramStartsOnceTheFirstIsGone_data() {
        QTest::addColumn<bool>("stirbt");
        QTest::newRow("first ended") << false;
        QTest::newRow("first killed") << true;
    }
    void laterProgramStartsOnceTheFirstIsGone() {
        QFETCH(bool, stirbt);
        TempBase base;
        QProcess* erstes = erstesProgramm(base.path());
        QVERIFY(erstes);
        if (stirbt)
            erstes->kill();
        else
            erstes->closeWriteChannel();
        QVERIFY(erstes->waitForFinished(10000));
        // A killed program leaves its lock behind; it is taken over all the same.
        QCOMPARE(QFileInfo::exists(base.file(Programmstart::Sperrdatei)), stirbt);

        MessageRecorder meldungen;
        const auto sperre = Programmstart::Basisordner_sperren(base.path());
        QVERIFY(sperre);
        QVERIFY(sperre->isLocked());
        QVERIFY(meldungen.texts.isEmpty());

        // ...and it holds the folder from now on.
        QProcess* weiteres = starten({"--als-programm", base.path()});
        QVERIFY(weiteres->waitForFinished(10000));
        QCOMPARE(weiteres->exitCode(), 1);
    }

    // The lock outlives the first minutes: only a program that is gone gives its folder up.
    void lockIsNotStaleByAge() {
        TempBase base;
        QVERIFY(erstesProgramm(base.path()));
        const QString sperrdatei = base.file(Programmstart::Sperrdatei);
        QFile f(sperrdatei);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        f.close();
        MessageRecorder meldungen;
        QVERIFY(!Programmstart::Basisordner_sperren(base.path()));
    }

    void writePastFileSizeLimitFailsInsteadOfEndingTheProgram() {
        TempBase base;
        base.write("termine.txt", "alt\n");
        QProcess* p = starten({"--ueber-grenze", base.file("termine.txt")});
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(p->readAllStandardOutput(), QByteArray("abgelehnt"));
        QCOMPARE(base.read("termine.txt"), QByteArray("alt\n"));
        QCOMPARE(eintraege(base.path()), QStringList{"termine.txt"});
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--als-programm") == 0) {
        QCoreApplication app(argc, argv);
        return alsProgramm(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], "--ueber-grenze") == 0)
        return ueberGrenze(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestProgrammstart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programmstart.moc"
