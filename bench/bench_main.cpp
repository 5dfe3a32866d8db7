#include "bench/BenchRegistry.h"

#include <QApplication>
#include <QtTest>

std::vector<BenchFactory>& benchFactories() {
    static std::vector<BenchFactory> factories;
    return factories;
}

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    int failures = 0;
    for (const BenchFactory& make : benchFactories()) {
        const std::unique_ptr<QObject> bench = make();
        failures += QTest::qExec(bench.get(), argc, argv);
    }
    return failures;
}
