#include <QtTest>

class Bench : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(Bench)
#include "bench_main.moc"
