// The package page at a realistic size: 5,000 packages, against the time dpkg itself takes here.
#include "app/Window1.h"
#include "bench/BenchRegistry.h"
#include "packages/Paketmanager.h"
#include "tests/support/Fakes.h"
#include "tests/support/Fixtures.h"

#include <QtTest>
#include <memory>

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
        shell->outputs[QStringLiteral("dpkg")] = testsupport::dpkg::libraries(5000);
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
        const QString out = testsupport::dpkg::libraries(5000);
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
        const Paketmanager::Listing l = Paketmanager::parseListing(testsupport::dpkg::libraries(5000));
        QBENCHMARK {
            const QList<qint64> hits = Paketmanager::Paketnamensuche(l.pname, QStringLiteral("42"));
            Q_UNUSED(hits);
        }
    }
};

ORDAVIX_REGISTER_BENCH(BenchPackages)
#include "bench_packages.moc"
