// Notes whose files or folders the user may not read or write. Run as an ordinary user: root ignores
// file permissions, so none of these faults would show.
#include "app/Window1.h"
#include "notes/EintragVerschieben.h"
#include "notes/Karteikasten.h"
#include "platform/Seams.h"
#include "tests/notes/NotesPageDriver.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"
#include "util/privat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace testsupport;

namespace {
// A way of giving one of the page's commands.
using Step = std::function<void()>;
} // namespace
Q_DECLARE_METATYPE(Step)

class TestNotesPermissions : public QObject, private NotesPageDriver {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private:
    QString alpha() const { return fx->base.file("Karteikasten/Privat/Alpha.kkt"); }
    void setMode(const QString& relative, QFile::Permissions mode) const {
        QVERIFY(QFile::setPermissions(fx->base.file(relative), mode));
    }
    QByteArray readAsOwner(const QString& relative) const {
        QFile::setPermissions(fx->base.file(relative), QFile::ReadOwner | QFile::WriteOwner);
        return fx->base.read(relative);
    }
    static QFile::Permissions readOnly() { return QFile::ReadOwner; }
    // The page could be left: the menu's commands still work.
    void shutdownStillRuns() {
        fx->shell.calls.clear();
        w->DateiRunterfahren_Action();
        QCOMPARE(fx->shell.calls, (QList<QStringList>{{"shutdown", "-h", "0"}}));
    }
    // The reason is the system's own: a read-only file is no full disk.
    QString cannotSave() const {
        return "Die Notiz konnte nicht gespeichert werden:\n" + alpha() +
               "\nGrund: " + privat::Systemgrund(EACCES) +
               QString::fromUtf8("\nNoch einmal ausgeführt, verwirft der Befehl die Änderung.");
    }

    // mv and rm run for real, recorded, so that they meet the file system's refusals.
    void useRealFolderCommands() {
        fx.reset(); // its fakes go before the new ones come
        auto shell = std::make_unique<FolderShell>();
        shell->real = true;
        fx = std::make_unique<WindowFixture>(std::move(shell));
        fx->base.write("Karteikasten/Privat/Alpha.kkt", "alpha");
        fx->base.write("Karteikasten/Privat/Beta.kkt", "beta");
        fx->base.write("Karteikasten/Privat/Gamma.kkt", "gamma");
        fx->base.write("Karteikasten/Arbeit/Plan.kkt", "plan");
    }
    QString path(const QString& category, const QString& entry) const {
        return fx->base.file("Karteikasten/" + category + "/" + entry + ".kkt");
    }
    static QFile::Permissions lockedFolder() { return QFile::ReadOwner | QFile::ExeOwner; }
    // Open Alpha, type: the note every failed step below must leave open and saving.
    void openAlphaAndType() {
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" eins");
    }
    // Nothing changed on screen: Alpha open, bound to its file, its text there and its row selected;
    // typing and a focus change reach its file.
    void alphaStillOpenAndSaving(const QStringList& rows) {
        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha eins"));
        QCOMPARE(Karteikasten::GezeigterPfad(), alpha());
        QCOMPARE(w->PopupMenu1->selectedText(), QString("Privat"));
        QCOMPARE(entries(), rows);
        QCOMPARE(w->ListBox1->selectedText(), QString("Alpha"));
        w->TextArea1->setFocus();
        type(" zwei");
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(fx->base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("alpha eins zwei"));
    }

    // Alpha, read-only, gets an edit; the click on Beta stops with the message, the edit kept.
    void editReadOnlyAlphaAndTryToLeave() {
        setMode("Karteikasten/Privat/Alpha.kkt", readOnly());
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" neu");
        clickEntry("Beta");
        QCOMPARE(fx->messages.texts, QStringList{cannotSave()});
        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha neu")); // still there to be copied out
    }

