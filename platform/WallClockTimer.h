#pragma once
// A timer that fires when the system's clock reaches a moment, not after a span of time. A QTimer
// runs on the monotonic clock, which ignores a step of the clock (the user's, or NTP's) and stands
// still during a suspend, so a wake planned from the wall clock comes late after either. This one is a
// timerfd on CLOCK_REALTIME armed for the absolute moment: it fires on time across a suspend, and when
// the clock is set while it waits, the kernel cancels it; it is then armed again for the same moment
// (firing at once when that has passed) and says so with clockSet(). Not armed, it never wakes anyone.

#include <QDateTime>
#include <QObject>

class QSocketNotifier;
class QTimer;

namespace platform {

class WallClockTimer : public QObject {
    Q_OBJECT
public:
    explicit WallClockTimer(QObject* parent = nullptr);
    ~WallClockTimer() override;

    /// Fires timeout() once, when the system's clock reaches when (at once for a moment already past);
    /// replaces the moment it waited for.
    void start(const QDateTime& when);
    void stop();
    [[nodiscard]] bool isActive() const { return m_target.isValid(); }
    /// The moment it waits for; invalid while not armed.
    [[nodiscard]] QDateTime target() const { return m_target; }
    /// Milliseconds until it fires, as the system counts them now; -1 while not armed.
    [[nodiscard]] qint64 remainingTime() const;

signals:
    void timeout();
    /// The clock was set (or the machine woke from a suspend) while it waited; it waits on for the
    /// same moment. Whoever planned that moment from the wall clock may plan it anew.
    void clockSet();

protected:
    /// One read of the timer: the number of expirations, or minus the error number (-EAGAIN: nothing
    /// yet; -ECANCELED: the clock was set, and what had expired is dropped). The kernel's answer; a test
    /// answers for it, since no test may set the machine's clock.
    virtual qint64 readExpirations();
    [[nodiscard]] int descriptor() const { return m_fd; }

private:
    void arm();
    void readable();
    void fire();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_fallback = nullptr; // only where no timerfd could be made: late after a step, but it fires
    QDateTime m_target;
};

} // namespace platform
