// The whole program as a process: it starts over what earlier runs left behind, keeps an earlier version
// out and is kept out by one, run as root leaves the user's folder the user's and shows no map, and a
// signal ends it in order. Most cases run the real program, copied into a temporary folder since its
// folder is its base folder; the others run this test binary in a helper role (see main), which runs the
// program's own App::run() and drives its window first, or stands in for an earlier version.
#include "app/App.h"
#include "app/Window1.h"
#include "appointments/myTextPrinter.h"
#include "contacts/myMapView.h"
#include "notes/Karteikasten.h"
#include "platform/Seams.h"
#include "platform/TextField.h"
#include "tests/support/Fakes.h"
#include "tests/support/Fixtures.h"
#include "util/Programmstart.h"
#include "util/privat.h"

#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace testsupport;

namespace {

// Whether the process handles sig itself by now (its SigCgt mask in /proc).
bool faengt(qint64 pid, int sig) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("SigCgt:"))
            return (zeile.mid(7).trimmed().toULongLong(nullptr, 16) >> (sig - 1)) & 1;
    return false;
}

// The signals a command reported as ignored and as blocked (its SigIgn and SigBlk), one bit each.
struct Signalmasken {
    quint64 ignoriert = ~0ull;
    quint64 blockiert = ~0ull;
};

Signalmasken signalmasken(const QString& bericht) {
    Signalmasken m;
    QFile f(bericht);
    if (!f.open(QIODevice::ReadOnly)) return m;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        if (zeile.startsWith("SigIgn:")) m.ignoriert = zeile.mid(7).trimmed().toULongLong(nullptr, 16);
        if (zeile.startsWith("SigBlk:")) m.blockiert = zeile.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return m;
}

quint64 bit(int sig) {
    return 1ull << (sig - 1);
}

// Whether a program could lock ordner now (the test lets go at once).
bool frei(const QString& ordner) {
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return ok;
}

bool istDa(const QString& pfad) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0;
}

QStringList eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The helper role: the program's run on base, with canned dpkg output and messages on standard
// output; once its window is up it opens Privat/Alpha, types, and says "bereit". With sitzungEndet,
// the desktop session then asks it to save its data first, as a logout does.
int alsProgrammMitNotiz(const QString& base, bool sitzungEndet) {
    seams::setBaseFolder(base);
    FakeShell shell;
    seams::setMessageHandler([](const QString& text) {
        std::fputs(qPrintable("Meldung: " + text + u'\n'), stdout);
        std::fflush(stdout);
    });
    QTimer::singleShot(0, [sitzungEndet] {
        Window1* w = Window1::existing();
        w->switchPage(Window1::NotesPage);
        w->PopupMenu1->setSelectedRow(w->PopupMenu1->findText("Privat"));
        QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {},
                          w->ListBox1->visualItemRect(w->ListBox1->item(0, 0)).center());
        QTest::keyClicks(w->TextArea1, "neu ");
        if (sitzungEndet) {
            // Qt makes a QSessionManager only for a real session: the test answers the request with
            // what the program connected to it, once it knows that is connected.
            if (!QObject::disconnect(qApp, &QGuiApplication::commitDataRequest, App::instance(),
                                     &App::sessionEnds))
                std::fputs("nicht verbunden\n", stdout);
            App::instance()->sessionEnds();
        }
        std::fputs("bereit\n", stdout);
        std::fflush(stdout);
    });
    return App::run();
}

// The print view, whose print dialog the helper role answers: it says that the page was loaded.
class Druckansicht : public myTextPrinter {
protected:
    bool druckerWaehlen(QPrinter&) override {
        std::fputs("Druckseite geladen\n", stdout);
        std::fflush(stdout);
        return false;
    }
};

