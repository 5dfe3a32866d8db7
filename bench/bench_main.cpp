#include "bench/BenchRegistry.h"

#include <QApplication>
#include <QtTest>

std::vector<BenchFactory>& benchFactories() {
    static std::vector<BenchFactory> factories;
    return factories;
}

// ordavix_bench [ClassName] [Qt Test options and functions]: with a class name first, only that class
// runs, and the rest of the arguments (e.g. one function) go to it alone.
int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QByteArray only = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    int failures = 0;
    for (const BenchFactory& make : benchFactories()) {
        const std::unique_ptr<QObject> bench = make();
        if (only == bench->metaObject()->className()) {
            argv[1] = argv[0];
            return QTest::qExec(bench.get(), argc - 1, argv + 1);
        }
    }
    for (const BenchFactory& make : benchFactories()) {
        const std::unique_ptr<QObject> bench = make();
        failures += QTest::qExec(bench.get(), argc, argv);
    }
    return failures;
}
