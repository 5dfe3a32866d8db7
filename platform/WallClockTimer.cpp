#include "platform/WallClockTimer.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcWallClock, "ordavix.platform.wallclock")

namespace platform {

WallClockTimer::WallClockTimer(QObject* parent) : QObject(parent) {
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &WallClockTimer::readable);
        return;
    }
    const int fehler = errno;
    qCWarning(lcWallClock) << "no timerfd, waiting on the monotonic clock:" << std::strerror(fehler);
    m_fallback = new QTimer(this);
    m_fallback->setSingleShot(true);
    m_fallback->setTimerType(Qt::PreciseTimer);
    connect(m_fallback, &QTimer::timeout, this, [this] {
        // A wait longer than a QTimer holds, or a clock set back meanwhile, ends early: wait on.
        if (QDateTime::currentDateTime() < m_target)
            arm();
        else
            fire();
    });
}

WallClockTimer::~WallClockTimer() {
    delete m_notifier; // before the descriptor it watches is closed
    if (m_fd >= 0) ::close(m_fd);
}

void WallClockTimer::start(const QDateTime& when) {
    if (!when.isValid()) {
        stop();
        return;
    }
    m_target = when;
    arm();
}

void WallClockTimer::stop() {
    m_target = QDateTime();
    if (m_fallback) {
        m_fallback->stop();
        return;
    }
    // Disarmed without TFD_TIMER_CANCEL_ON_SET: not even a set clock wakes it.
    const itimerspec aus{};
    ::timerfd_settime(m_fd, 0, &aus, nullptr);
}

qint64 WallClockTimer::remainingTime() const {
    if (!isActive()) return -1;
    if (m_fallback) return std::max<qint64>(QDateTime::currentDateTime().msecsTo(m_target), 0);
    itimerspec rest{};
    if (::timerfd_gettime(m_fd, &rest) != 0) return -1;
    return qint64(rest.it_value.tv_sec) * 1000 + rest.it_value.tv_nsec / 1000000;
}

void WallClockTimer::arm() {
    if (m_fallback) {
        const qint64 ms = QDateTime::currentDateTime().msecsTo(m_target);
        m_fallback->start(int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
        return;
    }
    // An all-zero time would disarm it: a moment at or before 1970 is long past, and one nanosecond
    // after it fires at once just as well.
    const qint64 ms = std::max<qint64>(m_target.toMSecsSinceEpoch(), 0);
    itimerspec wann{};
    wann.it_value.tv_sec = ms / 1000;
    wann.it_value.tv_nsec = ms % 1000 * 1000000 + (ms == 0 ? 1 : 0);
    if (::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &wann, nullptr) != 0) {
        const int fehler = errno;
        qCWarning(lcWallClock) << "timerfd not armed for" << m_target << std::strerror(fehler);
    }
}

qint64 WallClockTimer::readExpirations() {
    quint64 n = 0;
    if (::read(m_fd, &n, sizeof n) == qint64(sizeof n)) return qint64(n);
    return -errno;
}

void WallClockTimer::readable() {
    const qint64 n = readExpirations();
    if (!isActive()) return; // stopped meanwhile
    if (n == -ECANCELED) {
        // The kernel dropped the timer with the old clock: armed again for the same moment.
        arm();
        emit clockSet();
    } else if (n > 0) {
        fire();
    }
}

void WallClockTimer::fire() {
    m_target = QDateTime();
    emit timeout();
}

} // namespace platform
