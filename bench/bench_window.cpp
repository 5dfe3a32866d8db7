// Start-up cost: building Window1 with its opening sequence on a realistic base folder
// (30 categories, 2,000 appointments, 2,000 contacts, a 3,000-package listing).
#include "app/Window1.h"
#include "bench/BenchRegistry.h"
#include "bench/RealisticFolder.h"
#include "tests/support/Fakes.h"
#include "tests/support/Fixtures.h"

#include <QtTest>
#include <memory>

using namespace testsupport;

class BenchWindow : public QObject {
    Q_OBJECT
private slots:
    void constructWindowWithOpeningSequence() {
        TempBase base;
        fillRealisticFolder(base.path());
        FakeShell shell;
        shell.outputs.insert(QStringLiteral("dpkg"), dpkg::numberedPackages(3000));
        MessageRecorder messages;
        {
            // The figure only means something if everything was really loaded.
            Window1* w = Window1::instance();
            QCOMPARE(w->findChild<platform::ListBox*>(QStringLiteral("ListBox3"))->rowCount(), 3000);
            QCOMPARE(w->findChild<platform::ListBox*>(QStringLiteral("ListBox2"))->rowCount(), 2000);
            QCOMPARE(w->findChild<platform::ListBox*>(QStringLiteral("myListBox1"))->rowCount(), 2000);
            QCOMPARE(w->findChild<platform::PopupMenu*>(QStringLiteral("PopupMenu1"))->rowCount(), 30);
            Window1::destroyInstance();
        }
        QBENCHMARK {
            Window1* w = Window1::instance();
            QVERIFY(w);
            Window1::destroyInstance();
        }
        QVERIFY(messages.texts.isEmpty());
    }
};

ORDAVIX_REGISTER_BENCH(BenchWindow)
#include "bench_window.moc"
