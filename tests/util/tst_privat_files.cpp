// Paths, folders, moving and deleting, and the system commands.
#include "tests/support/Fakes.h"
#include "tests/support/Fixtures.h"
#include "util/privat.h"

#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {
// Returns a sorted copy, so the listing checks below do not depend on the order the folder yields
// its entries.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}
// Holds a space, a $( ) group, backticks and a backslash, which a shell would split or expand; the
// tests expect names with it to reach files and commands unchanged, as one argument.
const QString kHostile = QStringLiteral("a b$(x)`y`\\z");
} // namespace

class TestPrivatFiles : public QObject {
    Q_OBJECT
private slots:
    // Pfad() follows the TempBase for as long as it lives. Callers append "/Karteikasten" to it,
    // so a trailing slash would give the "//" checked for last.
    void baseFolderHasNoTrailingSlash() {
        TempBase base;
        QCOMPARE(privat::Pfad(), base.path());
        QVERIFY(!privat::Pfad().endsWith(u'/'));
        QVERIFY(!(privat::Pfad() + "/Karteikasten").contains("//"));
    }

    // vdTest answers "v" for a folder, "n" for nothing and "d" for anything else; a link is judged
    // as itself, so even a link to a folder or to nothing is "d".
    void pathKind_data() {
        // clang-format off
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("kind");
        QTest::newRow("file") << "f.txt" << "d";
        QTest::newRow("folder") << "ordner" << "v";
        QTest::newRow("link to folder") << "link-ordner" << "d";
        QTest::newRow("dangling link") << "link-weg" << "d";
        QTest::newRow("nothing") << "fehlt" << "n";
        QTest::newRow("below missing folder") << "fehlt/x" << "n";
        // clang-format on
    }
    // Dateitest must be true exactly where vdTest says "d", so the two functions are checked on
    // the same rows.
    void pathKind() {
        QFETCH(QString, relative);
        QFETCH(QString, kind);
        TempBase base;
        base.write("f.txt", "x");
        base.mkdir("ordner");
        QFile::link(base.file("ordner"), base.file("link-ordner"));
        // "weg" is never made, so this link dangles.
        QFile::link(base.file("weg"), base.file("link-weg"));
        QCOMPARE(privat::vdTest(base.file(relative)), kind);
        QCOMPARE(privat::Dateitest(base.file(relative)), kind == "d");
    }

    // A path of blanks is treated like an empty one rather than looked up on disk.
    void blankPathsAreNothing() {
        QCOMPARE(privat::vdTest(QString()), QStringLiteral("n"));
        QCOMPARE(privat::vdTest(QStringLiteral("   ")), QStringLiteral("n"));
        QVERIFY(!privat::Dateitest(QString()));
    }

    // The hidden entries count too: folders are eins, zwei, .drei and the link (4); files are
    // a.kkt and .b (2).
    void countingAndListing() {
        TempBase base;
        base.mkdir("k/eins");
        base.mkdir("k/zwei");
        base.mkdir("k/.drei");
        base.write("k/a.kkt", "a");
        base.write("k/.b", "b");
        QFile::link(base.file("k/eins"), base.file("k/link"));
        QCOMPARE(privat::DirCount(base.file("k")), qint64(4)); // the link to a folder counts as one
        QCOMPARE(privat::FileCount(base.file("k")), qint64(2));
        // The "alt" already in the list must be gone afterwards: Dir2Array replaces the list
        // rather than appending to it.
        QStringList list{"alt"};
        privat::Dir2Array(base.file("k"), list);
        QCOMPARE(sorted(list), (QStringList{".drei", "eins", "link", "zwei"}));
        // The same list is reused; Files2Array replaces it too, so no folder names remain.
        privat::Files2Array(base.file("k"), list);
        QCOMPARE(sorted(list), (QStringList{".b", "a.kkt"}));
    }

    // An empty folder counts 0, while a file or a missing path gives -1, which tells "nothing
    // inside" apart from "no folder".
    void countingAndListingNonFolders_data() {
        // clang-format off
        QTest::addColumn<QString>("relative");
        QTest::addColumn<qint64>("count");
        QTest::newRow("empty folder") << "leer" << qint64(0);
        QTest::newRow("file") << "f.txt" << qint64(-1);
        QTest::newRow("missing") << "fehlt" << qint64(-1);
        // clang-format on
    }
    void countingAndListingNonFolders() {
        QFETCH(QString, relative);
        QFETCH(qint64, count);
        TempBase base;
        base.mkdir("leer");
        base.write("f.txt", "x");
        QCOMPARE(privat::FileCount(base.file(relative)), count);
        QCOMPARE(privat::DirCount(base.file(relative)), count);
        // Seeded with names so that the emptying by both list functions is visible for a
        // non-folder.
        QStringList list{"alt", "namen"};
        privat::Dir2Array(base.file(relative), list);
        QVERIFY(list.isEmpty());
        list = {"alt"};
        privat::Files2Array(base.file(relative), list);
        QVERIFY(list.isEmpty());
    }

