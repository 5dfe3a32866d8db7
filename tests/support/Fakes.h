#pragma once
// Test doubles for the seams. Install them before Window1 is created; uninstall in cleanup().

#include "platform/Seams.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// Records every command as [program, args...] and answers canned output by program name.
class FakeShell : public seams::ShellRunner {
public:
    FakeShell();
    ~FakeShell() override;

    QList<QStringList> calls;        // program first, then its arguments
    QList<seams::Command> commands;  // the full requests, options included
    QHash<QString, QString> outputs; // program -> output answered
    bool jobsRunning = false;        // what isRunning() answers for started jobs (result() answers at once)
    QStringList timingOut;           // programs whose run() answers as if killed after its timeout

    seams::Result run(const seams::Command& command) override;
    std::unique_ptr<seams::Job> start(const seams::Command& command) override;

    // true when any recorded call's program or argument contains text
    [[nodiscard]] bool anyCallContains(const QString& text) const;

private:
    seams::Result answer(const seams::Command& command); // records the call
};

// Runs rm for real while real is set (argument lists, no shell, through the real runner), so a folder
// delete meets the file system; every call is recorded and all else answered like FakeShell.
class FolderShell : public FakeShell {
public:
    bool real = false;

    std::unique_ptr<seams::Job> start(const seams::Command& command) override;
};

// Records message texts instead of showing a modal box.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    QStringList texts;
};

// Fixes "now".
class FixedClock {
public:
    explicit FixedClock(const QDateTime& when);
    ~FixedClock();
    void set(const QDateTime& when) { m_when = when; }

private:
    QDateTime m_when;
};

// A temporary base folder, installed as privat's base folder for its lifetime.
class TempBase {
public:
    TempBase();
    ~TempBase();
    [[nodiscard]] QString path() const; // no trailing "/"
    [[nodiscard]] QString file(const QString& relative) const { return path() + u'/' + relative; }
    void write(const QString& relative, const QByteArray& bytes) const; // creates parent folders
    [[nodiscard]] QByteArray read(const QString& relative) const;
    void mkdir(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
