#pragma once
// What several tests and benchmarks share that is neither a fake nor the window fixture.
//   static void initMain() { testsupport::initMain(); }   in every test class that builds widgets
//   dpkg::fewPackages(), dpkg::shells(), ...               what a fake "dpkg" answers
//   tree(root)                                             every path below root, to see what a run touched
//   folderOnAnotherFileSystem(near)                        a temporary folder where rename(2) can't reach
//   ChildProcesses                                         programs a test starts, killed when it is done

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QProcess;
class QTemporaryDir;

namespace testsupport {

// Does, before the test's application object exists, what the program's main() does before its own:
// a web view created later can then share GL contexts.
void initMain();

// Every path below root, relative to it, sorted; links are listed, never followed.
[[nodiscard]] QStringList tree(const QString& root);

// A temporary folder on another file system than near (in /dev/shm), so that a move between them is a
// copy; nullptr where the machine has none.
[[nodiscard]] std::unique_ptr<QTemporaryDir> folderOnAnotherFileSystem(const QString& near);

// The programs a test starts (often the test binary in a helper role); what still runs is killed
// by killAll() and when the holder goes, so no test leaves one behind for the next.
class ChildProcesses {
public:
    ChildProcesses();
    ~ChildProcesses();
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;
    // inChild runs in the new process before the program replaces it (QProcess's child modifier).
    QProcess* start(const QString& program, const QStringList& arguments,
                    const std::function<void()>& inChild = {});
    void killAll();

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// Listings as `dpkg --list` writes them: a header whose rules are as wide as the columns, then a line
// per package.
namespace dpkg {
// The five lines above the first package of the small listings below.
[[nodiscard]] QString englishHeader();
// The German header wraps the status legend onto a sixth line.
[[nodiscard]] QString germanHeader();
// One package line each, lined up under englishHeader(), without the line end.
[[nodiscard]] QString adduser();
[[nodiscard]] QString bash();
// A small system: adduser, bash, libc-bin, libc6:amd64, zlib1g:amd64.
[[nodiscard]] QString fewPackages();
// Shells: "sh" and "shell" stand in names and in other packages' descriptions, "interactive" only in
// a description.
[[nodiscard]] QString shells();
// A large system of long-named libraries with long versions, for the package page at scale.
[[nodiscard]] QString libraries(int count);
// A large system of short-named packages, for building the window at start.
[[nodiscard]] QString numberedPackages(int count);
} // namespace dpkg

} // namespace testsupport