    // Only one level is made: "a/b" fails because "a" is missing, and "a" is not created on the
    // way.
    void mkDirOneLevel() {
        TempBase base;
        QVERIFY(privat::MkDir(base.file("Karteikasten")));
        QCOMPARE(privat::vdTest(base.file("Karteikasten")), QStringLiteral("v"));
        QVERIFY(!privat::MkDir(base.file("a/b")));
        QVERIFY(!QFileInfo::exists(base.file("a")));
    }

    // Deleting the link removes the link alone; the target keeps its text. A second delete of a
    // missing file returns false.
    void deleteActsOnLinkItself() {
        TempBase base;
        base.write("ziel.txt", "bleibt");
        QFile::link(base.file("ziel.txt"), base.file("link"));
        QVERIFY(privat::DateiLoeschen(base.file("link")));
        QVERIFY(!QFileInfo(base.file("link")).isSymLink());
        QCOMPARE(base.read("ziel.txt"), QByteArray("bleibt"));
        QVERIFY(privat::DateiLoeschen(base.file("ziel.txt")));
        QVERIFY(!QFileInfo::exists(base.file("ziel.txt")));
        QVERIFY(!privat::DateiLoeschen(base.file("ziel.txt")));
    }

    // The new name is a bare name in the same folder. A taken name is refused and both files keep
    // their content; a name with "../" is refused too, so nothing leaves the folder.
    void renameNeverOverwrites() {
        TempBase base;
        base.write("k/alt.kkt", "alt");
        base.write("k/neu.kkt", "neu");
        QVERIFY(!privat::DateiUmbenennen(base.file("k/alt.kkt"), "neu.kkt"));
        QCOMPARE(base.read("k/alt.kkt"), QByteArray("alt"));
        QCOMPARE(base.read("k/neu.kkt"), QByteArray("neu"));
        QVERIFY(privat::DateiUmbenennen(base.file("k/alt.kkt"), "anders.kkt"));
        QCOMPARE(base.read("k/anders.kkt"), QByteArray("alt"));
        // A name with a slash would move the file elsewhere.
        QVERIFY(!privat::DateiUmbenennen(base.file("k/anders.kkt"), "../raus.kkt"));
        QVERIFY(!QFileInfo::exists(base.file("raus.kkt")));
    }

    // Renaming a link renames the link itself; its target stays where it was.
    void renameActsOnLinkItself() {
        TempBase base;
        base.write("ziel.txt", "x");
        QFile::link(base.file("ziel.txt"), base.file("link"));
        QVERIFY(privat::DateiUmbenennen(base.file("link"), "link2"));
        QVERIFY(QFileInfo(base.file("link2")).isSymLink());
        QVERIFY(QFileInfo::exists(base.file("ziel.txt")));
    }

    // "%1" in the expected messages is replaced by the base path in the test. With source and
    // target folder both missing only the source is reported, so the source is checked first. A
    // taken target name fails without any message.
    void moveFileMessages_data() {
        // clang-format off
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("dst");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("moved");
        QTest::newRow("moves") << "k1/e.kkt" << "k2/e.kkt" << QStringList() << true;
        QTest::newRow("missing source") << "k1/weg.kkt" << "k2/weg.kkt" << QStringList{"Die Quelldatei \"%1/k1/weg.kkt\" existiert nicht"} << false;
        QTest::newRow("both missing: source only") << "k1/weg.kkt" << "k9/weg.kkt" << QStringList{"Die Quelldatei \"%1/k1/weg.kkt\" existiert nicht"} << false;
        QTest::newRow("missing target folder") << "k1/e.kkt" << "k9/e.kkt" << QStringList{"Das Zielverzeichnis existiert nicht"} << false;
        QTest::newRow("target exists: kept") << "k1/e.kkt" << "k2/da.kkt" << QStringList() << false;
        // clang-format on
    }
    void moveFileMessages() {
        QFETCH(QString, src);
        QFETCH(QString, dst);
        QFETCH(QStringList, messages);
        QFETCH(bool, moved);
        TempBase base;
        MessageRecorder box;
        base.write("k1/e.kkt", "eintrag");
        base.write("k2/da.kkt", "vorhanden");
        // Fills in the real temporary path so the messages can be compared exactly.
        for (QString& m : messages)
            m = m.arg(base.path());
        QCOMPARE(privat::DateiVerschieben(base.file(src), base.file(dst)), moved);
        QCOMPARE(box.texts, messages);
        // k1/e.kkt is present exactly when the move failed, and da.kkt is never touched, whatever
        // the row.
        QCOMPARE(QFileInfo::exists(base.file("k1/e.kkt")), !moved);
        QCOMPARE(base.read("k2/da.kkt"), QByteArray("vorhanden"));
    }

