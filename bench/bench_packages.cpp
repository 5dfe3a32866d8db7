// The package page at a realistic size: 5,000 packages, against the time dpkg itself takes here.
#include "app/Window1.h"
#include "bench/BenchRegistry.h"
#include "packages/Paketmanager.h"
#include "tests/support/Fakes.h"

#include <QtTest>
#include <memory>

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
    std::unique_ptr<testsupport::TempBase> base;
    std::unique_ptr<testsupport::FakeShell> shell;
    std::unique_ptr<testsupport::MessageRecorder> messages;

    // The window as the user has it: package page shown, 5,000 packages listed.
    Window1* packagePage() {
        Window1* w = Window1::instance();
        w->switchPage(Window1::PackagesPage);
        if (!QTest::qWaitForWindowExposed(w)) qWarning("window not exposed");
        return w;
    }

private slots:
    void init() {
        base = std::make_unique<testsupport::TempBase>();
        shell = std::make_unique<testsupport::FakeShell>();
        shell->outputs[QStringLiteral("dpkg")] = listing(5000);
        messages = std::make_unique<testsupport::MessageRecorder>();
    }
    void cleanup() {
        Window1::destroyInstance();
        Paketmanager::reset();
        messages.reset();
        shell.reset();
        base.reset();
    }

    // The reference: the real "dpkg --list" of this machine, through the real runner.
    void dpkgListOnThisMachine() {
        shell.reset();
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

    // What ZeigePakete costs beyond dpkg itself: parsing and filling ListBox3, painted.
    void parseAndFill5000() {
        Window1* w = packagePage();
        QBENCHMARK {
            Paketmanager::ZeigePakete();
            w->ListBox3->viewport()->repaint();
        }
        QCOMPARE(w->ListBox3->rowCount(), 5000);
    }

    // The first key in an empty field: every name matches, all 5,000 rows are rebuilt.
    void keystrokeMatchingAll() {
        Window1* w = packagePage();
        QBENCHMARK {
            {
                const QSignalBlocker quiet(w->TextField15);
                w->TextField15->clear();
            }
            QTest::keyClick(w->TextField15, Qt::Key_L);
            w->ListBox3->viewport()->repaint();
        }
        QCOMPARE(w->ListBox3->rowCount(), 5000);
    }

    // A key that narrows the list to a few rows.
    void keystrokeNarrowing() {
        Window1* w = packagePage();
        QBENCHMARK {
            {
                const QSignalBlocker quiet(w->TextField15);
                w->TextField15->setText(QStringLiteral("lib424"));
            }
            QTest::keyClick(w->TextField15, Qt::Key_2);
            w->ListBox3->viewport()->repaint();
        }
        QCOMPARE(w->ListBox3->rowCount(), 1);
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
