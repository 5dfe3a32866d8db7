/*
 * Implements the test doubles, each of which installs itself into its seam when constructed and
 * resets that seam to null or empty when destroyed: shell runner, message handler, clock and base
 * folder. FakeShell sends both run() and start() through answer(), which records the command and
 * builds the result from the program-keyed outputs and timingOut. start() wraps that result in a
 * job that reads jobsRunning live. FolderShell hands rm to the real runner while real is set and
 * leaves every other command faked.
 */
#include "tests/support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

namespace {
// Holds a reference to the shell's jobsRunning, so a test can flip that flag after start() and
// change what isRunning() answers; the job must not outlive the FakeShell that made it.
class FakeJob : public seams::Job {
public:
    FakeJob(const bool& running, seams::Result result) : m_running(running), m_result(std::move(result)) {}
    bool isRunning() override { return m_running; }
    seams::Result result() override { return m_result; }

private:
    const bool& m_running;
    const seams::Result m_result; // what the command answered when it was started
};
} // namespace

FakeShell::FakeShell() {
    seams::setShellRunner(this);
}
FakeShell::~FakeShell() {
    seams::setShellRunner(nullptr);
}

// Records each call twice: flat, for anyCallContains(), and whole, for option checks. A program
// with no canned output gets an empty string. Example: with outputs["dpkg"] = "x", the command
// dpkg -l appends ["dpkg", "-l"] and answers output "x" with timedOut false.
seams::Result FakeShell::answer(const seams::Command& command) {
    calls.append(QStringList{command.program} + command.arguments);
    commands.append(command);
    seams::Result r;
    r.output = outputs.value(command.program);
    r.timedOut = timingOut.contains(command.program);
    return r;
}

seams::Result FakeShell::run(const seams::Command& command) {
    return answer(command);
}

// The result is fixed when the job starts, so changing outputs afterwards does not reach jobs
// already started.
std::unique_ptr<seams::Job> FakeShell::start(const seams::Command& command) {
    return std::make_unique<FakeJob>(jobsRunning, answer(command));
}

// Matches substrings of the program or any argument, e.g. "tmp" matches a call whose argument is
// "/tmp/a".
bool FakeShell::anyCallContains(const QString& text) const {
    for (const QStringList& call : calls)
        for (const QString& part : call)
            if (part.contains(text)) return true;
    return false;
}

std::unique_ptr<seams::Job> FolderShell::start(const seams::Command& command) {
    if (!real || command.program != QLatin1String("rm")) return FakeShell::start(command);
    calls.append(QStringList{command.program} + command.arguments);
    commands.append(command);
    // Uninstalls the fake so seams::shell() yields the real runner, then reinstalls it; without
    // reinstalling, every later command in the test would reach the real shell.
    seams::setShellRunner(nullptr);
    auto job = seams::shell().start(command);
    seams::setShellRunner(this);
    return job;
}

MessageRecorder::MessageRecorder() {
    // The handler captures this, so the recorder must outlive every message sent while it is
    // installed.
    seams::setMessageHandler([this](const QString& text) { texts.append(text); });
}
MessageRecorder::~MessageRecorder() {
    seams::setMessageHandler(nullptr);
}

FixedClock::FixedClock(const QDateTime& when) : m_when(when) {
    // The lambda reads m_when on each call, so set() changes "now" without installing again.
    seams::setClock([this] { return m_when; });
}
FixedClock::~FixedClock() {
    seams::setClock(nullptr);
}

TempBase::TempBase() {
    seams::setBaseFolder(path());
}
TempBase::~TempBase() {
    seams::setBaseFolder(QString());
}

QString TempBase::path() const {
    // Symlinks are resolved, and the result is empty when the temporary folder does not exist.
    return QFileInfo(m_dir.path()).canonicalFilePath();
}

void TempBase::write(const QString& relative, const QByteArray& bytes) const {
    const QString p = file(relative);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    // A file that cannot be opened is silently left unwritten.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

QByteArray TempBase::read(const QString& relative) const {
    QFile f(file(relative));
    // A missing or unreadable file reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TempBase::mkdir(const QString& relative) const {
    QDir().mkpath(file(relative));
}

} // namespace testsupport