    // The source is checked before the target, and a file given as the source counts as a missing
    // source folder.
    void moveLooseFiles_data() {
        // clang-format off
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("dst");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("both missing") << "weg" << "weg2" << QStringList{"Das Quellverzeichnis existiert nicht"};
        QTest::newRow("target missing") << "Karteikasten" << "weg" << QStringList{"Das Zielverzeichnis existiert nicht"};
        QTest::newRow("source is a file") << "Karteikasten/lose.txt" << "Karteikasten" << QStringList{"Das Quellverzeichnis existiert nicht"};
        // clang-format on
    }
    void moveLooseFiles() {
        QFETCH(QString, src);
        QFETCH(QString, dst);
        QFETCH(QStringList, messages);
        TempBase base;
        MessageRecorder box;
        base.write("Karteikasten/lose.txt", "x");
        privat::DateienInVerzeichnisVerschieben(base.file(src), base.file(dst));
        QCOMPARE(box.texts, messages);
        // In every row the loose file stays where it was.
        QVERIFY(QFileInfo::exists(base.file("Karteikasten/lose.txt")));
    }

    // Only files directly in the source move. Subfolders, the target folder inside the source and
    // a name already taken in the target all stay; "b c$.kkt" moves with its name unchanged.
    void moveLooseFilesIntoOwnSubfolder() {
        TempBase base;
        MessageRecorder box;
        base.write("Karteikasten/a.kkt", "a");
        base.write("Karteikasten/b c$.kkt", "b");
        base.write("Karteikasten/Rezepte/r.kkt", "r");
        base.mkdir("Karteikasten/Rezepte/Unterordner");
        base.write("Karteikasten/unsortiert/a.kkt", "schon da");
        privat::DateienInVerzeichnisVerschieben(base.file("Karteikasten"),
                                                base.file("Karteikasten/unsortiert"));
        QVERIFY(box.texts.isEmpty());
        QCOMPARE(tree(base.file("Karteikasten")),
                 (QStringList{"Rezepte", "Rezepte/Unterordner", "Rezepte/r.kkt", "a.kkt", "unsortiert",
                              "unsortiert/a.kkt", "unsortiert/b c$.kkt"}));
        // The name already taken stays where it was; nothing is lost.
        QCOMPARE(base.read("Karteikasten/a.kkt"), QByteArray("a"));
        QCOMPARE(base.read("Karteikasten/unsortiert/a.kkt"), QByteArray("schon da"));
        // Only folders: nothing happens, nothing shown.
        QVERIFY(QFile::remove(base.file("Karteikasten/Rezepte/r.kkt")));
        // Rezepte now holds only a folder: the call must do nothing and show no message.
        privat::DateienInVerzeichnisVerschieben(base.file("Karteikasten/Rezepte"),
                                                base.file("Karteikasten/unsortiert"));
        QVERIFY(QFileInfo(base.file("Karteikasten/Rezepte/Unterordner")).isDir());
        QVERIFY(box.texts.isEmpty());
    }