// The helper role: the program's run on base, with canned dpkg output and messages on standard
// output. Once its window is up it does what aktion names and says "bereit":
//   halten   nothing more (it holds the folder until a signal ends it)
//   anlegen  makes a category, a note, an appointment and a contact
//   karte    presses "Karte", has the print view load its page, presses "Karte" again, and quits
//   befehl   has the print view load its page (the web engine starts), then has the real shell runner
//            start "shutdown" (the test's stand-in first on PATH), and quits
//   markup   deletes the category "<img src=x>Zwei" through its menu with the program's real message
//            boxes, tells each box ("Box: " its format, its label's format, its text) and closes it,
//            and quits
int alsProgramm(const QString& base, const QString& aktion) {
    seams::setBaseFolder(base);
    FakeShell shell;
    const auto sagen = [](const QString& text) {
        std::fputs(qPrintable(text + u'\n'), stdout);
        std::fflush(stdout);
    };
    seams::setMessageHandler([sagen](const QString& text) { sagen("Meldung: " + text); });
    QTimer::singleShot(0, [aktion, sagen] {
        Window1* w = Window1::existing();
        if (aktion == "anlegen") {
            const QString kategorie = Karteikasten::KategoriePfad("Arbeit");
            if (!Karteikasten::KategorieAnlegen(kategorie) ||
                !Karteikasten::LeereDateiAnlegen(Karteikasten::EintragPfad("Arbeit", "Plan")))
                sagen("nicht angelegt");
            w->switchPage(Window1::AppointmentsPage);
            w->Label4->setText("01.01.2099");
            w->PopupMenu2->setSelectedRow(0);
            w->TextField3->setText("Termin");
            w->Button5->click();
            w->switchPage(Window1::ContactsPage);
            const QStringList werte{"Firma", "Anna", "Berg", "89073", "Ulm", "Weg 1", "1", "2", "a@b.de"};
            const QList<platform::TextField*> felder = w->Kontaktfelder();
            for (int k = 0; k < felder.size(); ++k)
                felder[k]->setText(werte.at(k));
            w->Button12->click();
        } else if (aktion == "karte") {
            w->switchPage(Window1::ContactsPage);
            w->TextField10->setText("Ulm");
            w->Button15->click();
            QTest::qWait(1000); // a map would load now
            Druckansicht druck;
            QSignalSpy geladen(&druck, &myTextPrinter::loadFinished);
            druck.Drucken("Druck", "Monospace", 12);
            if (!geladen.wait(60000)) sagen("Druckseite nicht geladen");
            w->Button15->click();
            QTest::qWait(1000);
            sagen(QStringLiteral("Karte geladen: %1").arg(w->myMapView1->hasView()));
            App::instance()->quit(0);
        } else if (aktion == "markup") {
            seams::setMessageHandler({});
            auto* schliessen = new QTimer(w);
            QObject::connect(schliessen, &QTimer::timeout, [sagen] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                sagen(QStringLiteral("Box: %1 %2 %3")
                          .arg(int(box->textFormat()))
                          .arg(text ? int(text->textFormat()) : -1)
                          .arg(box->text().replace(u'\n', QStringLiteral("\\n"))));
                box->accept();
            });
            schliessen->start(50);
            w->switchPage(Window1::NotesPage);
            w->PopupMenu1->setSelectedRow(w->PopupMenu1->findText("<img src=x>Zwei"));
            w->PopupMenu1_ContextualMenuItemSelected(QString::fromUtf8("Löschen"));
            App::instance()->quit(0);
        } else if (aktion == "befehl") {
            Druckansicht druck;
            QSignalSpy geladen(&druck, &myTextPrinter::loadFinished);
            druck.Drucken("Druck", "Monospace", 12);
            if (!geladen.wait(60000)) sagen("Druckseite nicht geladen");
            seams::setShellRunner(nullptr);
            privat::Shutdown();
            App::instance()->quit(0);
        }
        sagen("bereit");
    });
    return App::run();
}

// Whose the item at path is, as "uid:gid"; the link itself for a link.
QString besitzer(const QString& pfad) {
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0) return QStringLiteral("fehlt");
    return QStringLiteral("%1:%2").arg(st.st_uid).arg(st.st_gid);
}

bool fuerNutzer(const QString& pfad) {
    return ::chown(QFile::encodeName(pfad).constData(), 65534, 65534) == 0;
}

// The ordinary user's start of what follows.
QStringList alsNutzer(const QStringList& befehl) {
    return QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--"} + befehl;
}

} // namespace

class TestProgrammlauf : public QObject {
    Q_OBJECT

    ChildProcesses m_programme;
    std::unique_ptr<QTemporaryDir> m_ordner;

    // A fresh folder holding a copy of the program and its web module, as the user installs it.
    QString programmordner() {
        m_ordner = std::make_unique<QTemporaryDir>();
        const QString ordner = QFileInfo(m_ordner->path()).canonicalFilePath();
        for (const char* datei : {ORDAVIX_PROGRAMM, ORDAVIX_WEBMODUL}) {
            const QString quelle = QString::fromLocal8Bit(datei);
            if (!QFile::copy(quelle, ordner + u'/' + QFileInfo(quelle).fileName())) return QString();
        }
        return ordner;
    }

    QProcess* starten(const QString& programm, const QStringList& argumente,
                      const std::function<void()>& imKind = {}) {
        return m_programme.start(programm, argumente, imKind);
    }

    // The program, started in ordner until it handles the signals: it holds the folder and is about
    // to build its window. It starts with the signals in ignoriert ignored, as nohup or a shell's
    // background job starts it.
    QProcess* laufendesProgramm(const QString& ordner, const QList<int>& ignoriert = {}) {
        QProcess* p = starten(ordner + "/ordavix", {}, [ignoriert] {
            for (int sig : ignoriert)
                std::signal(sig, SIG_IGN);
        });
        if (!p->waitForStarted(10000)) return nullptr;
        QDeadlineTimer frist(20000);
        while (!faengt(p->processId(), SIGTERM) && !frist.hasExpired() && p->state() == QProcess::Running)
            QThread::msleep(20);
        return faengt(p->processId(), SIGTERM) ? p : nullptr;
    }

    // This binary as the program, on base, once it has typed into Privat/Alpha.
    QProcess* programmMitNotiz(const TempBase& base, const QString& wie) {
        QProcess* p =
            starten(QCoreApplication::applicationFilePath(), {"--programm-mit-notiz", base.path(), wie});
        if (!p->waitForReadyRead(20000) || p->readLine() != "bereit\n") return nullptr;
        return p;
    }

