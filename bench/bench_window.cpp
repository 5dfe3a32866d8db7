// Start-up cost: building Window1 with its opening sequence on a realistic base folder
// (30 categories, 2,000 appointments, 2,000 contacts, a 3,000-package listing).
#include "app/Window1.h"
#include "bench/BenchRegistry.h"
#include "bench/RealisticFolder.h"
#include "tests/support/Fakes.h"

#include <QtTest>
#include <memory>

using namespace testsupport;

namespace {

// Builds text shaped like a dpkg listing: five header lines, then one "ii" row per package. The
// negative widths left-align the name in 25 columns and the version in 16. Versions repeat every
// 50 packages, so package 7 and package 57 both get "1.7-1".
QString packageListing(int packages) {
    QString out =
        QStringLiteral("Desired=Unknown/Install/Remove/Purge/Hold\n"
                       "| Status=Not/Inst/Conf-files/Unpacked/halF-conf/Half-inst/trig-aWait/Trig-pend\n"
                       "|/ Err?=(none)/Reinst-required (Status,Err: uppercase=bad)\n"
                       "||/ Name                      Version          Architecture Description\n"
                       "+++-=========================-================-============-==============\n");
    for (int i = 0; i < packages; ++i)
        out += QStringLiteral("ii  %1 %2 amd64        package number %3 of the benchmark\n")
                   .arg(QStringLiteral("paket%1").arg(i), -25)
                   .arg(QStringLiteral("1.%1-1").arg(i % 50), -16)
                   .arg(i);
    return out;
}

} // namespace

class BenchWindow : public QObject {
    Q_OBJECT
private slots:
    void constructWindowWithOpeningSequence() {
        TempBase base;
        fillRealisticFolder(base.path());
        FakeShell shell;
        // The fake shell answers the "dpkg" command with this listing.
        shell.outputs.insert(QStringLiteral("dpkg"), packageListing(3000));
        MessageRecorder messages;
        {
            // The figure only means something if everything was really loaded.
            Window1* w = Window1::instance();
            // These counts match the seeded 3,000 packages, 2,000 and 2,000 records and 30
            // categories. A partial load would make the timing below meaningless.
            QCOMPARE(w->findChild<platform::ListBox*>(QStringLiteral("ListBox3"))->rowCount(), 3000);
            QCOMPARE(w->findChild<platform::ListBox*>(QStringLiteral("ListBox2"))->rowCount(), 2000);
            QCOMPARE(w->findChild<platform::ListBox*>(QStringLiteral("myListBox1"))->rowCount(), 2000);
            QCOMPARE(w->findChild<platform::PopupMenu*>(QStringLiteral("PopupMenu1"))->rowCount(), 30);
            // The window is destroyed before timing, so each timed run starts with no instance.
            Window1::destroyInstance();
        }
        QBENCHMARK {
            Window1* w = Window1::instance();
            QVERIFY(w);
            Window1::destroyInstance();
        }
        // Any message raised while building or loading, such as a load error, fails the benchmark.
        QVERIFY(messages.texts.isEmpty());
    }
};

ORDAVIX_REGISTER_BENCH(BenchWindow)
#include "bench_window.moc"
