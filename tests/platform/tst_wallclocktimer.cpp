// The wall-clock timer against the system's real clock, which no test may set: where the clock is set
// while it waits, a timer of the test answers its read as the kernel then does.
#include "platform/WallClockTimer.h"

#include <QSignalSpy>
#include <QSocketNotifier>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <sys/resource.h>
#include <sys/timerfd.h>

using platform::WallClockTimer;

namespace {

// Generous: other builds and tests share the machine.
constexpr int kSpaet = 2000;

// Answers the next read as the kernel does after the clock was set: what had expired is dropped, the
// timer stays dead until it is armed again, and the read says ECANCELED.
class GestellteUhr : public WallClockTimer {
public:
    bool gestellt = false;

    // Makes the timer readable, as the kernel does when it cancels it.
    void uhrStellen() {
        gestellt = true;
        QEvent lesbar(QEvent::SockAct);
        QCoreApplication::sendEvent(findChild<QSocketNotifier*>(), &lesbar);
    }

protected:
    qint64 readExpirations() override {
        if (!gestellt) return WallClockTimer::readExpirations();
        gestellt = false;
        (void)WallClockTimer::readExpirations();
        const itimerspec aus{};
        ::timerfd_settime(descriptor(), 0, &aus, nullptr);
        return -ECANCELED;
    }
};

} // namespace

class TestWallClockTimer : public QObject {
    Q_OBJECT

    // Waits for the one timeout and checks that it came at the moment, neither before nor long after.
    static void kamZurZeit(WallClockTimer& t, QSignalSpy& ausgeloest, QList<QDateTime>& wann,
                           const QDateTime& ziel) {
        QTRY_COMPARE_WITH_TIMEOUT(ausgeloest.count(), 1, 5000);
        QCOMPARE(wann.size(), 1);
        QVERIFY2(wann.at(0) >= ziel, qPrintable(wann.at(0).toString(Qt::ISODateWithMs)));
        QVERIFY(wann.at(0) < std::max(ziel, QDateTime::currentDateTime()).addMSecs(kSpaet));
        QVERIFY(!t.isActive());
        QCOMPARE(t.remainingTime(), qint64(-1));
        QTest::qWait(100);
        QCOMPARE(ausgeloest.count(), 1); // once
    }

    // Keeps when each timeout came, by the system's clock.
    static void merken(WallClockTimer& t, QList<QDateTime>& wann) {
        QObject::connect(&t, &WallClockTimer::timeout, &t,
                         [&wann] { wann.append(QDateTime::currentDateTime()); });
    }

private slots:
    void firesAtTheMoment_data() {
        // clang-format off
        QTest::addColumn<qint64>("ab");
        QTest::newRow("ahead") << qint64(300);
        QTest::newRow("already past") << qint64(-3600 * 1000);
        QTest::newRow("before 1970") << qint64(-60LL * 365 * 24 * 3600 * 1000);
        // clang-format on
    }
    void firesAtTheMoment() {
        QFETCH(qint64, ab);
        WallClockTimer t;
        QSignalSpy ausgeloest(&t, &WallClockTimer::timeout);
        QList<QDateTime> wann;
        merken(t, wann);
        QVERIFY(!t.isActive());
        QCOMPARE(t.remainingTime(), qint64(-1));
        const QDateTime ziel = QDateTime::currentDateTime().addMSecs(ab);
        t.start(ziel);
        QVERIFY(t.isActive());
        QCOMPARE(t.target(), ziel);
        QVERIFY(t.remainingTime() <= std::max<qint64>(ab, 0));
        kamZurZeit(t, ausgeloest, wann, ziel);
    }

    void stoppedOrReplacedMomentNeverFires() {
        WallClockTimer t;
        QSignalSpy ausgeloest(&t, &WallClockTimer::timeout);
        QList<QDateTime> wann;
        merken(t, wann);
        t.start(QDateTime::currentDateTime().addMSecs(100));
        t.stop();
        QVERIFY(!t.isActive());
        QCOMPARE(t.remainingTime(), qint64(-1));
        QTest::qWait(300);
        QCOMPARE(ausgeloest.count(), 0);

        t.start(QDateTime::currentDateTime().addMSecs(50));
        const QDateTime spaeter = QDateTime::currentDateTime().addMSecs(400);
        t.start(spaeter);
        kamZurZeit(t, ausgeloest, wann, spaeter);
    }

    // The clock set while it waits, or a suspend that ends after the moment: the kernel drops the timer,
    // which is armed again for the same moment and so fires on time, or at once when that has passed.
    void clockSetArmsItAgainForTheSameMoment_data() {
        // clang-format off
        QTest::addColumn<qint64>("ab");
        QTest::addColumn<int>("gestelltNach");
        QTest::newRow("while it waits") << qint64(400) << 0;
        QTest::newRow("after the moment passed unseen") << qint64(100) << 300;
        // clang-format on
    }
    void clockSetArmsItAgainForTheSameMoment() {
        QFETCH(qint64, ab);
        QFETCH(int, gestelltNach);
        GestellteUhr t;
        QSignalSpy ausgeloest(&t, &WallClockTimer::timeout);
        QSignalSpy gestellt(&t, &WallClockTimer::clockSet);
        QList<QDateTime> wann;
        merken(t, wann);
        const QDateTime ziel = QDateTime::currentDateTime().addMSecs(ab);
        t.start(ziel);
        QThread::msleep(gestelltNach); // no event comes meanwhile
        t.uhrStellen();
        QCOMPARE(gestellt.count(), 1);
        if (QDateTime::currentDateTime() < ziel) {
            QVERIFY(t.isActive());
            QVERIFY(t.remainingTime() > 0);
            QVERIFY(t.remainingTime() <= ab);
        }
        kamZurZeit(t, ausgeloest, wann, ziel);
        QCOMPARE(gestellt.count(), 1);
    }

    // Where the system gives no timer descriptor (none left to the process), it still fires.
    void firesWithoutADescriptorToo() {
        rlimit vorher{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &vorher), 0);
        rlimit keine = vorher;
        keine.rlim_cur = 0;
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &keine), 0);
        WallClockTimer t;
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &vorher), 0);
        QVERIFY(!t.findChild<QSocketNotifier*>());

        QSignalSpy ausgeloest(&t, &WallClockTimer::timeout);
        QList<QDateTime> wann;
        merken(t, wann);
        const QDateTime ziel = QDateTime::currentDateTime().addMSecs(200);
        t.start(ziel);
        QVERIFY(t.isActive());
        kamZurZeit(t, ausgeloest, wann, ziel);
    }
};

QTEST_GUILESS_MAIN(TestWallClockTimer)
#include "tst_wallclocktimer.moc"
