// The package page at a realistic size: 5,000 packages, against the time dpkg itself takes here.
#include "bench/BenchRegistry.h"
#include "packages/Paketmanager.h"

#include <QtTest>

namespace {

QString listing(int packages) {
    QString out = QStringLiteral(
        "Desired=Unknown/Install/Remove/Purge/Hold\n"
        "| Status=Not/Inst/Conf-files/Unpacked/halF-conf/Half-inst/trig-aWait/Trig-pend\n"
        "|/ Err?=(none)/Reinst-required (Status,Err: uppercase=bad)\n"
        "||/ Name                                      Version                        Architecture "
        "Description\n"
        "+++-=========================================-==============================-============-"
        "=====================================================\n");
    for (int i = 0; i < packages; ++i) {
        const QString name = QStringLiteral("lib%1-example-package").arg(i);
        const QString version = QStringLiteral("1.%1.%2-3+deb12u1").arg(i % 17).arg(i % 101);
        out += QStringLiteral("ii  %1 %2 %3 %4\n")
                   .arg(name, -41)
                   .arg(version, -30)
                   .arg(i % 3 ? QStringLiteral("amd64") : QStringLiteral("all"), -12)
                   .arg(QStringLiteral("example library number %1 for benchmarking the list").arg(i));
    }
    return out;
}

} // namespace

class BenchPackages : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Paketmanager::reset(); }

    void dpkgListOnThisMachine() {
        QBENCHMARK {
            const seams::Result r = seams::shell().run(Paketmanager::listingCommand());
            Q_UNUSED(r);
        }
    }

    void parse5000() {
        const QString out = listing(5000);
        QBENCHMARK {
            const Paketmanager::Listing l = Paketmanager::parseListing(out);
            QCOMPARE(l.pname.size(), 5000);
        }
    }

    void search5000() {
        const Paketmanager::Listing l = Paketmanager::parseListing(listing(5000));
        QBENCHMARK {
            const QList<qint64> hits = Paketmanager::Paketnamensuche(l.pname, QStringLiteral("42"));
            Q_UNUSED(hits);
        }
    }
};

ORDAVIX_REGISTER_BENCH(BenchPackages)
#include "bench_packages.moc"
