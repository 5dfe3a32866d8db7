#include "platform/Seams.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>

#include <fcntl.h>
#include <unistd.h>

namespace seams {

namespace {
QString g_baseFolder;
std::function<QDateTime()> g_clock;
std::function<void(const QString&)> g_message;
ShellRunner* g_shell = nullptr;

void prepare(QProcess& p, const Command& c) {
    p.setProgram(c.program);
    p.setArguments(c.arguments);
    p.setProcessChannelMode(c.mergeErrorOutput ? QProcess::MergedChannels : QProcess::SeparateChannels);
    if (!c.unsetEnvironment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : c.unsetEnvironment)
            env.remove(name);
        p.setProcessEnvironment(env);
    }
}

// Waits for a started process to end (up to timeoutMs, -1: no limit; then it is killed) and takes
// its output. Output the process wrote before we asked is kept by QProcess, however long ago it ended.
Result finish(QProcess& p, int timeoutMs) {
    Result r;
    if (p.state() == QProcess::Starting) p.waitForStarted();
    if (p.error() == QProcess::FailedToStart) {
        r.started = false;
        return r;
    }
    if (!p.waitForFinished(timeoutMs)) {
        r.timedOut = p.state() != QProcess::NotRunning;
        p.kill();
        p.waitForFinished(1000);
    }
    r.output = QString::fromLocal8Bit(p.readAllStandardOutput());
    return r;
}

class ProcessJob : public Job {
public:
    explicit ProcessJob(const Command& c) {
        prepare(m_process, c);
        // Nobody reads a started command's output before its result is asked for: in a pipe that holds
        // all of it the command runs to its end meanwhile, instead of stopping at the first 64 KiB.
        // Where the pipe can't grow, it stays as it was.
        m_process.setChildProcessModifier([] { ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20); });
        m_process.start();
    }
    ~ProcessJob() override {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(1000);
        }
    }
    bool isRunning() override {
        m_process.waitForFinished(0); // lets QProcess notice the end without an event loop
        return m_process.state() != QProcess::NotRunning;
    }
    Result result() override { return finish(m_process, -1); }

private:
    QProcess m_process;
};

class ProcessRunner : public ShellRunner {
public:
    Result run(const Command& c) override {
        QProcess p;
        prepare(p, c);
        p.start();
        return finish(p, c.timeoutMs);
    }
    std::unique_ptr<Job> start(const Command& c) override { return std::make_unique<ProcessJob>(c); }
};
} // namespace

QString baseFolder() {
    if (!g_baseFolder.isEmpty()) return g_baseFolder;
    QString dir = QCoreApplication::applicationDirPath();
    while (dir.size() > 1 && dir.endsWith(u'/'))
        dir.chop(1);
    return dir == QLatin1String("/") ? QString() : dir;
}

void setBaseFolder(const QString& folder) {
    g_baseFolder = folder;
}

QDateTime now() {
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

QDateTime systemTimeOf(const QDateTime& t) {
    if (!g_clock || !t.isValid()) return t;
    return QDateTime::currentDateTime().addMSecs(g_clock().msecsTo(t));
}

void setClock(std::function<QDateTime()> clock) {
    g_clock = std::move(clock);
}

void message(const QString& text) {
    if (g_message) {
        g_message(text);
        return;
    }
    // Messages name paths and file text, which may hold anything: read as rich text, a name with a tag
    // would show as markup and load what it names (a FIFO there waits for a writer for good).
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

void setMessageHandler(std::function<void(const QString&)> handler) {
    g_message = std::move(handler);
}

ShellRunner& shell() {
    static ProcessRunner real;
    return g_shell ? *g_shell : real;
}

void setShellRunner(ShellRunner* runner) {
    g_shell = runner;
}

} // namespace seams