    // Starts the program in ordner, which quits once its window is shown; its exit code, -1 when it
    // did not end in time (a message box it waits on, a hang).
    int einmalStarten(const QString& ordner) {
        QProcess* p = starten(ordner + "/ordavix", {"--quit-when-shown"});
        if (p->waitForFinished(60000) && p->exitStatus() == QProcess::NormalExit) return p->exitCode();
        return -1;
    }

    std::unique_ptr<QTemporaryDir> m_fruehereVersion;
    QByteArray m_vorBereit; // what the helper role said before "bereit"

    // This binary in its helper role on base (as the user nobody with nutzer).
    QProcess* programmStarten(const QString& base, const QString& aktion, bool nutzer = false,
                              const std::function<void()>& imKind = {}) {
        const QStringList argumente{"--programm", base, aktion};
        const QString selbst = QCoreApplication::applicationFilePath();
        return nutzer ? starten("setpriv", alsNutzer(QStringList{selbst} + argumente), imKind)
                      : starten(selbst, argumente, imKind);
    }

    // The same, once it said "bereit"; nullptr when it ended first.
    QProcess* programm(const QString& base, const QString& aktion, bool nutzer = false) {
        QProcess* p = programmStarten(base, aktion, nutzer);
        m_vorBereit.clear();
        for (;;) {
            while (p->canReadLine()) {
                const QByteArray zeile = p->readLine();
                if (zeile == "bereit\n") return p;
                m_vorBereit += zeile;
            }
            if (!p->waitForReadyRead(60000)) return nullptr;
        }
    }

    // An earlier version started on sperrdatei: this binary, named as the program was, holding it
    // through QLockFile until its input closes, or ended at once when it can't take it.
    QProcess* fruehereVersion(const QString& sperrdatei, bool nutzer, const std::function<void()>& imKind) {
        m_fruehereVersion = std::make_unique<QTemporaryDir>();
        const QString ordner = m_fruehereVersion->path();
        if (!QFile::copy(QCoreApplication::applicationFilePath(), ordner + "/ordavix") ||
            ::chmod(QFile::encodeName(ordner).constData(), 0755) != 0)
            return nullptr;
        const QStringList befehl{ordner + "/ordavix", "--fruehere-version", sperrdatei};
        return nutzer ? starten("setpriv", alsNutzer(befehl), imKind)
                      : starten(befehl.at(0), befehl.mid(1), imKind);
    }

    // A folder of the user nobody, as a base folder.
    QString ordnerDesNutzers(TempBase& base) {
        for (const QString& pfad : QStringList{base.path()} + tree(base.path()))
            if (!fuerNutzer(pfad.startsWith(u'/') ? pfad : base.file(pfad))) return QString();
        return base.path();
    }

private slots:
    void cleanup() {
        m_programme.killAll();
        m_ordner.reset();
        m_fruehereVersion.reset();
    }

    // An earlier version run by root (sudo) holds its lock file; the user can't see what program its
    // process is by /proc/<pid>/exe, and can't even read the file where root's umask is 077. The user's
    // start is refused all the same, and the file stays: where it can't be judged, the message names it.
    void earlierVersionAsRootKeepsTheUserOut_data() {
        // clang-format off
        QTest::addColumn<int>("maske");
        QTest::addColumn<bool>("lesbar");
        QTest::newRow("umask 022") << 022 << true;
        QTest::newRow("umask 077, file unreadable") << 077 << false;
        // clang-format on
    }
    void earlierVersionAsRootKeepsTheUserOut() {
        QFETCH(int, maske);
        QFETCH(bool, lesbar);
        if (::geteuid() != 0) QSKIP("needs root to start the earlier version as another user");
        TempBase base;
        QVERIFY(!ordnerDesNutzers(base).isEmpty());
        const QString sperrdatei = base.file(".ordavix.lock");
        QProcess* alte = fruehereVersion(sperrdatei, false, [maske] { ::umask(mode_t(maske)); });
        QVERIFY(alte && alte->waitForReadyRead(10000));
        QCOMPARE(alte->readLine(), QByteArray("gesperrt\n"));
        const QByteArray inhalt = base.read(".ordavix.lock");
        QCOMPARE(QFileInfo(sperrdatei).isReadable() || !lesbar, true);

        QProcess* neues = programmStarten(base.path(), "halten", true);
        QVERIFY(neues->waitForFinished(60000));
        QCOMPARE(neues->exitStatus(), QProcess::NormalExit);
        QCOMPARE(neues->exitCode(), 1);
        const QString meldung = QString::fromUtf8(neues->readAllStandardOutput());
        if (lesbar) {
            QCOMPARE(meldung, QStringLiteral("Meldung: Ordavix läuft bereits.\n"));
        } else {
            QVERIFY2(meldung.startsWith("Meldung: ") && meldung.contains(u'"' + sperrdatei + u'"') &&
                         meldung.contains(QString::fromLocal8Bit(std::strerror(EACCES))) &&
                         meldung.contains("löschen"),
                     qPrintable(meldung));
        }
        QCOMPARE(base.read(".ordavix.lock"), inhalt);
        QCOMPARE(besitzer(sperrdatei), QStringLiteral("0:0"));
        QCOMPARE(alte->state(), QProcess::Running);
    }