private slots:
    void initTestCase() {
        if (geteuid() == 0)
            QSKIP("root ignores file permissions; ctest starts this test as an ordinary user");
    }
    void init() {
        fx = std::make_unique<WindowFixture>();
        fx->base.write("Karteikasten/Privat/Alpha.kkt", "alpha");
        fx->base.write("Karteikasten/Privat/Beta.kkt", "beta");
        fx->base.write("Karteikasten/Privat/Gamma.kkt", "gamma");
        fx->base.write("Karteikasten/Arbeit/Plan.kkt", "plan");
    }
    void cleanup() {
        // Writable again, so that the temporary folder can go.
        for (const char* folder :
             {"Karteikasten", "Karteikasten/Privat", "Karteikasten/Arbeit", "Karteikasten/Privat/Sub"})
            QFile::setPermissions(fx->base.file(QString::fromLatin1(folder)),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::setContextMenuChooser(nullptr);
        fx.reset();
        w = nullptr;
    }

    void unchangedReadOnlyNoteOpenedAndLeft() {
        setMode("Karteikasten/Privat/Alpha.kkt", readOnly());
        open();
        choose("Privat");
        clickEntry("Alpha");
        clickEntry("Beta");
        QCOMPARE(fx->messages.texts, QStringList());
        QCOMPARE(w->TextArea1->toPlainText(), QString("beta"));
        shutdownStillRuns();
        QCOMPARE(fx->messages.texts, QStringList());
        QCOMPARE(readAsOwner("Karteikasten/Privat/Alpha.kkt"), QByteArray("alpha"));
    }

    void editedReadOnlyNoteLeftTwice() {
        editReadOnlyAlphaAndTryToLeave();
        clickEntry("Beta");
        QCOMPARE(fx->messages.texts.size(), 1);
        QCOMPARE(w->TextArea1->toPlainText(), QString("beta"));
        shutdownStillRuns();
        QCOMPARE(fx->messages.texts.size(), 1);
        QCOMPARE(readAsOwner("Karteikasten/Privat/Alpha.kkt"), QByteArray("alpha"));
    }

    // The open note can't be saved, then it is deleted or moved: it never comes back, never stands twice.
    void openNoteDeletedOrMovedAfterAFailedSave_data() {
        // clang-format off
        QTest::addColumn<bool>("move");
        QTest::newRow("delete") << false;
        QTest::newRow("move") << true;
        // clang-format on
    }
    void openNoteDeletedOrMovedAfterAFailedSave() {
        QFETCH(bool, move);
        editReadOnlyAlphaAndTryToLeave();
        const auto moveToArbeit = [this] {
            answer<EintragVerschieben>([](EintragVerschieben* d) {
                d->PopupMenu1->setSelectedRow(0);
                d->Button1->click();
            });
            entryMenu("Alpha", "In Kategorie verschieben");
        };
        if (move) {
            entryMenu("Alpha", "In Kategorie verschieben"); // stopped before its dialog
            QCOMPARE(fx->messages.texts.size(), 2);
            QVERIFY(QFile::exists(alpha()));
            QCOMPARE(w->TextArea1->toPlainText(), QString("alpha neu"));
            moveToArbeit();
            QCOMPARE(readAsOwner("Karteikasten/Arbeit/Alpha.kkt"), QByteArray("alpha"));
        } else {
            entryMenu("Alpha", QString::fromUtf8("Löschen")); // its edit goes with it, untold
        }
        QCOMPARE(fx->messages.texts.size(), move ? 2 : 1);
        QVERIFY(!QFile::exists(alpha()));
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QCOMPARE(entries(), (QStringList{"Beta", "Gamma"}));
        // Whatever the editor does next, nothing reaches the old path.
        w->TextArea1->setFocus();
        type("fremd");
        clickEntry("Gamma");
        type("!");
        clickEntry("Beta");
        shutdownStillRuns();
        QVERIFY(!QFile::exists(alpha()));
        QCOMPARE(fx->base.read("Karteikasten/Privat/Gamma.kkt"), QByteArray("gamma!"));
        QCOMPARE(fx->messages.texts.size(), move ? 2 : 1);
    }

    void noteInAReadOnlyFolderIsSaved() {
        setMode("Karteikasten/Privat", QFile::ReadOwner | QFile::ExeOwner);
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" neu");
        clickEntry("Beta");
        QCOMPARE(fx->messages.texts, QStringList());
        QCOMPARE(fx->base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("alpha neu"));
        QCOMPARE(w->TextArea1->toPlainText(), QString("beta"));
    }

    // A delete the file system refuses leaves the shown note, its row and its text where they were.
    void refusedDeleteOfTheOpenNoteKeepsIt() {
        setMode("Karteikasten/Privat", QFile::ReadOwner | QFile::ExeOwner);
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" neu");
        entryMenu("Alpha", QString::fromUtf8("Löschen"));
        QCOMPARE(fx->messages.texts,
                 QStringList{QString::fromUtf8("Der Eintrag \"Alpha\" konnte nicht gelöscht werden:\n") +
                             alpha() + "\nGrund: " + privat::Systemgrund(EACCES)});
        QCOMPARE(entries(), (QStringList{"Alpha", "Beta", "Gamma"}));
        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha neu"));
        QCOMPARE(Karteikasten::GezeigterPfad(), alpha());
        clickEntry("Beta");
        QCOMPARE(fx->base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("alpha neu"));
    }

    // A step on disk that fails lets the open note stay where it was, and tells the path and the
    // system's reason.
    void failedStepOnDiskKeepsTheOpenNote_data() {
        QTest::addColumn<QString>("locked");  // the folder made read-only, "" none
        QTest::addColumn<QString>("command"); // delete, move, move-gone, move-far, new, rename, category
        QTest::addColumn<QString>("name");    // the name typed into the command's dialog
        QTest::addColumn<QString>("message"); // the first line of the message
        QTest::addColumn<QString>("paths");   // what follows it up to the reason, base folder as @
        QTest::addColumn<int>("reason");      // errno
        // clang-format off
        const QString privat = "@/Karteikasten/Privat/", arbeit = "@/Karteikasten/Arbeit/";
        const QString lang(300, u'k');
        QTest::newRow("delete another entry") << "Karteikasten/Privat" << "delete" << "" << QString::fromUtf8("Der Eintrag \"Beta\" konnte nicht gelöscht werden:") << privat + "Beta.kkt" << EACCES;
        QTest::newRow("move, target folder locked") << "Karteikasten/Arbeit" << "move" << "" << "Der Eintrag \"Beta\" konnte nicht verschoben werden:" << privat + "Beta.kkt\nnach " + arbeit + "Beta.kkt" << EACCES;
        QTest::newRow("move, source folder locked") << "Karteikasten/Privat" << "move" << "" << "Der Eintrag \"Beta\" konnte nicht verschoben werden:" << privat + "Beta.kkt\nnach " + arbeit + "Beta.kkt" << EACCES;
        QTest::newRow("move to another file system, source folder locked") << "Karteikasten/Privat" << "move-far" << "" << "Der Eintrag \"Beta\" konnte nicht verschoben werden:" << privat + "Beta.kkt\nnach " + arbeit + "Beta.kkt" << EACCES;
        QTest::newRow("move, target folder gone") << "" << "move-gone" << "" << "Der Eintrag \"Beta\" konnte nicht verschoben werden:" << privat + "Beta.kkt\nnach " + arbeit + "Beta.kkt" << ENOENT;
        QTest::newRow("new entry") << "Karteikasten/Privat" << "new" << "Neu" << "Der Eintrag \"Neu\" konnte nicht angelegt werden:" << privat + "Neu.kkt" << EACCES;
        QTest::newRow("rename another entry") << "Karteikasten/Privat" << "rename" << "Bx" << "Der Eintrag \"Beta\" konnte nicht umbenannt werden:" << privat + "Beta.kkt\nin " + privat + "Bx.kkt" << EACCES;
        QTest::newRow("new category, notes folder locked") << "Karteikasten" << "category" << "Neu" << "Die Kategorie \"Neu\" konnte nicht angelegt werden:" << "@/Karteikasten/Neu" << EACCES;
        QTest::newRow("new category, 300 characters") << "" << "category" << lang << "Die Kategorie \"" + lang + "\" konnte nicht angelegt werden:" << "@/Karteikasten/" + lang << ENAMETOOLONG;
        // clang-format on
    }
    void failedStepOnDiskKeepsTheOpenNote() {
        QFETCH(QString, locked);
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, paths);
        QFETCH(int, reason);
        // Arbeit as a link to a folder on another file system: the move copies, then can't remove.
        std::unique_ptr<QTemporaryDir> anderswo;
        if (command == QLatin1String("move-far")) {
            anderswo = folderOnAnotherFileSystem(fx->base.path());
            if (!anderswo) QSKIP("no other file system here");
            QVERIFY(QDir(fx->base.file("Karteikasten/Arbeit")).removeRecursively());
            QVERIFY(QFile::link(anderswo->path(), fx->base.file("Karteikasten/Arbeit")));
        }
        if (!locked.isEmpty()) setMode(locked, lockedFolder());
        const QStringList before = tree(fx->base.file("Karteikasten"));
        openAlphaAndType();
        if (command == QLatin1String("delete")) {
            entryMenu("Beta", QString::fromUtf8("Löschen"));
        } else if (command == QLatin1String("new")) {
            answerName(name);
            QTest::mouseClick(w->Button2, Qt::LeftButton);
        } else if (command == QLatin1String("category")) {
            answerName(name);
            QTest::mouseClick(w->Button1, Qt::LeftButton);
        } else if (command == QLatin1String("rename")) {
            answerName(name);
            entryMenu("Beta", "Umbenennen");
        } else {
            const bool gone = command == QLatin1String("move-gone");
            answer<EintragVerschieben>([this, gone](EintragVerschieben* d) {
                if (gone) QVERIFY(QDir(fx->base.file("Karteikasten/Arbeit")).removeRecursively());
                d->PopupMenu1->setSelectedRow(0);
                d->Button1->click();
            });
            entryMenu("Beta", "In Kategorie verschieben");
        }
        paths.replace(u'@', fx->base.path());
        QCOMPARE(fx->messages.texts,
                 QStringList{message + u'\n' + paths + "\nGrund: " + privat::Systemgrund(reason)});
        alphaStillOpenAndSaving({"Alpha", "Beta", "Gamma"});
        QCOMPARE(fx->messages.texts.size(), 1);
        QCOMPARE(readAsOwner("Karteikasten/Privat/Beta.kkt"), QByteArray("beta"));
        // Nothing but the open note's own edit reached the disk.
        QVERIFY(!QFile::exists(path("Arbeit", "Beta")));
        if (command != QLatin1String("move-gone")) QCOMPARE(tree(fx->base.file("Karteikasten")), before);
    }

    // After a failed save a repeated dialog command gives the edit up only once it goes ahead: its
    // dialog cancelled, the note stays open with its text, its row selected and the failed save's state
    // as it was, however often; once the file can be written again, the kept text is saved.
    void cancelledDialogKeepsTheEditAfterAFailedSave_data() {
        // clang-format off
        QTest::addColumn<Step>("command");
        QTest::newRow("Neuer Eintrag") << Step([this] { QTest::mouseClick(w->Button2, Qt::LeftButton); });
        QTest::newRow("Neue Kategorie") << Step([this] { QTest::mouseClick(w->Button1, Qt::LeftButton); });
        QTest::newRow("rename another entry") << Step([this] { entryMenu("Beta", "Umbenennen"); });
        QTest::newRow("rename the open entry") << Step([this] { entryMenu("Alpha", "Umbenennen"); });
        QTest::newRow("move another entry") << Step([this] { entryMenu("Beta", "In Kategorie verschieben"); });
        QTest::newRow("move the open entry") << Step([this] { entryMenu("Alpha", "In Kategorie verschieben"); });
        QTest::newRow("rename the category") << Step([this] { contextMenu(w->PopupMenu1, QPoint(10, 10), "Umbenennen"); });
        // clang-format on
    }
    void cancelledDialogKeepsTheEditAfterAFailedSave() {
        QFETCH(Step, command);
        setMode("Karteikasten/Privat/Alpha.kkt", readOnly());
        const QStringList before = tree(fx->base.file("Karteikasten"));
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" wichtig");
        const auto stillOpen = [this] {
            QCOMPARE(w->TextArea1->toPlainText(), QString("alpha wichtig"));
            QCOMPARE(Karteikasten::GezeigterPfad(), alpha());
            QCOMPARE(w->PopupMenu1->selectedText(), QString("Privat"));
            QCOMPARE(entries(), (QStringList{"Alpha", "Beta", "Gamma"}));
            QCOMPARE(w->ListBox1->selectedText(), QString("Alpha"));
            QVERIFY(!w->TextArea1->isReadOnly());
        };
        command(); // stopped by the failed save, before its dialog
        QCOMPARE(fx->messages.texts, QStringList{cannotSave()});
        stillOpen();
        for (int i = 0; i < 2; ++i) {
            bool cancelled = false;
            QTimer::singleShot(0, qApp, [&cancelled] {
                QWidget* d = QApplication::activeModalWidget();
                QVERIFY(d);
                auto* abbrechen = d->findChild<QPushButton*>("Button2");
                QVERIFY(abbrechen);
                abbrechen->click();
                cancelled = true;
            });
            command();
            QVERIFY(cancelled);
            QCOMPARE(fx->messages.texts.size(), 1);
            stillOpen();
        }
        QCOMPARE(tree(fx->base.file("Karteikasten")), before);

        setMode("Karteikasten/Privat/Alpha.kkt", QFile::ReadOwner | QFile::WriteOwner);
        reactivate();
        w->TextArea1->setFocus();
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(fx->base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("alpha wichtig"));
        QCOMPARE(fx->messages.texts.size(), 1);
    }

    // A notes folder that can't be listed is told once at start, with its path and the system's reason,
    // and nothing is put in its place.
    void unusableNotesFolderIsToldAtStart_data() {
        // clang-format off
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("reason");
        QTest::newRow("file") << "file" << ENOTDIR;
        QTest::newRow("FIFO") << "fifo" << ENOTDIR;
        QTest::newRow("dangling link") << "link" << ENOENT;
        QTest::newRow("folder without read permission") << "unreadable" << EACCES;
        QTest::newRow("folder without search permission") << "unsearchable" << EACCES;
        // clang-format on
    }
    void unusableNotesFolderIsToldAtStart() {
        QFETCH(QString, kind);
        QFETCH(int, reason);
        const QString root = fx->base.file("Karteikasten");
        const QByteArray rootName = QFile::encodeName(root);
        if (kind == "unreadable" || kind == "unsearchable") {
            setMode("Karteikasten", kind == "unreadable" ? QFile::WriteOwner | QFile::ExeOwner
                                                         : QFile::ReadOwner | QFile::WriteOwner);
        } else {
            QVERIFY(QDir(root).removeRecursively());
            if (kind == "file") fx->base.write("Karteikasten", "kein Ordner");
            if (kind == "fifo") QCOMPARE(::mkfifo(rootName.constData(), 0600), 0);
            if (kind == "link") QVERIFY(QFile::link(fx->base.file("anderswo"), root));
        }
        open();
        QCOMPARE(fx->messages.texts, QStringList{"Der Notizordner konnte nicht gelesen werden:\n" + root +
                                                 "\nGrund: " + privat::Systemgrund(reason)});
        // Without search permission the names can still be listed, as folders that won't open.
        if (kind != "unsearchable") QCOMPARE(w->PopupMenu1->rowCount(), 0);
        QVERIFY(!QFileInfo::exists(fx->base.file("anderswo")));
        if (kind == "file") QCOMPARE(fx->base.read("Karteikasten"), QByteArray("kein Ordner"));
        shutdownStillRuns();
        QCOMPARE(fx->messages.texts.size(), 1);
    }

    // Deleting the open note's category saves it first; when rm leaves the folder, the note stays open.
    void categoryDeleteSavesFirstAndKeepsTheNoteWhenRmFails() {
        fx.reset(); // its fakes go before the new ones come
        auto shell = std::make_unique<FolderShell>();
        shell->real = true; // rm meets the locked folder
        fx = std::make_unique<WindowFixture>(std::move(shell));
        fx->base.write("Karteikasten/Privat/Alpha.kkt", "alpha");
        fx->base.write("Karteikasten/Privat/Beta.kkt", "beta");
        setMode("Karteikasten/Privat/Alpha.kkt", readOnly());
        setMode("Karteikasten/Privat", lockedFolder());
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" wichtig");
        const QString privat = fx->base.file("Karteikasten/Privat");
        const auto deleteCategory = [this] {
            contextMenu(w->PopupMenu1, QPoint(10, 10), QString::fromUtf8("Löschen"));
        };
        const auto rmCalls = [this] {
            QList<QStringList> rm;
            for (const QStringList& call : std::as_const(fx->shell.calls))
                if (call.first() == QLatin1String("rm")) rm.append(call);
            return rm;
        };
        deleteCategory();
        QCOMPARE(fx->messages.texts, QStringList{cannotSave()});
        QCOMPARE(rmCalls(), QList<QStringList>());
        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha wichtig"));

        deleteCategory(); // the same command again gives the edit up and runs rm
        QCOMPARE(rmCalls(), (QList<QStringList>{{"rm", "-r", privat}}));
        QCOMPARE(fx->messages.texts.size(), 3);
        QCOMPARE(fx->messages.texts.at(1), "rm -r \"" + privat + "\"");
        const QString told = fx->messages.texts.at(2);
        QVERIFY2(
            told.startsWith(QString::fromUtf8("Die Kategorie \"Privat\" konnte nicht gelöscht werden:\n") +
                            privat + u'\n'),
            qPrintable(told));
        // rm's own words follow
        QVERIFY2(told.contains("rm: ") && told.contains(qt_error_string(EACCES)), qPrintable(told));
        QVERIFY(QFileInfo(privat).isDir());
        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha wichtig")); // rm failed: the edit stays
        QCOMPARE(Karteikasten::GezeigterPfad(), alpha());
        QCOMPARE(w->PopupMenu1->selectedText(), QString("Privat"));
        QCOMPARE(entries(), (QStringList{"Alpha", "Beta"}));
        QCOMPARE(w->ListBox1->selectedText(), QString("Alpha"));

        setMode("Karteikasten/Privat/Alpha.kkt", QFile::ReadOwner | QFile::WriteOwner);
        w->TextArea1->setFocus();
        type(" danach");
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(fx->base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("alpha wichtig danach"));
        QCOMPARE(fx->messages.texts.size(), 3);
    }

    // rm that removes only part of the category: the open note whose file went with it is let go, and
    // never written back; the rest of the page stays.
    void categoryDeletedInPartLetsGoOfTheRemovedNote() {
        useRealFolderCommands();
        fx->base.write("Karteikasten/Privat/Sub/bleibt", "x");
        setMode("Karteikasten/Privat/Sub", lockedFolder());
        openAlphaAndType();
        contextMenu(w->PopupMenu1, QPoint(10, 10), QString::fromUtf8("Löschen"));
        QCOMPARE(fx->messages.texts.size(), 2); // the command, then the folder that stays
        QVERIFY2(fx->messages.texts.last().startsWith(
                     QString::fromUtf8("Die Kategorie \"Privat\" konnte nicht gelöscht werden:")),
                 qPrintable(fx->messages.texts.last()));
        QVERIFY(!QFile::exists(alpha()));
        QCOMPARE(w->PopupMenu1->selectedText(), QString("Privat"));
        QCOMPARE(entries(), QStringList());
        QCOMPARE(Karteikasten::GezeigterPfad(), QString());
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QVERIFY(w->TextArea1->isReadOnly());
        if (!w->isActiveWindow()) reactivate();
        w->TextArea1->setFocus();
        QTest::keyClicks(w->TextArea1, "neu");
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QVERIFY(!QFile::exists(alpha()));
        QCOMPARE(fx->messages.texts.size(), 2);
    }

    // A category rename the system refuses is told with both paths and the reason, and the chooser
    // lists the old name. A link put at the new name after the dialog's test is never followed: the
    // category is not moved into the folder it leads to.
    void refusedCategoryRenameIsTold_data() {
        // clang-format off
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("reason"); // errno
        QTest::newRow("read-only notes folder") << "locked" << EACCES;
        QTest::newRow("a link put at the new name") << "link" << EEXIST;
        // clang-format on
    }
    void refusedCategoryRenameIsTold() {
        QFETCH(QString, fall);
        QFETCH(int, reason);
        const QString privat = fx->base.file("Karteikasten/Privat");
        const QString neu = fx->base.file("Karteikasten/Neu");
        const QString anderswo = fx->base.file("anderswo");
        fx->base.mkdir("anderswo");
        if (fall == "locked") setMode("Karteikasten", lockedFolder());
        // The new path is shown after the dialog has tested the name and before the rename.
        seams::setMessageHandler([this, fall, neu, anderswo](const QString& text) {
            fx->messages.texts.append(text);
            if (fall == "link" && text == neu) QVERIFY(QFile::link(anderswo, neu));
        });
        open();
        choose("Privat");
        answerName("Neu");
        contextMenu(w->PopupMenu1, QPoint(10, 10), "Umbenennen");
        QCOMPARE(fx->messages.texts,
                 (QStringList{privat, neu,
                              "Die Kategorie \"Privat\" konnte nicht umbenannt werden:\n" + privat + "\nin " +
                                  neu + "\nGrund: " + privat::Systemgrund(reason)}));
        QCOMPARE(fx->base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("alpha"));
        QCOMPARE(QDir(anderswo).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QStringList rows;
        for (int i = 0; i < w->PopupMenu1->rowCount(); ++i)
            rows << w->PopupMenu1->rowText(i);
        QVERIFY2(rows.contains("Privat"), qPrintable(rows.join(u',')));
        QCOMPARE(w->PopupMenu1->selectedText(), QString("Privat")); // the page stays as it was
        QCOMPARE(entries(), (QStringList{"Alpha", "Beta", "Gamma"}));
    }

    // A note that can't be read is told when it is clicked, and is not open: the note open before was
    // saved and let go, the editor takes no typing, and later clicks open other notes without a word.
    void unreadableNoteIsToldAndNotOpen_data() {
        // clang-format off
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("reason");
        QTest::newRow("mode 000") << "000" << EACCES;
        QTest::newRow("write only") << "write only" << EACCES;
        QTest::newRow("FIFO") << "fifo" << 0; // told as no plain file
        // clang-format on
    }
    void unreadableNoteIsToldAndNotOpen() {
        QFETCH(QString, kind);
        QFETCH(int, reason);
        const QString rohr = path("Privat", "Rohr");
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
        } else {
            fx->base.write("Karteikasten/Privat/Rohr.kkt", "rohr");
            setMode("Karteikasten/Privat/Rohr.kkt", kind == "000" ? QFile::Permissions() : QFile::WriteOwner);
        }
        const QString cannotRead = "Die Notiz konnte nicht gelesen werden:\n" + rohr + "\nGrund: ";
        openAlphaAndType();
        for (int i = 0; i < 2; ++i) {
            clickEntry("Rohr");
            QCOMPARE(fx->messages.texts.size(), i + 1);
            QVERIFY2(fx->messages.texts.last().startsWith(cannotRead), qPrintable(fx->messages.texts.last()));
            if (kind != "fifo") QCOMPARE(fx->messages.texts.last(), cannotRead + privat::Systemgrund(reason));
            QCOMPARE(fx->base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("alpha eins"));
            QCOMPARE(Karteikasten::GezeigterPfad(), QString());
            QCOMPARE(w->TextArea1->toPlainText(), QString());
            QVERIFY(w->TextArea1->isReadOnly());
            QCOMPARE(w->ListBox1->selectedText(), QString()); // no row stands for a note that isn't open
            w->TextArea1->setFocus();
            QTest::keyClicks(w->TextArea1, "eigener Text");
            QCOMPARE(w->TextArea1->toPlainText(), QString());
        }
        clickEntry("Beta"); // not stopped
        QCOMPARE(fx->messages.texts.size(), 2);
        QCOMPARE(w->TextArea1->toPlainText(), QString("beta"));
        QVERIFY(!w->TextArea1->isReadOnly());
        shutdownStillRuns();
        QCOMPARE(fx->messages.texts.size(), 2);
        struct stat st {};
        if (kind == "fifo")
            QVERIFY(::stat(QFile::encodeName(rohr).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        else
            QCOMPARE(readAsOwner("Karteikasten/Privat/Rohr.kkt"), QByteArray("rohr"));
    }

    // A category that can't be read is told when it is chosen, in the form of the notes folder's
    // message; it is chosen all the same, so that it can be renamed or deleted.
    void unreadableCategoryIsToldWhenChosen_data() {
        // clang-format off
        QTest::addColumn<QFile::Permissions>("mode");
        QTest::newRow("mode 000") << QFile::Permissions();
        QTest::newRow("no read permission") << (QFile::WriteOwner | QFile::ExeOwner);
        QTest::newRow("no search permission") << (QFile::ReadOwner | QFile::WriteOwner);
        // clang-format on
    }
    void unreadableCategoryIsToldWhenChosen() {
        QFETCH(QFile::Permissions, mode);
        setMode("Karteikasten/Arbeit", mode);
        openAlphaAndType();
        choose("Arbeit");
        QCOMPARE(fx->messages.texts, QStringList{"Die Kategorie \"Arbeit\" konnte nicht gelesen werden:\n" +
                                                 fx->base.file("Karteikasten/Arbeit") +
                                                 "\nGrund: " + privat::Systemgrund(EACCES)});
        QCOMPARE(fx->base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("alpha eins"));
        QCOMPARE(w->PopupMenu1->selectedText(), QString("Arbeit"));
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QVERIFY(w->TextArea1->isReadOnly());
        choose("Privat");
        QCOMPARE(entries(), (QStringList{"Alpha", "Beta", "Gamma"}));
        QCOMPARE(fx->messages.texts.size(), 1);
    }

    // After a failed save, the same command again goes ahead, and gives the edit up only once its own
    // step has succeeded. Here every step fails: the note stays open with what was typed, and its next
    // save writes it.
    void repeatedCommandThatFailsKeepsTheEdit_data() {
        // clang-format off
        QTest::addColumn<QString>("prepare"); // a folder made read-only, or what stands in a step's way
        QTest::addColumn<Step>("command");
        QTest::addColumn<QString>("name");    // typed into the command's dialog once it opens, "" none
        QTest::addColumn<QString>("told");    // how the last message begins
        const QString privat = "Karteikasten/Privat", loeschen = QString::fromUtf8("Löschen");
        QTest::newRow("delete another entry") << privat << Step([this, loeschen] { entryMenu("Beta", loeschen); }) << "" << QString::fromUtf8("Der Eintrag \"Beta\" konnte nicht gelöscht werden:\n@/Karteikasten/Privat/Beta.kkt\nGrund: ");
        QTest::newRow("delete the category, rm fails") << privat << Step([this, loeschen] { contextMenu(w->PopupMenu1, QPoint(10, 10), loeschen); }) << "" << QString::fromUtf8("Die Kategorie \"Privat\" konnte nicht gelöscht werden:\n@/Karteikasten/Privat\n");
        QTest::newRow("print, drucktemp.txt a folder") << "drucktemp.txt" << Step([this] { QTest::mouseClick(w->Button4, Qt::LeftButton); }) << "" << "Die Druckdatei konnte nicht geschrieben werden:\n@/drucktemp.txt\nGrund: ";
        QTest::newRow("open a note that can't be read") << "Beta.kkt" << Step([this] { clickEntry("Beta"); }) << "" << "Die Notiz konnte nicht gelesen werden:\n@/Karteikasten/Privat/Beta.kkt\nGrund: ";
        QTest::newRow("choose a category that can't be read") << "Arbeit" << Step([this] { choose("Arbeit"); }) << "" << "Die Kategorie \"Arbeit\" konnte nicht gelesen werden:\n@/Karteikasten/Arbeit\nGrund: ";
        QTest::newRow("rename the category") << "Karteikasten" << Step([this] { contextMenu(w->PopupMenu1, QPoint(10, 10), "Umbenennen"); }) << "Neu" << "Die Kategorie \"Privat\" konnte nicht umbenannt werden:\n@/Karteikasten/Privat\nin ";
        QTest::newRow("Neuer Eintrag") << privat << Step([this] { QTest::mouseClick(w->Button2, Qt::LeftButton); }) << "Neu" << "Der Eintrag \"Neu\" konnte nicht angelegt werden:\n@/Karteikasten/Privat/Neu.kkt\nGrund: ";
        QTest::newRow("Neue Kategorie") << "Karteikasten" << Step([this] { QTest::mouseClick(w->Button1, Qt::LeftButton); }) << "Neu" << "Die Kategorie \"Neu\" konnte nicht angelegt werden:\n@/Karteikasten/Neu\nGrund: ";
        QTest::newRow("rename another entry") << privat << Step([this] { entryMenu("Beta", "Umbenennen"); }) << "Bx" << "Der Eintrag \"Beta\" konnte nicht umbenannt werden:\n@/Karteikasten/Privat/Beta.kkt\nin ";
        QTest::newRow("rename the open entry") << privat << Step([this] { entryMenu("Alpha", "Umbenennen"); }) << "Ax" << "Der Eintrag \"Alpha\" konnte nicht umbenannt werden:\n@/Karteikasten/Privat/Alpha.kkt\nin ";
        QTest::newRow("move another entry") << "Karteikasten/Arbeit" << Step([this] { entryMenu("Beta", "In Kategorie verschieben"); }) << "Arbeit" << "Der Eintrag \"Beta\" konnte nicht verschoben werden:\n@/Karteikasten/Privat/Beta.kkt\nnach ";
        QTest::newRow("move the open entry") << privat << Step([this] { entryMenu("Alpha", "In Kategorie verschieben"); }) << "Arbeit" << "Der Eintrag \"Alpha\" konnte nicht verschoben werden:\n@/Karteikasten/Privat/Alpha.kkt\nnach ";
        // clang-format on
    }
    void repeatedCommandThatFailsKeepsTheEdit() {
        QFETCH(QString, prepare);
        QFETCH(Step, command);
        QFETCH(QString, name);
        QFETCH(QString, told);
        useRealFolderCommands(); // rm meets the locked folder
        setMode("Karteikasten/Privat/Alpha.kkt", readOnly());
        if (prepare == "drucktemp.txt")
            fx->base.mkdir(prepare);
        else if (prepare == "Beta.kkt")
            setMode("Karteikasten/Privat/Beta.kkt", QFile::Permissions());
        else if (prepare == "Arbeit")
            setMode("Karteikasten/Arbeit", QFile::Permissions());
        else
            setMode(prepare, lockedFolder());
        const QStringList before = tree(fx->base.file("Karteikasten"));
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" wichtig");

        command(); // stopped by the failed save
        QCOMPARE(fx->messages.texts, QStringList{cannotSave()});
        if (name == "Arbeit")
            answer<EintragVerschieben>([](EintragVerschieben* d) {
                d->PopupMenu1->setSelectedRow(d->PopupMenu1->findText("Arbeit"));
                d->Button1->click();
            });
        else if (!name.isEmpty())
            answerName(name);
        command(); // the same again goes ahead, and its step fails
        told.replace(u'@', fx->base.path());
        QVERIFY2(fx->messages.texts.size() >= 2, qPrintable(fx->messages.texts.join(" | ")));
        QVERIFY2(fx->messages.texts.last().startsWith(told), qPrintable(fx->messages.texts.last()));
        const qsizetype toldSoFar = fx->messages.texts.size();

        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha wichtig"));
        QCOMPARE(Karteikasten::GezeigterPfad(), alpha());
        QCOMPARE(w->PopupMenu1->selectedText(), QString("Privat"));
        QCOMPARE(w->ListBox1->selectedText(), QString("Alpha"));
        QVERIFY(!w->TextArea1->isReadOnly());
        QCOMPARE(tree(fx->base.file("Karteikasten")), before);
        // Its next save writes it.
        setMode("Karteikasten/Privat/Alpha.kkt", QFile::ReadOwner | QFile::WriteOwner);
        if (!w->isActiveWindow()) reactivate();
        w->TextArea1->setFocus();
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(fx->base.read("Karteikasten/Privat/Alpha.kkt"), QByteArray("alpha wichtig"));
        QCOMPARE(fx->messages.texts.size(), toldSoFar);
    }
};

QTEST_MAIN(TestNotesPermissions)
#include "tst_notespermissions.moc"
