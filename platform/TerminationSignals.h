#pragma once
// SIGTERM, SIGHUP and SIGINT as a Qt signal, so that a shutdown, a closed terminal or Ctrl+C end the
// program in its event loop instead of in the middle of anything. The handler only write()s the
// signal's number into a pipe; a QSocketNotifier on its other end emits received() (Qt's pattern for
// Unix signals: no Qt call inside a handler). SIGHUP and SIGINT stay ignored where they were ignored
// at start (nohup). One object at a time; it puts the previous handlers back when it goes.

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace platform {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    /// True once one of the signals has been received.
    [[nodiscard]] bool arrived() const { return m_arrived; }

signals:
    void received(int signal);

private:
    void read();

    QSocketNotifier* m_notifier = nullptr;
    bool m_arrived = false;
    struct sigaction m_previous[3] = {};
};

} // namespace platform