    // An earlier version run by root whose lock file holds no kernel lock (one of the versions that
    // wrote it before they held it, or one in another container sharing this machine's processes): the
    // user may not signal root's process, and kill(pid, 0) answers EPERM. That is a live process, the
    // program by its name, so the user's start is refused and the file stays.
    void earlierVersionOfAnotherUserCountsAsRunning() {
        if (::geteuid() != 0) QSKIP("needs root to run the earlier version as another user");
        TempBase base;
        QVERIFY(!ordnerDesNutzers(base).isEmpty());
        // Named as the program, holding nothing: a copy of sleep.
        m_fruehereVersion = std::make_unique<QTemporaryDir>();
        const QString programm = m_fruehereVersion->path() + "/ordavix";
        QVERIFY(QFile::copy(QStandardPaths::findExecutable("sleep"), programm));
        QProcess* alte = starten(programm, {"300"});
        QVERIFY(alte->waitForStarted(10000));
        const QByteArray inhalt = QByteArray::number(alte->processId()) + "\nordavix\n" +
                                  QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() +
                                  '\n' + QSysInfo::bootUniqueId() + '\n';
        base.write(".ordavix.lock", inhalt);
        QVERIFY(fuerNutzer(base.file(".ordavix.lock")));

        QProcess* neues = programmStarten(base.path(), "halten", true);
        QVERIFY(neues->waitForFinished(30000));
        QCOMPARE(neues->exitStatus(), QProcess::NormalExit);
        QCOMPARE(neues->exitCode(), 1);
        QCOMPARE(QString::fromUtf8(neues->readAllStandardOutput()),
                 QStringLiteral("Meldung: Ordavix läuft bereits.\n"));
        QCOMPARE(base.read(".ordavix.lock"), inhalt);
        QCOMPARE(alte->state(), QProcess::Running);
    }

    // While the program runs it holds the lock file an earlier version looks at, also when root runs it
    // in the user's folder; a clean end removes it.
    void programKeepsAnEarlierVersionOut_data() {
        // clang-format off
        QTest::addColumn<bool>("programmAlsRoot");
        QTest::newRow("both as the user") << false;
        QTest::newRow("program as root, earlier version as the user") << true;
        // clang-format on
    }
    void programKeepsAnEarlierVersionOut() {
        QFETCH(bool, programmAlsRoot);
        if (::geteuid() != 0) QSKIP("needs root to start both as another user");
        TempBase base;
        QVERIFY(!ordnerDesNutzers(base).isEmpty());
        QProcess* p = programm(base.path(), "halten", !programmAlsRoot);
        QVERIFY(p);
        const QString sperrdatei = base.file(".ordavix.lock");
        QVERIFY(QFileInfo(sperrdatei).isFile());

        QProcess* alte = fruehereVersion(sperrdatei, true, {});
        QVERIFY(alte);
        QVERIFY(alte->waitForFinished(30000));
        QCOMPARE(alte->exitCode(), 1);
        QCOMPARE(alte->readAllStandardOutput(), QByteArray());

        QCOMPARE(::kill(pid_t(p->processId()), SIGTERM), 0);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(!istDa(sperrdatei));
    }