    // A loose note is only renamed into its category, never copied: a copy on the file system a linked
    // "unsortiert" leads to would be the mover's, with his group and the usual mode, readable by whom
    // the note shut out. It stays where it was.
    void looseNoteIsNeverCopiedOntoAnotherFileSystem() {
        TempBase base;
        MessageRecorder box;
        // Null where no second file system is reachable from the base path; the test is then
        // skipped.
        const std::unique_ptr<QTemporaryDir> anderswo = folderOnAnotherFileSystem(base.path());
        if (!anderswo) QSKIP("no other file system here");
        base.write("Karteikasten/lose.kkt", "geheim");
        const QByteArray notiz = QFile::encodeName(base.file("Karteikasten/lose.kkt"));
        // Mode 0640 (and, as root, group 100) is what a copy made by the mover would not carry
        // over.
        QVERIFY(::chmod(notiz.constData(), 0640) == 0);
        if (::geteuid() == 0) QVERIFY(::chown(notiz.constData(), 0, 100) == 0);
        // The start passes the folder the link leads to.
        QVERIFY(QFile::link(anderswo->path(), base.file("Karteikasten/unsortiert")));
        privat::DateienInVerzeichnisVerschieben(base.file("Karteikasten"), anderswo->path());
        QVERIFY(box.texts.isEmpty());
        QCOMPARE(base.read("Karteikasten/lose.kkt"), QByteArray("geheim"));
        // The other file system must stay empty: no copy was made there, and the note kept its
        // text at 379.
        QCOMPARE(QDir(anderswo->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // The real rename and rm on a temporary folder: hostile names reach them literally.
    void renameAndDeleteHostileFolderForReal() {
        // The neighbours a b, x and y` carry pieces of kHostile; the tree at 399 shows that only
        // the hostile folder went.
        TempBase base;
        MessageRecorder box;
        base.write("Karteikasten/" + kHostile + "/n.kkt", "x");
        base.write("Karteikasten/a b/keep.kkt", "bleibt");
        base.write("Karteikasten/x/keep.kkt", "bleibt");
        base.write("Karteikasten/y`/keep.kkt", "bleibt");
        const QString old = base.file("Karteikasten/" + kHostile);
        const QString neu = base.file("Karteikasten/" + kHostile + " neu");
        QVERIFY(privat::VerzeichnisUmbenennen(old, neu));
        QVERIFY(!QFileInfo::exists(old));
        QCOMPARE(base.read("Karteikasten/" + kHostile + " neu/n.kkt"), QByteArray("x"));
        privat::sVerzeichnisLoeschen(neu);
        // The message shows the rm command with the path in quotes, while the files show that the
        // real path reached rm as it was.
        QCOMPARE(box.texts, QStringList{"rm -r \"" + neu + "\""});
        QCOMPARE(tree(base.file("Karteikasten")),
                 (QStringList{"a b", "a b/keep.kkt", "x", "x/keep.kkt", "y`", "y`/keep.kkt"}));
    }

    // Whatever holds the new name stays as it is, and a link there is never followed: the folder is
    // not moved into the folder it leads to. Nothing runs a command.
    void renameRefusesExistingTarget_data() {
        QTest::addColumn<QString>("art");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("an empty folder") << "empty folder";
        QTest::newRow("a file") << "file";
        QTest::newRow("a link to a folder") << "link";
        QTest::newRow("a link leading nowhere") << "dangling link";
    }
    // Each row puts a different kind of thing at B. The rename must fail with the system's EEXIST
    // reason, leave the whole tree as it was, and run no shell command.
    void renameRefusesExistingTarget() {
        QFETCH(QString, art);
        TempBase base;
        FakeShell shell;
        base.write("Karteikasten/A/n.kkt", "a");
        base.write("anderswo/x.kkt", "x");
        const QString b = base.file("Karteikasten/B");
        if (art == "folder") base.write("Karteikasten/B/y.kkt", "y");
        if (art == "empty folder") base.mkdir("Karteikasten/B");
        if (art == "file") base.write("Karteikasten/B", "y");
        if (art == "link") QVERIFY(QFile::link(base.file("anderswo"), b));
        if (art == "dangling link") QVERIFY(QFile::link(base.file("fehlt"), b));
        // Taken before the attempt; the whole tree is compared, so a move into the folder a link
        // leads to would show.
        const QStringList vorher = tree(base.path());
        const privat::Dateischritt schritt = privat::VerzeichnisUmbenennen(base.file("Karteikasten/A"), b);
        QVERIFY(!schritt.ok);
        QCOMPARE(schritt.grund, privat::Systemgrund(EEXIST));
        QCOMPARE(tree(base.path()), vorher);
        QVERIFY(shell.calls.isEmpty());
        // After the refusal, A is still intact and renames to a free name, again without any
        // command.
        QVERIFY(privat::VerzeichnisUmbenennen(base.file("Karteikasten/A"), base.file("Karteikasten/C")));
        QCOMPARE(base.read("Karteikasten/C/n.kkt"), QByteArray("a"));
        QVERIFY(shell.calls.isEmpty());
    }

    // Each row is a path that rm -r could turn into a wider delete: empty, blank, relative, root,
    // ending in / . or .., or read as an option.
    void deleteRefusesUnsafePaths_data() {
        // clang-format off
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
        QTest::newRow("relative") << QStringLiteral("Karteikasten/x");
        QTest::newRow("root") << QStringLiteral("/");
        QTest::newRow("trailing slash") << QStringLiteral("/tmp/Karteikasten/");
        QTest::newRow("dot") << QStringLiteral("/tmp/Karteikasten/.");
        QTest::newRow("dot dot") << QStringLiteral("/tmp/Karteikasten/..");
        QTest::newRow("option-like") << QStringLiteral("-rf");
        // clang-format on
    }
    // For every row no command runs, and a rename with the path as source or as target fails.
    void deleteRefusesUnsafePaths() {
        QFETCH(QString, path);
        FakeShell shell;
        MessageRecorder box;
        privat::sVerzeichnisLoeschen(path);
        QVERIFY(shell.calls.isEmpty());
        QVERIFY(!privat::VerzeichnisUmbenennen(path, QStringLiteral("/tmp/ordavix-neu")));
        QVERIFY(!privat::VerzeichnisUmbenennen(QStringLiteral("/tmp/ordavix-alt"), path));
        QVERIFY(shell.calls.isEmpty());
    }

    // A missing folder is not checked beforehand: rm still runs and its command is shown. The path
    // is a single argument, not split.
    void deleteOfMissingFolderStillShowsCommand() {
        TempBase base;
        FakeShell shell;
        MessageRecorder box;
        privat::sVerzeichnisLoeschen(base.file("Karteikasten/weg"));
        QCOMPARE(box.texts, QStringList{"rm -r \"" + base.file("Karteikasten/weg") + "\""});
        QCOMPARE(shell.calls, (QList<QStringList>{{"rm", "-r", base.file("Karteikasten/weg")}}));
    }

    // jobsRunning makes the delete wait. Only a wait that pumps events lets the 50 ms timer clear
    // it, so timerRan being true proves both that it waited and that timers kept running.
    void deleteWaitsWhileRmRuns() {
        FakeShell shell;
        MessageRecorder box;
        shell.jobsRunning = true;
        bool timerRan = false;
        // The pump keeps timers alive during the wait; the fake rm "ends" from one of them.
        QTimer::singleShot(50, [&] {
            timerRan = true;
            shell.jobsRunning = false;
        });
        privat::sVerzeichnisLoeschen(QStringLiteral("/tmp/ordavix-test-nichts"));
        QVERIFY(timerRan);
    }

    // Each command is checked as its separate argument list; the hostile print file is one lpr
    // argument.
    void systemCommands() {
        FakeShell shell;
        TempBase base;
        privat::Shutdown();
        privat::Reboot();
        privat::DruckeDatei(base.file(kHostile + ".txt"));
        QCOMPARE(shell.calls, (QList<QStringList>{{"shutdown", "-h", "0"},
                                                  {"shutdown", "-r", "0"},
                                                  {"lpr", base.file(kHostile + ".txt")}}));
    }

    // Only the German "name not known" answer counts as offline. Another language, empty output or
    // a timeout all still count as connected.
    void networkTest_data() {
        // clang-format off
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("timesOut");
        QTest::addColumn<bool>("connected");
        QTest::newRow("answer") << "1 packets transmitted, 1 received" << false << true;
        QTest::newRow("unknown host") << "ping: dns.google: Name oder Dienst nicht bekannt" << false << false;
        QTest::newRow("other language") << "ping: dns.google: Name or service not known" << false << true;
        QTest::newRow("no output") << "" << false << true;
        QTest::newRow("silent network") << "" << true << true;
        // clang-format on
    }
    void networkTest() {
        QFETCH(QString, output);
        QFETCH(bool, timesOut);
        QFETCH(bool, connected);
        FakeShell shell;
        // The fake shell returns this text as ping's output, and a timeout is made by listing ping
        // in timingOut.
        shell.outputs["ping"] = output;
        if (timesOut) shell.timingOut << "ping";
        QCOMPARE(privat::IsConnected(), connected);
        // Exactly one ping is run, with "-c1" as its third argument and a 3000 ms timeout.
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls[0].value(0), QStringLiteral("ping"));
        QCOMPARE(shell.calls[0].value(2), QStringLiteral("-c1"));
        QCOMPARE(shell.commands[0].timeoutMs, 3000);
    }
};

// Needs no GUI but does need the event loop that the timer in deleteWaitsWhileRmRuns depends on.
QTEST_GUILESS_MAIN(TestPrivatFiles)
#include "tst_privat_files.moc"
