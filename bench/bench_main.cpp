#include "bench/BenchRegistry.h"
#include "bench/QuietMessages.h"
#include "bench/RealisticFolder.h"

#include <QApplication>
#include <QtTest>

std::vector<BenchFactory>& benchFactories() {
    static std::vector<BenchFactory> factories;
    return factories;
}

namespace {
// qExec, with the noise filtered in front of Qt Test's own message handler (which qInit installs).
int runQuietly(QObject* bench, int argc, char** argv) {
    QTest::qInit(bench, argc, argv);
    int failures = 0;
    {
        const QuietMessages quiet;
        failures = QTest::qRun();
    }
    QTest::qCleanup();
    return failures;
}
} // namespace

// ordavix_bench [ClassName] [Qt Test options and functions]: with a class name first, only that class
// runs, and the rest of the arguments (e.g. one function) go to it alone.
// ordavix_bench --write-folder DIR: writes the realistic base folder into DIR and ends.
int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--write-folder") == 0) {
        fillRealisticFolder(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QByteArray only = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    int failures = 0;
    for (const BenchFactory& make : benchFactories()) {
        const std::unique_ptr<QObject> bench = make();
        if (only == bench->metaObject()->className()) {
            argv[1] = argv[0];
            return runQuietly(bench.get(), argc - 1, argv + 1);
        }
    }
    for (const BenchFactory& make : benchFactories()) {
        const std::unique_ptr<QObject> bench = make();
        failures += runQuietly(bench.get(), argc, argv);
    }
    return failures;
}