    // Started with sudo in a user's folder, what the program makes there is the user's: the notes root,
    // "unsortiert", a category, a note, the appointments and contacts files, the lock file, also through
    // links into another folder of the user's. What it makes through links in a folder of root's stays
    // root's: a link never hands the user a file where he could not make one himself (a linked
    // termine.txt leading to /etc/ld.so.preload).
    void rootsNewFilesAreTheFolderOwners_data() {
        // clang-format off
        QTest::addColumn<bool>("loseNotiz");
        QTest::addColumn<QString>("verlinktZu"); // whose folder the notes root and data files lead to
        QTest::newRow("empty folder") << false << "";
        QTest::newRow("a loose note in the notes root") << true << "";
        QTest::newRow("linked into another folder of the user's") << true << "65534:65534";
        QTest::newRow("linked into a folder of root's") << true << "0:0";
        // clang-format on
    }
    void rootsNewFilesAreTheFolderOwners() {
        QFETCH(bool, loseNotiz);
        QFETCH(QString, verlinktZu);
        if (::geteuid() != 0) QSKIP("needs root");
        TempBase base;
        const bool verlinkt = !verlinktZu.isEmpty();
        QTemporaryDir fremd;
        QVERIFY(::chmod(QFile::encodeName(fremd.path()).constData(), 0755) == 0);
        if (loseNotiz) base.write("Karteikasten/lose.kkt", "lose");
        if (verlinkt) QVERIFY(QDir().rename(base.file("Karteikasten"), fremd.path() + "/notizen"));
        if (verlinktZu == "65534:65534")
            for (const QString& pfad : QStringList{fremd.path()} + tree(fremd.path()))
                QVERIFY(fuerNutzer(pfad.startsWith(u'/') ? pfad : fremd.path() + u'/' + pfad));
        QVERIFY(!ordnerDesNutzers(base).isEmpty());
        QStringList dortErwartet;
        if (verlinkt) {
            for (const auto& [link, ziel] : {std::pair{"Karteikasten", "notizen"},
                                             {"termine.txt", "termine.txt"},
                                             {"Kontaktdaten.dat", "kontakte.dat"}}) {
                QVERIFY(QFile::link(fremd.path() + u'/' + ziel, base.file(link)));
                QVERIFY(::lchown(QFile::encodeName(base.file(link)).constData(), 65534, 65534) == 0);
            }
            dortErwartet = QStringList{"kontakte.dat",       "notizen",
                                       "notizen/Arbeit",     "notizen/Arbeit/Plan.kkt",
                                       "notizen/unsortiert", "notizen/unsortiert/lose.kkt",
                                       "termine.txt"};
        }
        QProcess* p = programm(base.path(), "anlegen");
        QVERIFY(p);
        QStringList erwartet{".ordavix.lock", "Karteikasten", "Kontaktdaten.dat", "termine.txt"};
        if (!verlinkt)
            erwartet << "Karteikasten/Arbeit"
                     << "Karteikasten/Arbeit/Plan.kkt";
        if (loseNotiz && !verlinkt)
            erwartet << "Karteikasten/unsortiert"
                     << "Karteikasten/unsortiert/lose.kkt";
        erwartet.sort();
        QCOMPARE(tree(base.path()), erwartet);
        for (const QString& pfad : erwartet)
            QVERIFY2(besitzer(base.file(pfad)) == QStringLiteral("65534:65534"),
                     qPrintable(pfad + ": " + besitzer(base.file(pfad))));
        QCOMPARE(tree(fremd.path()), dortErwartet);
        for (const QString& pfad : dortErwartet)
            QVERIFY2(besitzer(fremd.path() + u'/' + pfad) == verlinktZu,
                     qPrintable(pfad + ": " + besitzer(fremd.path() + u'/' + pfad)));
        QCOMPARE(::kill(pid_t(p->processId()), SIGTERM), 0);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(m_vorBereit + p->readAllStandardOutput(), QByteArray());
        QVERIFY(!istDa(base.file(".ordavix.lock")));
    }

    // A log line into a pipe whose reader has gone, or SIGPIPE from outside, never ends the program.
    void brokenPipeDoesNotEndTheProgram_data() {
        // clang-format off
        QTest::addColumn<bool>("geschlossen");
        QTest::newRow("SIGPIPE sent") << false;
        QTest::newRow("output into a closed pipe") << true;
        // clang-format on
    }
    void brokenPipeDoesNotEndTheProgram() {
        QFETCH(bool, geschlossen);
        const QString ordner = programmordner();
        QVERIFY(!ordner.isEmpty());
        // What a killed save left: the start says in its log that it removes it.
        QFile rest(ordner + "/.ordavix-Abgebr0c.tmp~");
        QVERIFY(rest.open(QIODevice::WriteOnly));
        rest.close();
        QProcess* p = starten(ordner + "/ordavix", {}, [geschlossen] {
            ::setenv("QT_LOGGING_RULES", "ordavix.*=true", 1);
            int ende[2];
            if (!geschlossen || ::pipe(ende) != 0) return;
            ::close(ende[0]);
            ::dup2(ende[1], 1);
            ::dup2(ende[1], 2);
        });
        QVERIFY(p->waitForStarted(10000));
        QDeadlineTimer frist(20000);
        while (!faengt(p->processId(), SIGTERM) && !frist.hasExpired() && p->state() == QProcess::Running)
            QThread::msleep(20);
        QVERIFY(faengt(p->processId(), SIGTERM));
        QVERIFY(!istDa(ordner + "/.ordavix-Abgebr0c.tmp~"));
        if (!geschlossen) QCOMPARE(::kill(pid_t(p->processId()), SIGPIPE), 0);
        QVERIFY(!p->waitForFinished(1000));
        QCOMPARE(::kill(pid_t(p->processId()), SIGTERM), 0);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }

    // A command the program starts (dpkg at the start, shutdown, lpr, ping later, also once the web
    // engine runs) gets every signal at its default, unblocked: the program's own way with a broken
    // pipe or a file-size limit is no command's. What the user ignored at start (nohup) stays ignored.
    // The program itself handles both signals, never ignores them (QProcess puts SIGPIPE back to its
    // default in a command, SIGXFSZ it leaves as it finds it).
    void commandsStartWithDefaultSignals_data() {
        // clang-format off
        QTest::addColumn<QString>("wann");
        QTest::addColumn<QList<int>>("ignoriert");
        QTest::newRow("dpkg at the start") << "start" << QList<int>{};
        QTest::newRow("dpkg at the start, under nohup") << "start" << QList<int>{SIGHUP};
        QTest::newRow("shutdown once the web engine runs") << "web" << QList<int>{};
        // clang-format on
    }
    void commandsStartWithDefaultSignals() {
        QFETCH(QString, wann);
        QFETCH(QList<int>, ignoriert);
        QTemporaryDir befehle;
        const QString bericht = befehle.filePath("signale");
        for (const char* name : {"dpkg", "shutdown"}) {
            QFile f(befehle.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nexec grep '^Sig' /proc/self/status > \"$ORDAVIX_SIGNALE\"\n");
            f.close();
            QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
        }
        // The stand-ins first on the program's PATH, which its commands inherit.
        const QByteArray pfad = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(befehle.path()) + ':' + pfad);
        qputenv("ORDAVIX_SIGNALE", QFile::encodeName(bericht));
        const auto zurueck = qScopeGuard([pfad] {
            qputenv("PATH", pfad);
            qunsetenv("ORDAVIX_SIGNALE");
        });
        quint64 erwartet = 0;
        for (int sig : ignoriert)
            erwartet |= bit(sig);
        if (wann == "start") {
            const QString ordner = programmordner();
            QVERIFY(!ordner.isEmpty());
            QProcess* p = laufendesProgramm(ordner, ignoriert);
            QVERIFY(p);
            const Signalmasken programm = signalmasken(QStringLiteral("/proc/%1/status").arg(p->processId()));
            QCOMPARE(QString::number(programm.ignoriert, 16), QString::number(erwartet, 16));
            QVERIFY(faengt(p->processId(), SIGPIPE));
            QVERIFY(faengt(p->processId(), SIGXFSZ));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(bericht).size() > 0, 20000);
            QCOMPARE(::kill(pid_t(p->processId()), SIGTERM), 0);
            QVERIFY(p->waitForFinished(20000));
        } else {
            TempBase base;
            QProcess* p = programmStarten(base.path(), "befehl");
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->readAllStandardOutput(), QByteArray("Druckseite geladen\nbereit\n"));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        const Signalmasken befehl = signalmasken(bericht);
        QCOMPARE(QString::number(befehl.ignoriert, 16), QString::number(erwartet, 16));
        QCOMPARE(QString::number(befehl.blockiert, 16), QStringLiteral("0"));
    }

    // As root the web engine can only run without its sandbox: the map, a remote page, is refused
    // with a message and the program goes on; the print view, our own page, is shown. The variable
    // the tests set for the engine is not there, as on a user's desktop, and no name reaches a server.
    void mapAsRootIsRefusedAndThePrintViewWorks() {
        if (::geteuid() != 0) QSKIP("needs root");
        TempBase base;
        QProcess* p = programmStarten(base.path(), "karte", false, [] {
            ::unsetenv("QTWEBENGINE_DISABLE_SANDBOX");
            ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--host-resolver-rules=MAP * ~NOTFOUND", 1);
        });
        QVERIFY(p->waitForFinished(120000));
        const QString karte = QStringLiteral("Meldung: ") + QString::fromUtf8(MeldungKarteAlsRoot) + u'\n';
        QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()),
                 karte + "Druckseite geladen\n" + karte + "Karte geladen: 0\nbereit\n");
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }

    void startsOverAnEarlierVersionsLockFile_data() {
        // clang-format off
        QTest::addColumn<QString>("art");
        QTest::newRow("empty") << "leer";
        QTest::newRow("garbage") << "unsinn";
        QTest::newRow("folder") << "ordner";
        QTest::newRow("dangling link") << "link";
        // clang-format on
    }
    void startsOverAnEarlierVersionsLockFile() {
        QFETCH(QString, art);
        const QString ordner = programmordner();
        QVERIFY(!ordner.isEmpty());
        const QString sperrdatei = ordner + "/.ordavix.lock";
        QFile f(sperrdatei);
        if (art == "leer" || art == "unsinn") {
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (art == "unsinn") f.write("\xFF\xFE kein Programm\n");
            f.close();
        } else if (art == "ordner") {
            QVERIFY(QDir().mkdir(sperrdatei));
        } else {
            QVERIFY(QFile::link(ordner + "/fehlt", sperrdatei));
        }
        QCOMPARE(einmalStarten(ordner), 0);
        QVERIFY(!QFileInfo(sperrdatei).exists() && !QFileInfo(sperrdatei).isSymLink());
    }

    // The start-up repair writes Windows-1252 data files once as UTF-8, read right (a UTF-8 line
    // extended in a Windows-1252 editor keeps both parts); a second start changes no byte. "Groß“" reads
    // right too, but its DF 93 is valid UTF-8 as well: that reading is a guess, and the file stays as it
    // is until the user saves it. Where the folder refuses new files the repair could not be atomic,
    // and a file the user may not write can't be replaced: the files stay as they are, and no message
    // holds the start.
    void windows1252DataFilesAreRepairedOnce_data() {
        // clang-format off
        QTest::addColumn<QString>("gesperrt");
        QTest::newRow("writable folder") << "";
        QTest::newRow("read-only folder, ordinary user") << "ordner";
        QTest::newRow("read-only files, ordinary user") << "dateien";
        // clang-format on
    }
    void windows1252DataFilesAreRepairedOnce() {
        QFETCH(QString, gesperrt);
        const QString ordner = programmordner();
        QVERIFY(!ordner.isEmpty());
        const QByteArray termine = QByteArray("15.01.2031=10:00=Gru\xdf an J\xfcrgen\n")
                                       .append(QString("16.01.2031=10:00=Ștefan, Ґанна\n").toUtf8())
                                       .append("17.01.2031=10:00=M\xc3\xbcller \xfc"
                                               "ber Stra\xdf"
                                               "e\n");
        const QByteArray kontakte("B\xe4"
                                  "ckerei,Anna,Gro\xdf\x93,,,,,,\n");
        for (const auto& [name, bytes] :
             {std::pair{"/termine.txt", termine}, std::pair{"/Kontaktdaten.dat", kontakte}}) {
            QFile f(ordner + name);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
            if (gesperrt == "dateien")
                QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        const auto lesen = [&ordner](const char* name) {
            QFile f(ordner + name);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // Root writes into any folder and any file: the locked cases run as nobody, over a folder that
        // is his.
        const bool alsNutzer = !gesperrt.isEmpty() && ::geteuid() == 0;
        if (alsNutzer) {
            QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0755) == 0);
            const QStringList dateien = QDir(ordner).entryList(QDir::Files) << QString();
            for (const QString& p : dateien)
                QVERIFY(::chown(QFile::encodeName(ordner + u'/' + p).constData(), 65534, 65534) == 0);
        }
        if (gesperrt == "ordner") QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0555) == 0);
        const auto start = [&] {
            if (!alsNutzer) return einmalStarten(ordner);
            QProcess* p = starten("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                              ordner + "/ordavix", "--quit-when-shown"});
            return p->waitForFinished(60000) && p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        };
        QCOMPARE(start(), 0);
        const QByteArray termineNachher =
            !gesperrt.isEmpty()
                ? termine
                : QByteArray("15.01.2031=10:00=Gruß an Jürgen\n16.01.2031=10:00=Ștefan, Ґанна\n"
                             "17.01.2031=10:00=Müller über Straße\n");
        const QByteArray kontakteNachher = kontakte;
        QCOMPARE(lesen("/termine.txt"), termineNachher);
        QCOMPARE(lesen("/Kontaktdaten.dat"), kontakteNachher);
        QCOMPARE(start(), 0);
        QCOMPARE(lesen("/termine.txt"), termineNachher);
        QCOMPARE(lesen("/Kontaktdaten.dat"), kontakteNachher);
        if (gesperrt == "ordner") QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0755) == 0);
    }

    // The kernel dropped the killed program's lock; the next start removes what its save left, also in
    // the folder on another file system that a linked category leads to.
    void nextStartWorksAfterAKill_data() {
        QTest::addColumn<bool>("verlinkt");
        QTest::newRow("category folder") << false;
        QTest::newRow("linked category on another file system") << true;
    }
    void nextStartWorksAfterAKill() {
        QFETCH(bool, verlinkt);
        const QString ordner = programmordner();
        QVERIFY(!ordner.isEmpty());
        std::unique_ptr<QTemporaryDir> anderswo;
        QString privat = ordner + "/Karteikasten/Privat";
        if (verlinkt) {
            anderswo = folderOnAnotherFileSystem(ordner);
            if (!anderswo) QSKIP("no other file system here");
            QVERIFY(QDir().mkpath(ordner + "/Karteikasten"));
            QVERIFY(QFile::link(anderswo->path(), privat));
            privat = anderswo->path();
        }
        QVERIFY(QDir().mkpath(privat));
        QProcess* erstes = laufendesProgramm(ordner);
        QVERIFY(erstes);
        QVERIFY(!frei(ordner));
        erstes->kill();
        QVERIFY(erstes->waitForFinished(10000));
        QFile rest(privat + "/.ordavix-Abgebr0c.tmp~");
        QVERIFY(rest.open(QIODevice::WriteOnly));
        rest.close();

        QCOMPARE(einmalStarten(ordner), 0);
        QCOMPARE(eintraege(privat), QStringList());
        QVERIFY(frei(ordner));
    }

    void signalEndsTheProgramInOrder() {
        const QString ordner = programmordner();
        QVERIFY(!ordner.isEmpty());
        QProcess* p = laufendesProgramm(ordner);
        QVERIFY(p);
        QVERIFY(!frei(ordner));
        QCOMPARE(::kill(pid_t(p->processId()), SIGTERM), 0);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(frei(ordner));
    }

    // A signal ignored when the program starts is the user's choice (nohup; a shell's background job
    // ignores Ctrl+C): it stays ignored and the program runs on. SIGTERM is how a shutdown ends the
    // program, so it ends it in order all the same.
    void signalIgnoredAtStartStaysIgnored_data() {
        // clang-format off
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("endet");
        QTest::newRow("nohup: SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("background job: SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGTERM ends it all the same") << int(SIGTERM) << true;
        // clang-format on
    }
    void signalIgnoredAtStartStaysIgnored() {
        QFETCH(int, signal);
        QFETCH(bool, endet);
        const QString ordner = programmordner();
        QVERIFY(!ordner.isEmpty());
        QProcess* p = laufendesProgramm(ordner, {signal});
        QVERIFY(p);
        const pid_t pid = pid_t(p->processId());
        QCOMPARE(faengt(pid, signal), endet);
        QCOMPARE(::kill(pid, signal), 0);
        if (!endet) {
            QVERIFY(!p->waitForFinished(1000));
            QCOMPARE(p->state(), QProcess::Running);
            // The other signals still end it in order.
            QVERIFY(faengt(pid, signal == SIGHUP ? SIGINT : SIGHUP));
            QCOMPARE(::kill(pid, SIGTERM), 0);
        }
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(frei(ordner));
    }

    // A shutdown, a closed terminal or Ctrl+C: the typed text is on disk, nothing is asked, status 0.
    // Where the note can't be saved the failure is logged, not shown, and the program still ends.
    void signalSavesTheEditedNoteFirst_data() {
        // clang-format off
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("gesperrt");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGTERM, note can't be saved") << int(SIGTERM) << true;
        // clang-format on
    }
    void signalSavesTheEditedNoteFirst() {
        QFETCH(int, signal);
        QFETCH(bool, gesperrt);
        TempBase base;
        base.write("Karteikasten/Privat/Alpha.kkt", "alpha");
        QProcess* p = programmMitNotiz(base, "signal");
        QVERIFY(p);
        if (gesperrt) {
            // A folder in the note's place, with something in it: no save can replace it.
            QVERIFY(QFile::remove(base.file("Karteikasten/Privat/Alpha.kkt")));
            base.write("Karteikasten/Privat/Alpha.kkt/drin", "x");
        }
        QCOMPARE(::kill(pid_t(p->processId()), signal), 0);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(p->readAllStandardOutput(), QByteArray());
        if (gesperrt)
            QVERIFY(p->readAllStandardError().contains("Die Notiz konnte nicht gespeichert werden"));
        else
            QCOMPARE(base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("neu alpha"));
        QVERIFY(frei(base.path()));
    }

    // A name made outside the program (a folder synced in) is shown as it is, never read as markup: the
    // box naming the category "<img src=x>Zwei" would show a picture for it, a path other than the one
    // deleted, and with a FIFO named x in the program's folder it would wait for a writer for good,
    // the window frozen. The program's real message boxes, each closed as soon as it shows.
    void namesInMessageBoxesAreNeverMarkup() {
        TempBase base;
        base.write("Karteikasten/<img src=x>Zwei/n.kkt", "n");
        QCOMPARE(::mkfifo(QFile::encodeName(base.file("x")).constData(), 0600), 0);
        const QByteArray ordner = QFile::encodeName(base.path());
        QProcess* p = programmStarten(base.path(), "markup", false, [ordner] {
            if (::chdir(ordner.constData()) != 0) std::_Exit(3);
        });
        QVERIFY2(p->waitForFinished(30000), "the program waits on the FIFO");
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        const QStringList boxen = QString::fromUtf8(p->readAllStandardOutput())
                                      .split(u'\n', Qt::SkipEmptyParts)
                                      .filter(QRegularExpression("^Box: "));
        QVERIFY(boxen.size() >= 2); // the command, and that the folder stays (the test's rm does nothing)
        QCOMPARE(boxen.at(0), "Box: 0 0 rm -r \"" + base.file("Karteikasten/<img src=x>Zwei") + u'"');
        for (const QString& box : boxen) {
            QVERIFY2(box.startsWith("Box: 0 0 "), qPrintable(box));
            QVERIFY2(box.contains("<img src=x>Zwei"), qPrintable(box));
        }
    }

    // A logout may take the display away without a signal the program could handle: the note is
    // saved when the session asks, before anything ends the program.
    void endingSessionSavesTheEditedNote() {
        TempBase base;
        base.write("Karteikasten/Privat/Alpha.kkt", "alpha");
        QProcess* p = programmMitNotiz(base, "sitzung");
        QVERIFY(p);
        QCOMPARE(base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("neu alpha"));
        QCOMPARE(p->state(), QProcess::Running);
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], "--programm") == 0) {
        // As the program's main starts.
        Programmstart::Dateigrenze_als_Fehler();
        Programmstart::Ausgabe_ohne_Leser_als_Fehler();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QApplication app(argc, argv);
        return alsProgramm(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 3 && qstrcmp(argv[1], "--fruehere-version") == 0) {
        QCoreApplication app(argc, argv);
        QLockFile sperre(QString::fromLocal8Bit(argv[2]));
        if (!sperre.tryLock(0)) return 1;
        std::fputs("gesperrt\n", stdout);
        std::fflush(stdout);
        while (std::fgetc(stdin) != EOF) {
        }
        return 0;
    }
    if (argc == 4 && qstrcmp(argv[1], "--programm-mit-notiz") == 0) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QApplication app(argc, argv);
        return alsProgrammMitNotiz(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "sitzung") == 0);
    }
    QCoreApplication app(argc, argv);
    TestProgrammlauf test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programmlauf.moc"
