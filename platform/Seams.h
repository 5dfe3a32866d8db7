#pragma once
// The only places where the program touches the outside world: base folder, shell, message box, clock.
// Each has a real default; tests replace it before Window1 is created.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace seams {

// ---- base folder: the folder that holds the program (and therefore its data)
// Empty override = the executable's folder. No trailing "/".
[[nodiscard]] QString baseFolder();
void setBaseFolder(const QString& folder);

// ---- clock
[[nodiscard]] QDateTime now();
void setClock(std::function<QDateTime()> clock); // nullptr restores the real clock
// The moment of the system's clock at which now() shows t, for timers the system runs: t itself with
// the real clock; with a test's clock, as far from the system's present as t is from now().
[[nodiscard]] QDateTime systemTimeOf(const QDateTime& t);

// ---- message box: every modal message of the program goes through here
void message(const QString& text);
void setMessageHandler(std::function<void(const QString&)> handler); // nullptr restores the real box

// ---- shell runner: a program and its arguments, never a shell command line
struct Command {
    Command() = default;
    Command(QString program_, QStringList arguments_)
        : program(std::move(program_)), arguments(std::move(arguments_)) {}
    QString program;
    QStringList arguments;
    bool mergeErrorOutput = true; // false: only standard output is returned
    QStringList unsetEnvironment; // variables removed from the child's environment
    int timeoutMs = -1;           // sync only: -1 waits for the end; on timeout the process is killed
};

struct Result {
    QString output;
    bool timedOut = false;
    bool started = true;
};

class Job {
public:
    virtual ~Job() = default;
    [[nodiscard]] virtual bool isRunning() = 0;
    // Waits for the end and answers as run() would have (no time-out).
    [[nodiscard]] virtual Result result() = 0;
};

class ShellRunner {
public:
    virtual ~ShellRunner() = default;
    virtual Result run(const Command& command) = 0;
    virtual std::unique_ptr<Job> start(const Command& command) = 0;
};

[[nodiscard]] ShellRunner& shell();
void setShellRunner(ShellRunner* runner); // not owned; nullptr restores the real runner

} // namespace seams
