/*
 * Implements the shared test helpers: an application attribute set before the test application
 * exists, a sorted snapshot of a folder tree, a temporary folder on another device, an owner that
 * kills the processes it started, and text builders for dpkg --list. For the dpkg text, header()
 * writes the legend and rules sized from a Columns. line() pads each field to the same widths.
 * listing() and generated() join the header with one line per package, so the package columns line
 * up under the rules.
 */
#include "tests/support/Fixtures.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <initializer_list>
#include <sys/stat.h>

namespace testsupport {

void initMain() {
    // Qt requires this attribute before the application object is constructed, which is why it
    // runs from initMain().
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QStringList tree(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(root.size() + 1);
    out.sort();
    return out;
}

std::unique_ptr<QTemporaryDir> folderOnAnotherFileSystem(const QString& near) {
    auto dir = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/ordavix-XXXXXX"));
    struct stat hier {
    }, dort{};
    // Gives up when either stat fails or both paths share a device; returning nullptr destroys the
    // QTemporaryDir and removes its folder.
    if (!dir->isValid() || ::stat(QFile::encodeName(near).constData(), &hier) != 0 ||
        ::stat(QFile::encodeName(dir->path()).constData(), &dort) != 0 || hier.st_dev == dort.st_dev)
        return nullptr;
    return dir;
}

ChildProcesses::ChildProcesses() = default;

ChildProcesses::~ChildProcesses() {
    killAll();
}

// The holder owns the QProcess; the pointer stays valid until killAll() or destruction. start()
// does not wait for the program to run.
QProcess* ChildProcesses::start(const QString& program, const QStringList& arguments,
                                const std::function<void()>& inChild) {
    auto p = std::make_unique<QProcess>();
    if (inChild) p->setChildProcessModifier(inChild);
    p->start(program, arguments);
    m_processes.push_back(std::move(p));
    return m_processes.back().get();
}

void ChildProcesses::killAll() {
    for (auto& p : m_processes) {
        p->kill();
        // Waits after each kill so no child is still running when clear() destroys its QProcess.
        p->waitForFinished();
    }
    m_processes.clear();
}

namespace dpkg {

namespace {
// dpkg sizes the name, version and description columns to the terminal; the architecture is 12 wide.
struct Columns {
    // Widths in characters of the three columns that dpkg sizes to the terminal.
    int name, version, description;
};
// These widths match the rules of germanHeader(), so the English and German headers line up alike.
constexpr Columns kSmall{14, 12, 33};

struct Package {
    QString name, version, architecture, description;
};

// With kSmall the rule is "+++-", 14 "=", "-", 12 "=", "-", 12 "=", "-", 33 "="; leftJustified
// pads the titles to the same widths.
QString header(Columns c) {
    return QStringLiteral("Desired=Unknown/Install/Remove/Purge/Hold\n"
                          "| Status=Not/Inst/Conf-files/Unpacked/halF-conf/Half-inst/trig-aWait/Trig-pend\n"
                          "|/ Err?=(none)/Reinst-required (Status,Err: uppercase=bad)\n") +
           QStringLiteral("||/ ") + QStringLiteral("Name").leftJustified(c.name) + u' ' +
           QStringLiteral("Version").leftJustified(c.version) +
           QStringLiteral(" Architecture Description\n") +
           QStringLiteral("+++-%1-%2-%3-%4\n")
               .arg(QString(c.name, u'='), QString(c.version, u'='), QString(12, u'='),
                    QString(c.description, u'='));
}

QString line(Columns c, const Package& p) {
    // leftJustified pads but never truncates, so a field longer than its width pushes the later
    // columns right. The description is unpadded. Example: "bash" becomes "bash" plus 10 spaces.
    return QStringLiteral("ii  ") + p.name.leftJustified(c.name) + u' ' + p.version.leftJustified(c.version) +
           u' ' + p.architecture.leftJustified(12) + u' ' + p.description;
}

QString listing(Columns c, std::initializer_list<Package> packages) {
    QString out = header(c);
    for (const Package& p : packages)
        out += line(c, p) + u'\n';
    return out;
}

// The listing of count packages, the i-th made by package(i).
QString generated(Columns c, int count, Package (*package)(int i)) {
    QString out = header(c);
    for (int i = 0; i < count; ++i)
        out += line(c, package(i)) + u'\n';
    return out;
}
} // namespace

QString englishHeader() {
    return header(kSmall);
}

QString germanHeader() {
    return QStringLiteral("Gewünscht=Unbekannt/Installieren/R=Entfernen/P=Vollständig Löschen/Halten\n"
                          "| Status=Nicht/Installiert/Config/U=Entpackt/halb konFiguriert/\n"
                          "         Halb installiert/Trigger erWartet/Trigger anhängig\n"
                          "|/ Fehler?=(kein)/R=Neuinstallation notwendig (Status, Fehler: GROSS=schlecht)\n"
                          "||/ Name           Version      Architektur  Beschreibung\n"
                          "+++-==============-============-============-=================================\n");
}

// clang-format off
QString adduser() {
    // Unlike the listings, these single lines carry no trailing newline.
    return line(kSmall, {"adduser", "3.134", "all", "add and remove users and groups"});
}

QString bash() {
    return line(kSmall, {"bash", "5.2.15-2+b2", "amd64", "GNU Bourne Again SHell"});
}

QString fewPackages() {
    return listing(kSmall, {{"adduser", "3.134", "all", "add and remove users and groups"},
                            {"bash", "5.2.15-2+b2", "amd64", "GNU Bourne Again SHell"},
                            {"libc-bin", "2.36-9", "amd64", "GNU C Library: Binaries"},
                            {"libc6:amd64", "2.36-9", "amd64", "GNU C Library: Shared libraries"},
                            {"zlib1g:amd64", "1:1.2.13", "amd64", "compression library - runtime"}});
}

QString shells() {
    return listing(kSmall, {{"bash", "5.2.15-2+b2", "amd64", "GNU Bourne Again SHell"},
                            {"fish", "3.6.0-3", "amd64", "friendly interactive shell"},
                            {"mawk", "1.3.4", "amd64", "pattern scanning and text processing"},
                            {"shellcheck", "0.9.0-1", "amd64", "lint tool for shell scripts"},
                            {"zsh", "5.9-4", "amd64", "shell with lots of features"}});
}
// clang-format on

QString libraries(int count) {
    // Wider columns hold the long names and versions. Example: i = 20 gives
    // "lib20-example-package", version "1.3.20-3+deb12u1", architecture "amd64". Every i divisible
    // by 3 gives "all".
    return generated({41, 30, 53}, count, [](int i) -> Package {
        return {QStringLiteral("lib%1-example-package").arg(i),
                QStringLiteral("1.%1.%2-3+deb12u1").arg(i % 17).arg(i % 101),
                i % 3 ? QStringLiteral("amd64") : QStringLiteral("all"),
                QStringLiteral("example library number %1 for benchmarking the list").arg(i)};
    });
}

QString numberedPackages(int count) {
    // Example: i = 57 gives "paket57", version "1.7-1".
    return generated({25, 16, 14}, count, [](int i) -> Package {
        return {QStringLiteral("paket%1").arg(i), QStringLiteral("1.%1-1").arg(i % 50),
                QStringLiteral("amd64"), QStringLiteral("package number %1 of the benchmark").arg(i)};
    });
}

} // namespace dpkg

} // namespace testsupport
