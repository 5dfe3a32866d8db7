#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's ends: read by the notifier, written by the handler. -1 while no object is installed.
int g_read = -1;
int g_write = -1;

extern "C" void onSignal(int signal) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // Non-blocking: with the pipe full the program already knows it has to end.
    (void)!::write(g_write, &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    Q_ASSERT(g_read < 0);
    int ends[2];
    // Close-on-exec, so that no command the program starts holds the pipe.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    g_read = ends[0];
    g_write = ends[1];
    m_notifier = new QSocketNotifier(g_read, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::read);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // a system call the signal interrupts goes on
    for (int i = 0; i < 3; ++i) {
        ::sigaction(kSignals[i], nullptr, &m_previous[i]);
        // A hang-up or interrupt ignored at start is the user's choice (nohup, a shell's background
        // job). SIGTERM is how a shutdown ends the program: it always ends it in order.
        if (kSignals[i] != SIGTERM && m_previous[i].sa_handler == SIG_IGN) continue;
        ::sigaction(kSignals[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    if (g_read < 0) return;
    for (int i = 0; i < 3; ++i)
        ::sigaction(kSignals[i], &m_previous[i], nullptr);
    delete m_notifier;
    ::close(g_read);
    ::close(g_write);
    g_read = g_write = -1;
}

void TerminationSignals::read() {
    unsigned char bytes[16];
    ssize_t n;
    while ((n = ::read(g_read, bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            m_arrived = true;
            emit received(bytes[i]);
        }
    }
}

} // namespace platform
