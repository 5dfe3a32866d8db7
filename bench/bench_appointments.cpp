// Appointments at scale: 10,000 lines in termine.txt; adding one (sort, atomic write, relist) and
// switching the view to "Diese Woche".
#include "app/Window1.h"
#include "appointments/Terminkalender.h"
#include "bench/BenchRegistry.h"
#include "tests/support/WindowFixture.h"

#include <QtTest>
#include <memory>

using namespace testsupport;

namespace {
// Every size in this benchmark and every row-count check depends on this count.
constexpr int kTermine = 10000;

// Builds "dd.MM.yyyy=HH:MM=text" lines, five per day from 01.01.2024, with hours 08–19 and minutes
// alternating 45/15. For example, i = 7 lands on day 7/5 = 1 with hour 8+7 = 15 and odd minute 15,
// giving "02.01.2024=15:15=Termin Nummer 7 beim Zahnarzt".
QByteArray termine() {
    QByteArray b;
    const QDate first(2024, 1, 1);
    for (int i = 0; i < kTermine; ++i)
        b += first.addDays(i / 5).toString(QStringLiteral("dd.MM.yyyy")).toUtf8() + '=' +
             QByteArray::number(8 + i % 12).rightJustified(2, '0') + ":" + (i % 2 ? "15" : "45") +
             "=Termin Nummer " + QByteArray::number(i) + " beim Zahnarzt\n";
    return b;
}
} // namespace

class BenchAppointments : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;

private slots:
    void init() {
        fx = std::make_unique<WindowFixture>();
        fx->base.write(QStringLiteral("termine.txt"), termine());
        // 11.06.2025 is day 527 of the generated range, which spans 2,000 days. So every day of
        // its week holds five appointments, which gives the 35 rows expected below.
        fx->fixClock(QDateTime(QDate(2025, 6, 11), QTime(10, 0)));
        // The appointments page is shown before any round, so the list widgets are filled when the
        // benchmark starts.
        Window1::instance()->switchPage(Window1::AppointmentsPage);
    }
    void cleanup() { fx.reset(); }

    void addOneTo10000() {
        Window1* w = Window1::instance();
        int n = 0;
        // Each round adds one appointment on 20.08.2025, and n gives every one a distinct text.
        QBENCHMARK {
            w->Label4->setText(QStringLiteral("20.08.2025"));
            w->PopupMenu2->setSelectedRow(30);
            w->TextField3->setText(QStringLiteral("neu %1").arg(++n));
            w->Button5->click();
        }
        // An empty message log means no round triggered a message.
        QVERIFY(fx->messages.texts.isEmpty());
        QVERIFY(Terminkalender::Termine.size() > kTermine);
    }

    void steps_sort_write_relist_data() {
        QTest::addColumn<int>("step");
        QTest::newRow("sort") << 0;
        QTest::newRow("write") << 1;
        QTest::newRow("relist") << 2;
    }
    void steps_sort_write_relist() {
        QFETCH(int, step);
        QBENCHMARK {
            if (step == 0) {
                // Swapping the first and last entries breaks the order, so every sort round has
                // real work to do.
                Terminkalender::Termine.swapItemsAt(0, kTermine - 1);
                Terminkalender::Termine_sortieren();
            } else if (step == 1) {
                QVERIFY(Terminkalender::Termine_speichern());
            } else {
                Terminkalender::AlleTermineAnzeigen();
            }
        }
    }

    void switchTo_DieseWoche_with10000() {
        Window1* w = Window1::instance();
        QBENCHMARK {
            w->PopupMenu3->setSelectedRow(3); // "Diese Woche"
            w->PopupMenu3->setSelectedRow(0); // back to "Alle", so the next round switches again
        }
        // Each round ends back on "Alle", so the full list of 10,000 is shown.
        QCOMPARE(w->ListBox2->rowCount(), kTermine);
    }

    void switchOnlyTo_DieseWoche_with10000() {
        Window1* w = Window1::instance();
        QBENCHMARK {
            w->PopupMenu3->setSelectedRow(-1);
            w->PopupMenu3->setSelectedRow(3);
        }
        QCOMPARE(w->ListBox2->rowCount(), 35); // five a day
    }
};

ORDAVIX_REGISTER_BENCH(BenchAppointments)
#include "bench_appointments.moc"
