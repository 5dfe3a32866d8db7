// The notes page driven through its real widgets: saving on focus loss into the right file, entries
// and categories with their dialogs and context menus, search, the editing menu and printing.
#include "app/App.h"
#include "app/Window1.h"
#include "notes/EintragHinzufuegen.h"
#include "notes/EintragUmbenennen.h"
#include "notes/EintragVerschieben.h"
#include "notes/Karteikasten.h"
#include "notes/KategorieHinzufuegen.h"
#include "notes/KategorieUmbenennen.h"
#include "notes/TrefferMarkierung.h"
#include "tests/notes/NotesPageDriver.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"
#include "util/Globale_Werte.h"
#include "util/privat.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace testsupport;

namespace {

// The folder commands for real when asked; for the printer it notes what the print file held at the
// moment lpr ran.
class PrintingShell : public FolderShell {
public:
    // Path whose state is captured when lpr runs; init sets it to drucktemp.txt inside the
    // fixture's base folder.
    QString printFile;
    // Bytes the print file held when lpr was called. Each test gets a fresh shell, so this stays
    // empty if the file could not be opened as a file.
    QByteArray printed;
    bool printFileExisted = false;
    // Checked with QFileInfo::isSymLink on the path itself, so a link is seen as a link even when
    // its target is missing.
    bool printFileWasLink = false;
    // Permission flags of the print file at lpr time. The printing test compares them with owner
    // read and write only.
    QFile::Permissions printFileMode;

    // Only a call whose program is "lpr" is inspected. Every call, lpr included, then goes on to
    // FolderShell::run, so lpr is handled like any other command afterwards.
    seams::Result run(const seams::Command& c) override {
        if (c.program == QLatin1String("lpr")) {
            // The snapshot is taken before FolderShell::run, so it shows the file as the program
            // left it for the printer, not after lpr.
            printFileExisted = QFile::exists(printFile);
            printFileWasLink = QFileInfo(printFile).isSymLink();
            printFileMode = QFile::permissions(printFile);
            QFile f(printFile);
            // If the path is a folder or missing, the open fails and printed keeps its earlier
            // value.
            if (f.open(QIODevice::ReadOnly)) printed = f.readAll();
        }
        return FolderShell::run(c);
    }
};

// A way of moving the list's selection.
using Step = std::function<void()>;

// A command that saves the shown note first: what answers its dialog when it is to go ahead (nothing for
// a command without one), how it is given, and whether it went ahead.
struct SavingCommand {
    // Empty for commands without a dialog; the test checks it with the std::function bool test
    // before calling it.
    Step answerDialog; // before the repeat
    // Issues the command the same way both times, before and after the failed save.
    Step give;
    // Gets the spy on App::quitting, so the quit row can count emissions while the other rows
    // ignore it.
    std::function<bool(const QSignalSpy& quitting)> wentAhead;
    // When true, the test expects "ungesichert" still in the editor after the second attempt; when
    // false, it expects the edit gone.
    bool endsTheProgram = false; // the edit stays till the end, which tries to save it once more
};

// One of the window's commands that end the program.
using WindowCommand = std::function<void(Window1*)>;

} // namespace

// Registering these types lets QTest::addColumn and QFETCH store them in data rows; without this
// the data functions would not compile.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(SavingCommand)
Q_DECLARE_METATYPE(WindowCommand)

class TestNotesPage : public QObject, private NotesPageDriver {
    Q_OBJECT
public:
    // QTest calls a static initMain before QTEST_MAIN creates the application object, so this
    // setup runs before any widget exists.
    static void initMain() { testsupport::initMain(); }

private:
    // Not owned. It points into the PrintingShell whose ownership init moves into fx, and is valid
    // only until cleanup resets fx.
    PrintingShell* shell = nullptr;

    // Counts messages containing the failed-save phrase as a substring, so the reason and any
    // sentence appended after it don't matter.
    qsizetype failedSaves() const {
        return fx->messages.texts.filter("Die Notiz konnte nicht gespeichert werden").size();
    }

private slots:
    // Runs before every test function, so each test starts with a new shell, a new fixture and the
    // same tree: three notes in Privat and one in Arbeit.
    void init() {
        auto folderShell = std::make_unique<PrintingShell>();
        // The raw pointer must be taken before the unique_ptr is moved into the fixture, because
        // the move leaves folderShell empty.
        shell = folderShell.get();
        fx = std::make_unique<WindowFixture>(std::move(folderShell));
        // The print file lies in the same base folder as the notes, so tests can see and place
        // things at that path.
        shell->printFile = fx->base.file("drucktemp.txt");
        fx->base.write("Karteikasten/Privat/Alpha.kkt", "alpha");
        fx->base.write("Karteikasten/Privat/Beta.kkt", "beta");
        fx->base.write("Karteikasten/Privat/Gamma.kkt", "gamma");
        fx->base.mkdir("Karteikasten/Arbeit");
        fx->base.write("Karteikasten/Arbeit/Plan.kkt", "plan");
    }
    // The chooser lambdas capture this and write menuItems, so it is cleared here and no later
    // test inherits one.
    void cleanup() {
        platform::setContextMenuChooser(nullptr);
        // Destroying the fixture ends this test's window and shell; shell dangles from here until
        // init sets it again.
        fx.reset();
        w = nullptr;
    }

    // Arbeit is row 0 ahead of Privat, and nothing is chosen, listed or shown until the user picks
    // a category.
    void startsWithCategoriesAndNothingChosen() {
        open();
        QCOMPARE(w->PopupMenu1->rowCount(), 2);
        QCOMPARE(w->PopupMenu1->rowText(0), QString("Arbeit"));
        QCOMPARE(w->PopupMenu1->selectedRow(), -1);
        QCOMPARE(w->ListBox1->rowCount(), 0);
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QCOMPARE(w->TextField2->text(), QString());
    }

    // The expected order matches sorting whole file names byte by byte. Capitals come before small
    // letters, and "a b.kkt" comes before "a.kkt" because the blank (0x20) sorts before the dot
    // (0x2e).
    void choosingACategoryListsItsEntriesSorted() {
        fx->base.write("Karteikasten/Privat/a b.kkt", "");
        fx->base.write("Karteikasten/Privat/a.kkt", "");
        open();
        choose("Privat");
        QCOMPARE(Karteikasten::aktuelleKategorie, QString("Privat"));
        QCOMPARE(entries(), (QStringList{"Alpha", "Beta", "Gamma", "a b", "a"}));
        QCOMPARE(w->ListBox1->selectedRow(), -1);
    }

    // A plain click opens the note, moves the focus into the editor and records the note's name in
    // Karteikasten::aktuell.
    void openingAnEntryShowsItFocused() {
        open();
        choose("Privat");
        clickEntry("Beta");
        QCOMPARE(w->TextArea1->toPlainText(), QString("beta"));
        QVERIFY(w->TextArea1->hasFocus());
        QCOMPARE(Karteikasten::aktuell, QString("Beta"));
        QCOMPARE(w->ListBox1->selectedText(), QString("Beta"));
    }

    // ---- saving on focus loss, through real clicks

    void clickOnAnotherRowSavesTheOpenNote() {
        // The text typed into Alpha must land in Alpha.kkt when the click on Beta takes the focus
        // away. Beta is then read untouched.
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" neu");
        clickEntry("Beta");
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha neu"));
        QCOMPARE(note("Privat", "Beta"), QByteArray("beta"));
        QCOMPARE(w->TextArea1->toPlainText(), QString("beta"));
    }

    // A click on the category chooser takes the focus from the editor, and that alone has to save
    // Alpha.
    void clickOnTheChooserSavesAndChoosingEmptiesTheEditor() {
        open();
        choose("Privat");
        clickEntry("Alpha");
        type("!");
        QTest::mouseClick(w->PopupMenu1, Qt::LeftButton);
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha!"));
        // The click may leave the chooser's popup open; it is closed so the following choose
        // reaches the widget.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        choose("Arbeit");
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QCOMPARE(entries(), QStringList{"Plan"});
        // Typing into the emptied editor saves nowhere.
        w->TextArea1->setFocus();
        // After a category change no note is open. The typing goes nowhere, and the focus move to
        // the search field must not write it into any file.
        type("verwaist");
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(note("Arbeit", "Plan"), QByteArray("plan"));
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha!"));
    }

    // The search button takes the focus too, so its click saves the note before searching.
    void clickOnSucheSaves() {
        open();
        choose("Privat");
        clickEntry("Gamma");
        type(" delta");
        w->TextField2->setText("delta");
        QTest::mouseClick(w->Button3, Qt::LeftButton);
        QCOMPARE(note("Privat", "Gamma"), QByteArray("gamma delta"));
    }

    // Four ways the list's selection moves off the open note without a plain click that opens
    // another note.
    void selectionMovingFirstNeverRedirectsTheSave_data() {
        // clang-format off
        QTest::addColumn<Step>("move");
        // Down moves the selection from Alpha to Beta, the next row.
        QTest::newRow("keyboard") << Step([this] { QTest::keyClick(w->ListBox1, Qt::Key_Down); });
        // A right-click selects the row under the pointer, here Gamma, without opening it.
        QTest::newRow("right-click") << Step([this] { QTest::mouseClick(w->ListBox1->viewport(), Qt::RightButton, {}, rowCentre(entryRow("Gamma"))); });
        // Ctrl-click on the selected row Alpha toggles it off, leaving no row selected.
        QTest::newRow("ctrl-click deselects") << Step([this] { QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(entryRow("Alpha"))); });
        QTest::newRow("by the program") << Step([this] { w->ListBox1->setSelectedRow(entryRow("Beta")); });
        // clang-format on
    }
    // Whatever row is selected when the editor loses the focus, both parts of the edit must go
    // into Alpha, the note actually open. Beta and Gamma stay as they were.
    void selectionMovingFirstNeverRedirectsTheSave() {
        QFETCH(Step, move);
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" eins");
        // The selection changes while the editor keeps the focus (or gets it back), then it loses it.
        move();
        w->TextArea1->setFocus();
        type(" zwei");
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha eins zwei"));
        QCOMPARE(note("Privat", "Beta"), QByteArray("beta"));
        QCOMPARE(note("Privat", "Gamma"), QByteArray("gamma"));
    }

    // CRLF breaks, a UTF-8 no-break space and a lone non-UTF-8 byte: opening and leaving these
    // notes without typing must rewrite none of them.
    void unchangedNoteKeepsItsBytes() {
        const QByteArray bytes("Zeile 1\r\nZeile\xc2\xa0"
                               "2\r\n");
        fx->base.write("Karteikasten/Privat/Roh.kkt", bytes);
        fx->base.write("Karteikasten/Privat/Alt.kkt", "M\xfcller");
        open();
        choose("Privat");
        clickEntry("Roh");
        clickEntry("Alt");
        // The lone byte in Alt is shown as ü, yet the file keeps that single byte because nothing
        // was typed.
        QCOMPARE(w->TextArea1->toPlainText(), QString::fromUtf8("Müller"));
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(note("Privat", "Roh"), bytes);
        QCOMPARE(note("Privat", "Alt"), QByteArray("M\xfcller"));
    }

    // Each row gives a file written by another program, the text the editor shows, and the file
    // expected after "!" is typed. In these rows the edited file is UTF-8 without a byte order
    // mark.
    void notesOfOtherProgramsKeepTheirFormUntilEdited_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved"); // after typing "!" at the end
        // The explicit lengths are needed because these literals contain zero bytes, which would
        // otherwise end them at the first NUL.
        QTest::newRow("utf16le") << QByteArray("\xff\xfeG\0\xfc\0\r\0\n\0x\0", 12) << QString::fromUtf8("Gü\nx") << QByteArray("G\xc3\xbc\r\nx!");
        QTest::newRow("utf16be") << QByteArray("\xfe\xff\0G\0\xfc\0\n\0x", 10) << QString::fromUtf8("Gü\nx") << QByteArray("G\xc3\xbc\nx!");
        QTest::newRow("utf32le") << QByteArray("\xff\xfe\0\0\xfc\0\0\0", 8) << QString::fromUtf8("ü") << QByteArray("\xc3\xbc!");
        QTest::newRow("utf32be") << QByteArray("\0\0\xfe\xff\0\0\0\xfc", 8) << QString::fromUtf8("ü") << QByteArray("\xc3\xbc!");
        QTest::newRow("utf8 with a stray byte") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e\nM\xfcller") << QString::fromUtf8("Grüße\nMüller") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e\nM\xc3\xbcller!");
        QTest::newRow("utf8 and 1252 in one line") << QByteArray("M\xc3\xbcller \xfc") << QString::fromUtf8("Müller ü") << QByteArray("M\xc3\xbcller \xc3\xbc!");
        // A file using only CR breaks is shown with ordinary newlines but saved back with CR, as
        // the row expects.
        QTest::newRow("cr only") << QByteArray("a\rb\r") << QString("a\nb\n") << QByteArray("a\rb\r!");
        QTest::newRow("cr lf") << QByteArray("a\r\nb") << QString("a\nb") << QByteArray("a\r\nb!");
        // With mixed breaks the expected file uses \r, the kind of the first break, for every
        // break.
        QTest::newRow("mixed breaks") << QByteArray("a\rb\r\nc\nd") << QString("a\nb\nc\nd") << QByteArray("a\rb\rc\rd!");
        QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8" "b\nc") << QString("a\nb\nc") << QByteArray("a\xe2\x80\xa8" "b\nc!");
        QTest::newRow("line separator, cr lf") << QByteArray("a\xe2\x80\xa8" "b\r\nc") << QString("a\nb\nc") << QByteArray("a\xe2\x80\xa8" "b\r\nc!");
        // Unlike the line separator kept in the rows above, a paragraph separator is expected back
        // as CRLF, the file's other break.
        QTest::newRow("paragraph separator, cr lf") << QByteArray("a\xe2\x80\xa9" "b\r\nc") << QString("a\nb\nc") << QByteArray("a\r\nb\r\nc!");
        // clang-format on
    }
    // The note is first left unedited to check its bytes survive, then edited and left, then
    // reopened to check the saved UTF-8 shows the same text plus "!".
    void notesOfOtherProgramsKeepTheirFormUntilEdited() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        fx->base.write("Karteikasten/Privat/Fremd.kkt", bytes);
        open();
        choose("Privat");
        clickEntry("Fremd");
        QCOMPARE(w->TextArea1->toPlainText(), shown);
        clickEntry("Alpha");
        QCOMPARE(note("Privat", "Fremd"), bytes);
        clickEntry("Fremd");
        type("!");
        clickEntry("Alpha");
        QCOMPARE(note("Privat", "Fremd"), saved);
        clickEntry("Fremd");
        QCOMPARE(w->TextArea1->toPlainText(), shown + "!");
    }

    // With the folder gone, the save fails. The page must keep the edit, keep Alpha selected, and
    // not recreate the folder.
    void aFailedSaveKeepsTheTextInTheEditor() {
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" wichtig");
        QDir(fx->base.file("Karteikasten/Privat")).removeRecursively();
        clickEntry("Beta");
        QCOMPARE(fx->messages.texts.size(), 1); // told once, though the focus loss and the click both tried
        QVERIFY(fx->messages.texts.first().startsWith("Die Notiz konnte nicht gespeichert werden"));
        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha wichtig")); // not replaced by Beta
        QVERIFY(!QFile::exists(fx->base.file("Karteikasten/Privat")));   // nothing written anywhere
        QCOMPARE(w->ListBox1->selectedText(), QString("Alpha"));         // the row of the note it keeps
        // Another command tells again; the same one again opens Gamma without the edit.
        clickEntry("Gamma");
        QCOMPARE(fx->messages.texts.size(), 2);
        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha wichtig"));
        clickEntry("Gamma");
        QCOMPARE(fx->messages.texts.size(), 2);
        // Gamma is opened by path even though its file vanished with the folder, so the editor is
        // empty but names that path.
        QCOMPARE(Karteikasten::GezeigterPfad(), fx->base.file("Karteikasten/Privat/Gamma.kkt"));
        QCOMPARE(w->TextArea1->toPlainText(), QString()); // gone with its folder
        QVERIFY(!QFile::exists(fx->base.file("Karteikasten/Privat")));
    }

    // While no note is open the editor takes no typing: nothing typed there could ever be saved.
    void editorTakesNoTypingWhileNoNoteIsOpen_data() {
        // clang-format off
        QTest::addColumn<Step>("leave");
        // The steps below start with this: an edited note is open, so each row checks a different
        // way of leaving it.
        const Step alpha = [this] { choose("Privat"); clickEntry("Alpha"); type(" offen"); };
        // Nothing done: no note has been open since the window appeared.
        QTest::newRow("at start") << Step([] {});
        QTest::newRow("category chosen") << Step([this, alpha] { alpha(); choose("Arbeit"); });
        QTest::newRow("open note deleted") << Step([this, alpha] { alpha(); entryMenu("Alpha", QString::fromUtf8("Löschen")); });
        // The answer is registered before the menu command because the dialog it answers blocks
        // inside entryMenu.
        QTest::newRow("open note moved") << Step([this, alpha] { alpha(); answer<EintragVerschieben>([](EintragVerschieben* d) { d->PopupMenu1->setSelectedRow(0); d->Button1->click(); }); entryMenu("Alpha", "In Kategorie verschieben"); });
        QTest::newRow("new category") << Step([this, alpha] { alpha(); answerName("Neu"); QTest::mouseClick(w->Button1, Qt::LeftButton); });
        QTest::newRow("category renamed") << Step([this, alpha] { alpha(); answerName("Neu"); contextMenu(w->PopupMenu1, QPoint(10, 10), "Umbenennen"); });
        // clang-format on
    }
    // In every row no note is open afterwards, so the editor must be read-only. Neither typed keys
    // nor a paste through its own context menu may change it.
    void editorTakesNoTypingWhileNoNoteIsOpen() {
        QFETCH(Step, leave);
        open();
        leave();
        reactivate();
        QCOMPARE(Karteikasten::GezeigterPfad(), QString());
        QVERIFY(w->TextArea1->isReadOnly());
        w->TextArea1->setFocus();
        QTest::keyClicks(w->TextArea1, "verloren eins");
        QGuiApplication::clipboard()->setText("verloren zwei");
        contextMenu(w->TextArea1->viewport(), QPoint(5, 5), QString::fromUtf8("Einfügen"));
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        // Once a note is open, it takes typing again.
        if (w->PopupMenu1->selectedText() != QLatin1String("Arbeit")) choose("Arbeit");
        clickEntry("Plan");
        // Opening a note lifts the read-only state again. The later save into Plan and the zero
        // count of failed saves show that editing works normally once more.
        QVERIFY(!w->TextArea1->isReadOnly());
        type(" offen");
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(note("Arbeit", "Plan"), QByteArray("plan offen"));
        QCOMPARE(failedSaves(), 0);
    }

    // A folder of notes linked in (a synced folder) works as the folder it leads to: its notes are listed,
    // opened, saved, created and moved, and the link stays a link.
    void linkedFolderWorksAsTheFolderItLeadsTo_data() {
        // clang-format off
        QTest::addColumn<QString>("linked"); // what becomes a link
        // When true, the link target sits on a different file system, so the folder cannot be
        // renamed there and is copied instead.
        QTest::addColumn<bool>("otherFileSystem");
        QTest::newRow("category") << "Karteikasten/Privat" << false;
        QTest::newRow("notes folder") << "Karteikasten" << false;
        QTest::newRow("category on another file system") << "Karteikasten/Privat" << true;
        // clang-format on
    }
    void linkedFolderWorksAsTheFolderItLeadsTo() {
        QFETCH(QString, linked);
        QFETCH(bool, otherFileSystem);
        // QTemporaryDir fills in the XXXXXX of the template. A null pointer back from
        // folderOnAnotherFileSystem means no second file system is available, and the row is
        // skipped.
        const std::unique_ptr<QTemporaryDir> anderswo =
            otherFileSystem ? folderOnAnotherFileSystem(fx->base.path())
                            : std::make_unique<QTemporaryDir>(fx->base.file("sync-XXXXXX"));
        if (!anderswo) QSKIP("no other file system here");
        const QString ziel = anderswo->path() + "/Ordner";
        // Rename fails across file systems. Only files are copied, which is enough for the only
        // such row: it links the category, which holds just note files.
        if (!QDir().rename(fx->base.file(linked), ziel)) { // another file system: copied over
            QVERIFY(QDir().mkdir(ziel));
            for (const QString& name : QDir(fx->base.file(linked)).entryList(QDir::Files))
                QVERIFY(QFile::copy(fx->base.file(linked + u'/' + name), ziel + u'/' + name));
            QVERIFY(QDir(fx->base.file(linked)).removeRecursively());
        }
        QVERIFY(QFile::link(ziel, fx->base.file(linked)));
        // Where Privat's notes really are: inside ziel/Privat when the whole notes folder was
        // linked, in ziel itself when only the category was.
        const QString privat = linked == "Karteikasten" ? ziel + "/Privat/" : ziel + u'/';
        // A missing file reads as "(fehlt)", so the check of the new empty note cannot pass on a
        // file that was never made.
        const auto read = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
        };

        open();
        QCOMPARE(w->PopupMenu1->rowCount(), 2);
        QCOMPARE(w->PopupMenu1->rowText(1), QString("Privat"));
        choose("Privat");
        QCOMPARE(entries(), (QStringList{"Alpha", "Beta", "Gamma"}));
        clickEntry("Alpha");
        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha"));
        type(" synchron");
        // The name is queued before the click because the new-entry dialog opened by Button2
        // blocks until answered.
        answerName("Neu");
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        // Both reads go through the real target path, proving the writes went through the link
        // into the folder it leads to.
        QCOMPARE(read(privat + "Alpha.kkt"), QByteArray("alpha synchron"));
        QCOMPARE(read(privat + "Neu.kkt"), QByteArray());
        // Moved, also from another file system, the note keeps its mode and its time of change.
        const QByteArray beta = QFile::encodeName(privat + "Beta.kkt");
        // The access time 1600000000 and modification time 1500000000 differ, so the later check
        // can only pass if the modification time was kept.
        QCOMPARE(::chmod(beta.constData(), 0604), 0);
        const struct timespec zeiten[2] = {{1600000000, 0}, {1500000000, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, beta.constData(), zeiten, 0), 0);
        answer<EintragVerschieben>([](EintragVerschieben* d) {
            d->PopupMenu1->setSelectedRow(0);
            d->Button1->click();
        });
        entryMenu("Beta", "In Kategorie verschieben");
        QCOMPARE(note("Arbeit", "Beta"), QByteArray("beta"));
        struct stat verschoben {};
        QCOMPARE(
            ::stat(QFile::encodeName(fx->base.file("Karteikasten/Arbeit/Beta.kkt")).constData(), &verschoben),
            0);
        // Masking with 07777 compares the permission bits along with setuid, setgid and sticky,
        // but not the file type.
        QCOMPARE(verschoben.st_mode & 07777, mode_t(0604));
        QCOMPARE(qint64(verschoben.st_mtime), qint64(1500000000));
        // Hidden files are listed too, so any hidden file left in Arbeit by the move would make
        // the list differ.
        QCOMPARE(QDir(fx->base.file("Karteikasten/Arbeit")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"Beta.kkt", "Plan.kkt"}));
        QVERIFY(!QFileInfo::exists(privat + "Beta.kkt"));
        QCOMPARE(entries(), (QStringList{"Alpha", "Gamma", "Neu"}));
        QCOMPARE(fx->messages.texts, QStringList());
        // Nothing along the way replaced the link with a real folder; it still points at the same
        // target.
        QVERIFY(QFileInfo(fx->base.file(linked)).isSymLink());
        QCOMPARE(QFileInfo(fx->base.file(linked)).symLinkTarget(), ziel);
    }

    // ---- entries: rename, delete, move, new

    void entryMenuOffersMoveOnlyWithTwoCategories() {
        // An empty choice just records the menu's items. With Arbeit removed there is only one
        // category, and the move item must vanish.
        open();
        choose("Privat");
        clickEntry("Alpha");
        entryMenu("Alpha", "");
        QCOMPARE(menuItems,
                 (QStringList{"Umbenennen", QString::fromUtf8("Löschen"), "-", "In Kategorie verschieben"}));
        QDir(fx->base.file("Karteikasten/Arbeit")).removeRecursively();
        entryMenu("Alpha", "");
        QCOMPARE(menuItems, (QStringList{"Umbenennen", QString::fromUtf8("Löschen"), "-"}));
        w->ListBox1->setSelectedRow(-1);
        // A sentinel: if the menu were shown, the chooser below would overwrite it.
        menuItems = QStringList{"unchanged"};
        // The event is sent straight to the viewport, with no mouse press that could select the
        // row under the point first.
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            w->ListBox1->viewport()->mapToGlobal(QPoint(5, 5)));
        // Records the items and returns an empty choice, so a shown menu would replace the
        // sentinel and run nothing.
        platform::setContextMenuChooser([this](const QStringList& items) {
            menuItems = items;
            return QString();
        });
        QApplication::sendEvent(w->ListBox1->viewport(), &e);
        QCOMPARE(menuItems, QStringList{"unchanged"}); // no row selected: no menu
    }

    // A name pasted with NULs (another program's clipboard may hold them) loses them before the name
    // rule judges it: the entry or category gets the whole rest of the name, never a name cut at the
    // first NUL (a file without ".kkt" that no row could open).
    void pastedNulsNeverCutAName_data() {
        // Which of the three naming dialogs gets the pasted name; each uses a different command.
        QTest::addColumn<QString>("befehl");
        QTest::newRow("Eintrag umbenennen") << "umbenennen";
        QTest::newRow("Eintrag hinzufügen") << "eintrag";
        QTest::newRow("Kategorie hinzufügen") << "kategorie";
    }
    void pastedNulsNeverCutAName() {
        QFETCH(QString, befehl);
        const bool umbenennen = befehl == QLatin1String("umbenennen");
        open();
        choose("Privat");
        clickEntry("Gamma");
        // "Neu" followed by 100 NUL characters and "x"; each command is expected to produce the
        // name "Neux".
        answerName(QStringLiteral("Neu") + QString(100, QChar(0)) + QStringLiteral("x"));
        if (umbenennen)
            entryMenu("Gamma", "Umbenennen");
        else if (befehl == QLatin1String("eintrag"))
            QTest::mouseClick(w->Button2, Qt::LeftButton);
        else
            QTest::mouseClick(w->Button1, Qt::LeftButton);
        QCOMPARE(fx->messages.texts, QStringList());
        // A new category must be a folder named Neux, chosen at once and empty.
        if (befehl == QLatin1String("kategorie")) {
            QVERIFY(QFileInfo(fx->base.file("Karteikasten/Neux")).isDir());
            QCOMPARE(w->PopupMenu1->findText("Neux"), w->PopupMenu1->selectedRow());
            QCOMPARE(tree(fx->base.file("Karteikasten/Neux")), QStringList());
            return;
        }
        // Renaming replaces Gamma.kkt with Neux.kkt, while adding keeps Gamma. Either way no file
        // named after the part before the NULs appears.
        QCOMPARE(tree(fx->base.file("Karteikasten/Privat")),
                 umbenennen ? (QStringList{"Alpha.kkt", "Beta.kkt", "Neux.kkt"})
                            : (QStringList{"Alpha.kkt", "Beta.kkt", "Gamma.kkt", "Neux.kkt"}));
        QVERIFY(entries().contains("Neux"));
        QCOMPARE(note("Privat", "Neux"), umbenennen ? QByteArray("gamma") : QByteArray());
        // The row opens the note, and the next edit goes into the same file.
        clickEntry("Neux");
        QCOMPARE(w->TextArea1->toPlainText(), umbenennen ? QString("gamma") : QString());
        type("!");
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(note("Privat", "Neux"), umbenennen ? QByteArray("gamma!") : QByteArray("!"));
        // Exactly one file in Privat has "Neu" in its name, so the edit went into Neux.kkt and
        // made no second file.
        QCOMPARE(QDir(fx->base.file("Karteikasten/Privat")).entryList(QDir::Files).filter("Neu").size(), 1);
    }

    // The edit made before the rename must be saved first, so it travels into Aaa.kkt and is not
    // lost with Gamma's name.
    void renameSavesFirstAndFollowsTheNote() {
        open();
        choose("Privat");
        clickEntry("Gamma");
        type(" ungesichert");
        answerName("Aaa");
        entryMenu("Gamma", "Umbenennen");
        QVERIFY(!QFile::exists(fx->base.file("Karteikasten/Privat/Gamma.kkt")));
        QCOMPARE(note("Privat", "Aaa"), QByteArray("gamma ungesichert"));
        QCOMPARE(entries(), (QStringList{"Alpha", "Beta", "Aaa"})); // not sorted again
        // The editor still shows the note, now under its new name.
        w->TextArea1->setFocus();
        type("!");
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(note("Privat", "Aaa"), QByteArray("gamma ungesichert!"));
        QVERIFY(!QFile::exists(fx->base.file("Karteikasten/Privat/Gamma.kkt")));
        // Renamed, then deleted: the file under its new name goes.
        entryMenu("Aaa", QString::fromUtf8("Löschen"));
        QVERIFY(!QFile::exists(fx->base.file("Karteikasten/Privat/Aaa.kkt")));
    }

    // A cancelled dialog changes nothing, whatever an earlier dialog left, and the list shows the open
    // note again, not the row right-clicked.
    void cancelledEntryCommandChangesNothing_data() {
        // clang-format off
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("row");
        QTest::newRow("rename the open entry") << "Umbenennen" << "Alpha";
        QTest::newRow("rename another entry") << "Umbenennen" << "Beta";
        QTest::newRow("move another entry") << "In Kategorie verschieben" << "Beta";
        // clang-format on
    }
    // Each row opens a dialog from the entry menu and rejects it. Alpha stays open and selected,
    // and the notes tree stays the same.
    void cancelledEntryCommandChangesNothing() {
        QFETCH(QString, item);
        QFETCH(QString, row);
        open();
        choose("Privat");
        clickEntry("Alpha");
        const QStringList before = tree(fx->base.file("Karteikasten"));
        // A leftover answer as an earlier dialog might leave it; a cancelled dialog must not act
        // on it.
        Globale_Werte::eingabe = "Arbeit";
        // A zero timer fires from the event loop that runs while the dialog is shown, so it finds
        // the dialog as the active modal widget and rejects it.
        QTimer::singleShot(0, qApp, [] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->reject();
        });
        entryMenu(row, item);
        QCOMPARE(entries(), (QStringList{"Alpha", "Beta", "Gamma"}));
        QCOMPARE(w->ListBox1->selectedText(), QString("Alpha"));
        QCOMPARE(Karteikasten::GezeigterPfad(), fx->base.file("Karteikasten/Privat/Alpha.kkt"));
        QCOMPARE(tree(fx->base.file("Karteikasten")), before);
    }

    // Deleting any entry saves the open note first and then empties the page, even when the
    // deleted entry is not the open one.
    void deleteOfAnotherEntrySavesTheOpenNote() {
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" bleibt");
        entryMenu("Beta", QString::fromUtf8("Löschen"));
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha bleibt"));
        QVERIFY(!QFile::exists(fx->base.file("Karteikasten/Privat/Beta.kkt")));
        QCOMPARE(entries(), (QStringList{"Alpha", "Gamma"}));
        QCOMPARE(w->ListBox1->selectedRow(), -1);
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        // The emptied editor writes into no file, whatever row Qt might select next.
        w->TextArea1->setFocus();
        type("fremd");
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha bleibt"));
        QCOMPARE(note("Privat", "Gamma"), QByteArray("gamma"));
    }

    // Deleting the last note leaves an empty list and editor; the category folder itself stays.
    void deletingTheLastEntryLeavesTheCategory() {
        open();
        choose("Arbeit");
        clickEntry("Plan");
        entryMenu("Plan", QString::fromUtf8("Löschen"));
        QCOMPARE(w->ListBox1->rowCount(), 0);
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QVERIFY(QFileInfo(fx->base.file("Karteikasten/Arbeit")).isDir());
    }

    // The edit to Beta is saved before the move, so the moved file carries it. The page is cleared
    // afterwards.
    void moveTakesTheSavedNoteToTheChosenCategory() {
        open();
        choose("Privat");
        clickEntry("Beta");
        type(" mit");
        answer<EintragVerschieben>([](EintragVerschieben* d) {
            QCOMPARE(d->Label1->text(), QString("Beta"));
            // Only one target is offered: Arbeit, the category other than the current one.
            QCOMPARE(d->PopupMenu1->rowCount(), 1);
            d->PopupMenu1->setSelectedRow(0);
            d->Button1->click();
        });
        entryMenu("Beta", "In Kategorie verschieben");
        QCOMPARE(note("Arbeit", "Beta"), QByteArray("beta mit"));
        QVERIFY(!QFile::exists(fx->base.file("Karteikasten/Privat/Beta.kkt")));
        QCOMPARE(entries(), (QStringList{"Alpha", "Gamma"}));
        QCOMPARE(w->ListBox1->selectedRow(), -1);
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QCOMPARE(Karteikasten::aktuell, QString());
    }

    // First row: the target already has a note of that name. Second row: OK is pressed with no
    // category chosen.
    void moveNeverReplacesAnEntry_data() {
        // clang-format off
        QTest::addColumn<bool>("chooseRow");
        QTest::newRow("target holds the name") << true;
        QTest::newRow("ok without a choice") << false;
        // clang-format on
    }
    // In both rows neither file changes and Alpha stays listed. Only a real name clash is
    // reported, with the EEXIST reason and both paths.
    void moveNeverReplacesAnEntry() {
        QFETCH(bool, chooseRow);
        fx->base.write("Karteikasten/Arbeit/Alpha.kkt", "anderes alpha");
        open();
        choose("Privat");
        clickEntry("Alpha");
        answer<EintragVerschieben>([chooseRow](EintragVerschieben* d) {
            if (chooseRow) d->PopupMenu1->setSelectedRow(0);
            d->Button1->click();
        });
        entryMenu("Alpha", "In Kategorie verschieben");
        QCOMPARE(note("Arbeit", "Alpha"), QByteArray("anderes alpha"));
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha"));
        QCOMPARE(entries(), (QStringList{"Alpha", "Beta", "Gamma"}));
        if (chooseRow)
            QCOMPARE(fx->messages.texts,
                     QStringList{"Der Eintrag \"Alpha\" konnte nicht verschoben werden:\n" +
                                 fx->base.file("Karteikasten/Privat/Alpha.kkt") + "\nnach " +
                                 fx->base.file("Karteikasten/Arbeit/Alpha.kkt") +
                                 "\nGrund: " + privat::Systemgrund(EEXIST)});
        else
            QCOMPARE(fx->messages.texts, QStringList());
    }

    // Adding an entry saves Alpha first, creates an empty Aa.kkt and opens it focused. The list is
    // sorted again, so Aa comes first because 'a' (0x61) sorts before 'l' (0x6c).
    void newEntryIsEmptySelectedAndTakesTheText() {
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" vorher");
        answerName("Aa");
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha vorher"));
        QVERIFY(QFile::exists(fx->base.file("Karteikasten/Privat/Aa.kkt")));
        QCOMPARE(note("Privat", "Aa"), QByteArray());
        QCOMPARE(entries(), (QStringList{"Aa", "Alpha", "Beta", "Gamma"}));
        QCOMPARE(w->ListBox1->selectedText(), QString("Aa"));
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QCOMPARE(w->focusWidget(), w->TextArea1);
        type("neu");
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(note("Privat", "Aa"), QByteArray("neu"));
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha vorher"));
    }

    // Without a chosen category the button only reports, and no dialog remains open.
    void newEntryNeedsACategory() {
        open();
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        QCOMPARE(fx->messages.texts, QStringList{QString::fromUtf8("Bitte vorher eine Kategorie auswählen")});
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The zero timer drives the dialog once its event loop runs. A taken name is refused inside
    // the dialog, which stays visible, and the second button then closes it.
    void newEntryWithATakenNameKeepsTheEntry() {
        open();
        choose("Privat");
        QTimer::singleShot(0, this, [] {
            auto* d = qobject_cast<EintragHinzufuegen*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->TextField1->setText("Beta");
            d->Button1->click(); // refused inside the dialog
            QVERIFY(d->isVisible());
            d->Button2->click();
        });
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        QCOMPARE(fx->messages.texts, QStringList{"Dieser Eintrag existiert bereits."});
        QCOMPARE(note("Privat", "Beta"), QByteArray("beta"));
    }

    // ---- categories

    void newCategoryIsChosenAtOnce() {
        // The new category is chosen and shown right away, with an empty list, after the open note
        // was saved into its old folder.
        open();
        choose("Privat");
        clickEntry("Alpha");
        type("+");
        answerName("Neu");
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha+"));
        QVERIFY(QFileInfo(fx->base.file("Karteikasten/Neu")).isDir());
        QCOMPARE(w->PopupMenu1->selectedText(), QString("Neu"));
        QCOMPARE(Karteikasten::aktuelleKategorie, QString("Neu"));
        QCOMPARE(w->ListBox1->rowCount(), 0);
        QCOMPARE(w->TextArea1->toPlainText(), QString());
    }

    // The two message texts are the old and new paths. The edit saved before the rename turns up
    // inside the renamed folder.
    void renameCategoryShowsBothPathsAndClearsThePage() {
        open();
        choose("Privat");
        clickEntry("Alpha");
        type("?");
        answerName("Persönlich");
        contextMenu(w->PopupMenu1, QPoint(10, 10), "Umbenennen");
        QCOMPARE(menuItems, (QStringList{"Umbenennen", QString::fromUtf8("Löschen")}));
        QCOMPARE(fx->messages.texts,
                 (QStringList{fx->base.file("Karteikasten/Privat"),
                              fx->base.file(QString::fromUtf8("Karteikasten/Persönlich"))}));
        QCOMPARE(note(QString::fromUtf8("Persönlich"), "Alpha"), QByteArray("alpha?")); // saved first
        QVERIFY(!QFileInfo::exists(fx->base.file("Karteikasten/Privat")));
        QCOMPARE(w->PopupMenu1->rowText(1), QString::fromUtf8("Persönlich"));
        QVERIFY(!shell->anyCallContains("Karteikasten")); // no command renames it
        // After the rename nothing is chosen, and the page is empty.
        QCOMPARE(w->PopupMenu1->selectedRow(), -1);
        QCOMPARE(w->ListBox1->rowCount(), 0);
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QCOMPARE(Karteikasten::aktuelleKategorie, QString());
    }

    // With the real rename and rm the open note's folder is gone afterwards: the page must let the note go
    // without trying to save it there again, and stay usable.
    void renameOrDeleteCategoryWithAnOpenNote_data() {
        // clang-format off
        QTest::addColumn<bool>("rename");
        QTest::newRow("rename") << true;
        QTest::newRow("delete") << false;
        // clang-format on
    }
    // With the shell running commands for real, the open note's folder really disappears. The page
    // must drop the note and not try to save it again.
    void renameOrDeleteCategoryWithAnOpenNote() {
        QFETCH(bool, rename);
        shell->real = true;
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" offen");
        if (rename) answerName("Neu");
        contextMenu(w->PopupMenu1, QPoint(10, 10), rename ? "Umbenennen" : QString::fromUtf8("Löschen"));
        // The edit was saved before the rename, so it is found in the renamed folder.
        if (rename) QCOMPARE(fx->base.read("Karteikasten/Neu/Alpha.kkt"), QByteArray("alpha offen"));
        QVERIFY(!QFileInfo::exists(fx->base.file("Karteikasten/Privat")));
        // Rename shows the two paths and delete shows its command; a failed save would add one
        // more.
        QCOMPARE(fx->messages.texts.size(), rename ? 2 : 1); // the paths or the command, no failed save
        QCOMPARE(w->TextArea1->toPlainText(), QString());
        QCOMPARE(Karteikasten::GezeigterPfad(), QString());
        // The page goes on working: another note opens, and nothing recreates the old folder.
        choose("Arbeit");
        clickEntry("Plan");
        QCOMPARE(w->TextArea1->toPlainText(), QString("plan"));
        // This focus move would save an open note; the count staying put shows no save into the
        // vanished folder was attempted.
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QCOMPARE(fx->messages.texts.size(), rename ? 2 : 1);
        QVERIFY(!QFileInfo::exists(fx->base.file("Karteikasten/Privat")));
    }

    // With no category chosen, the item list ends up empty instead of keeping the sentinel.
    void categoryMenuNeedsAChosenCategory() {
        open();
        menuItems = QStringList{"unchanged"};
        contextMenu(w->PopupMenu1, QPoint(10, 10), "");
        QCOMPARE(menuItems, QStringList());
    }

    // While jobsRunning is true the deletion is still under way, and a click on Button1 meanwhile
    // must open no dialog.
    void deleteCategoryTakesNoInputWhileRmRuns() {
        open();
        choose("Arbeit");
        shell->jobsRunning = true;
        bool clickedDuringDeletion = false;
        // Both timers fire from the event loop the deletion keeps running; the inner one ends the
        // deletion by clearing jobsRunning.
        QTimer::singleShot(50, this, [this, &clickedDuringDeletion] {
            QTest::mouseClick(w->Button1, Qt::LeftButton); // would open "Kategorie hinzufügen"
            clickedDuringDeletion = QApplication::activeModalWidget() != nullptr;
            QTimer::singleShot(50, this, [this] { // rm has done its work
                QDir(fx->base.file("Karteikasten/Arbeit")).removeRecursively();
                shell->jobsRunning = false;
            });
        });
        contextMenu(w->PopupMenu1, QPoint(10, 10), QString::fromUtf8("Löschen"));
        QVERIFY(!clickedDuringDeletion);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The message shows the delete command with the folder path in quotes, and rm -r was the
        // last call the shell saw.
        QCOMPARE(fx->messages.texts, QStringList{"rm -r \"" + fx->base.file("Karteikasten/Arbeit") + "\""});
        QCOMPARE(shell->calls.last(), (QStringList{"rm", "-r", fx->base.file("Karteikasten/Arbeit")}));
        QCOMPARE(w->PopupMenu1->selectedRow(), -1);
        QCOMPARE(Karteikasten::aktuelleKategorie, QString());
    }

    // The box that shows the delete command is the one window that takes input meanwhile: keys and
    // clicks reach it through its native window, as they do on a desktop.
    void theDeleteCommandsBoxCanBeClosed() {
        // The message handler is replaced by a real QMessageBox so a key can reach it through its
        // native window while the delete runs.
        shell->real = true;
        open();
        choose("Arbeit");
        bool closedByReturn = false;
        seams::setMessageHandler([&closedByReturn](const QString& text) {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ordavix"), text, QMessageBox::Ok);
            QTimer::singleShot(50, &box, [&box, &closedByReturn] {
                // Return is sent to the box's window handle, not to a widget, as a key from the
                // desktop would arrive.
                QTest::keyClick(box.windowHandle(), Qt::Key_Return);
                closedByReturn = !box.isVisible();
                // If Return did not close it, done(0) ends exec anyway, so the test fails instead
                // of hanging.
                if (!closedByReturn) box.done(0); // never leave the test hanging
            });
            box.exec();
        });
        contextMenu(w->PopupMenu1, QPoint(10, 10), QString::fromUtf8("Löschen"));
        QVERIFY(closedByReturn);
        QVERIFY(!QFileInfo::exists(fx->base.file("Karteikasten/Arbeit")));
    }

    void hostileCategoryNamesWithRealMvAndRm_data() {
        // clang-format off
        QTest::addColumn<QString>("name");
        // Each name carries characters a shell would split, expand or run if the name reached it
        // unquoted.
        QTest::newRow("blanks") << "  zwei  Leer ";
        QTest::newRow("dollar") << "$HOME $(touch x)";
        QTest::newRow("backquote") << "`touch y`";
        QTest::newRow("umlauts") << QString::fromUtf8("Grüße ÄÖÜ ß");
        QTest::newRow("semicolon and backslash") << "; rm -r ~ \\x";
        // clang-format on
    }
    // With real commands, a category of each such name is renamed and deleted. Only that
    // category's folder may change.
    void hostileCategoryNamesWithRealMvAndRm() {
        QFETCH(QString, name);
        shell->real = true;
        fx->base.write("Karteikasten/" + name + "/Inhalt.kkt", "x");
        open();
        choose(name);
        QCOMPARE(entries(), QStringList{"Inhalt"});
        answerName(name + "2");
        contextMenu(w->PopupMenu1, QPoint(10, 10), "Umbenennen");
        QVERIFY(QFileInfo(fx->base.file("Karteikasten/" + name + "2/Inhalt.kkt")).isFile());
        QVERIFY(!QFileInfo::exists(fx->base.file("Karteikasten/" + name)));
        choose(name + "2");
        contextMenu(w->PopupMenu1, QPoint(10, 10), QString::fromUtf8("Löschen"));
        QVERIFY(!QFileInfo::exists(fx->base.file("Karteikasten/" + name + "2")));
        // Nothing else in the tree was touched.
        QCOMPARE(QDir(fx->base.file("Karteikasten"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"Arbeit", "Privat"}));
        // Alpha in Privat still holds its original bytes.
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha"));
        // No plain file lies in the base folder, such as one the touch inside a name would make if
        // it ran there.
        QCOMPARE(QDir(fx->base.path()).entryList(QDir::Files), QStringList());
    }

    // ---- search, editing menu, printing

    void searchColoursEveryOverlappingHit_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        // The term typed into the search field.
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("red"); // r = red, . = black
        // Hits at 0, 1 and 2 overlap, and together they cover all four characters.
        QTest::newRow("overlapping") << "aaaa" << "aa" << "rrrr";
        QTest::newRow("spread") << "xabyab" << "ab" << ".rr.rr";
        // Hits on the second line are found too; the newline between is not coloured.
        QTest::newRow("second line") << "ab\nxab" << "ab" << "rr..rr";
        QTest::newRow("touching") << "xaaaa" << "a" << ".rrrr";
        // clang-format on
    }
    // What the editor really paints: r where a character shows red pixels.
    QString paintedRed(const QString& text) const { return paintedRed(0, int(text.size())); }
    // Grabs the editor's viewport as an image. For each position it takes the caret rectangles of
    // i and i+1 and scans the pixels between them for a strong red.
    QString paintedRed(int von, int bis) const {
        const QImage bild = w->TextArea1->viewport()->grab().toImage();
        // toRawText keeps paragraph breaks as U+2029, so a break is one position and can be
        // skipped below.
        const QString text = w->TextArea1->document()->toRawText();
        QString out;
        for (int i = von; i < bis; ++i) {
            QTextCursor c(w->TextArea1->document());
            c.setPosition(i);
            // Inside the loop, von and bis are the caret rectangles of positions i and i+1, hiding
            // the int bounds of the same names.
            const QRect von = w->TextArea1->cursorRect(c);
            c.setPosition(i + 1);
            const QRect bis = w->TextArea1->cursorRect(c);
            bool rot = false;
            // A line's last character ends at its advance, the next position being on the next line.
            const int rechts = bis.top() == von.top()
                                   ? bis.left()
                                   : von.left() + w->TextArea1->fontMetrics().horizontalAdvance(text[i]);
            // A paragraph break paints nothing and always counts as '.'.
            if (text[i] != QChar::ParagraphSeparator)
                for (int x = von.left() + 1; x < rechts && !rot; ++x)
                    for (int y = qMax(von.top(), 0); y <= qMin(von.bottom(), bild.height() - 1) && !rot;
                         ++y) {
                        const QColor p = bild.pixelColor(x, y);
                        // Strong red: red above 150 with green and blue below 100, so antialiased
                        // black text never counts.
                        rot = p.red() > 150 && p.green() < 100 && p.blue() < 100;
                    }
            out += rot ? u'r' : u'.';
        }
        return out;
    }
    // The per-character colour from notesHits and the pixels actually painted must both match the
    // row's mask. The search field empties, the caret goes to the first hit, and neither field
    // keeps the focus.
    void searchColoursEveryOverlappingHit() {
        QFETCH(QString, text);
        QFETCH(QString, term);
        QFETCH(QString, red);
        fx->base.write("Karteikasten/Privat/Suche.kkt", text.toUtf8());
        open();
        choose("Privat");
        clickEntry("Suche");
        // The click gives the search field the focus and saves the unchanged note, before the term
        // is typed and Return starts the search.
        QTest::mouseClick(w->TextField2, Qt::LeftButton);
        QTest::keyClicks(w->TextField2, term);
        QTest::keyClick(w->TextField2, Qt::Key_Return);
        QCOMPARE(fx->messages.texts, QStringList());
        QString seen;
        for (int i = 0; i < text.size(); ++i)
            seen += w->notesHits->farbeBei(i) == QColor(255, 0, 0) ? u'r' : u'.';
        QCOMPARE(seen, red);
        QCOMPARE(paintedRed(text), red);
        QCOMPARE(w->TextField2->text(), QString());
        QCOMPARE(w->TextArea1->textCursor().position(), int(Karteikasten::Pos.first()));
        QVERIFY(!w->TextArea1->hasFocus() && !w->TextField2->hasFocus());
        // The colours are only a display layer: the file keeps the plain text.
        QCOMPARE(note("Privat", "Suche"), text.toUtf8()); // colours never reach the file
    }

    void hitsFurtherDownAreColouredWhenScrolledTo() {
        // "Treffer oben\n" is 13 bytes and each of the 400 filler lines is 11, so the bottom hit
        // begins at 13 + 4400 = 4413, far below the first screen.
        QByteArray lang = "Treffer oben\n";
        for (int i = 0; i < 400; ++i)
            lang += "Zeile ohne\n";
        const int unten = lang.size();
        lang += "Treffer unten";
        fx->base.write("Karteikasten/Privat/Lang.kkt", lang);
        open();
        choose("Privat");
        clickEntry("Lang");
        w->TextField2->setText("Treffer");
        QTest::mouseClick(w->Button3, Qt::LeftButton);
        QCOMPARE(Karteikasten::Pos, (QList<qint64>{0, unten}));
        // True when one of the editor's extra selections starts at pos and has a red foreground.
        const auto marked = [this](int pos) {
            for (const QTextEdit::ExtraSelection& s : w->TextArea1->extraSelections())
                if (s.cursor.selectionStart() == pos)
                    return s.format.foreground().color() == QColor(255, 0, 0);
            return false;
        };
        w->TextArea1->verticalScrollBar()->setValue(0);
        QVERIFY(marked(0));
        w->TextArea1->verticalScrollBar()->setValue(w->TextArea1->verticalScrollBar()->maximum());
        QVERIFY(marked(unten));
        // Edited above the hit: its colour moves with the text.
        QTextCursor c(w->TextArea1->document());
        c.insertText("neu ");
        QCOMPARE(w->notesHits->farbeBei(unten + 4), QColor(255, 0, 0));
        // An invalid colour at the old offset shows the hit moved with the text and did not stay
        // behind.
        QVERIFY(!w->notesHits->farbeBei(unten).isValid());
    }

    void hitsOnScreenArePaintedAfterABigSearch_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("text");
        // 100000 copies of "xab": one 300000-character line with 100000 hits.
        QTest::newRow("one long line") << QByteArray("xab").repeated(100000);
        // 10000 lines of 20 characters, with 5 hits per line: 50000 hits.
        QTest::newRow("many lines") << QByteArray("xab xab xab xab xab\n").repeated(10000);
        // clang-format on
    }
    // Only the hits on screen are handed to the editor, so scrolling has to bring the colours along.
    void hitsOnScreenArePaintedAfterABigSearch() {
        QFETCH(QByteArray, text);
        fx->base.write("Karteikasten/Privat/Gross.kkt", text);
        open();
        choose("Privat");
        clickEntry("Gross");
        w->TextField2->setText("ab");
        QTest::mouseClick(w->Button3, Qt::LeftButton);
        QCOMPARE(Karteikasten::Pos.size(), text.count("ab"));
        QScrollBar* leiste = w->TextArea1->verticalScrollBar();
        for (const int schritt : {0, 1, 2}) {
            if (schritt == 1) leiste->setValue(leiste->maximum() / 2);
            if (schritt == 2) w->TextArea1->moveCursor(QTextCursor::End); // scrolls to the end
            QVERIFY(w->TextArea1->extraSelections().size() < 2000);
            // The lines wholly on screen: a line's height below the top to one above the bottom.
            const int zeile = w->TextArea1->fontMetrics().height();
            // Positions one line below the top and one line above the bottom bound the lines
            // wholly on screen.
            const int von = w->TextArea1->cursorForPosition(QPoint(0, zeile)).position();
            const int bis =
                w->TextArea1->cursorForPosition(QPoint(0, w->TextArea1->viewport()->height() - zeile))
                    .position();
            // More than 200 positions between the bounds ensures a real stretch of text is
            // checked.
            QVERIFY(bis - von > 200);
            QString erwartet;
            for (int i = von; i < bis; ++i)
                erwartet += text[i] == 'x' || text[i] == ' ' || text[i] == '\n' ? u'.' : u'r';
            QCOMPARE(paintedRed(von, bis), erwartet);
        }
    }

    // "alpha" has two a's, so the first search sets two selections. A search without a hit
    // reports, clears the field, the hits and all colours.
    void searchWithoutHitTellsAndEmptiesTheField() {
        open();
        choose("Privat");
        clickEntry("Alpha");
        w->TextField2->setText("a");
        QTest::mouseClick(w->Button3, Qt::LeftButton);
        QCOMPARE(w->TextArea1->extraSelections().size(), 2); // "alpha" is on screen
        w->TextField2->setText("zzz");
        QTest::mouseClick(w->Button3, Qt::LeftButton);
        QCOMPARE(fx->messages.texts, QStringList{"Suchbegriff nicht gefunden."});
        QCOMPARE(w->TextField2->text(), QString());
        QVERIFY(Karteikasten::Pos.isEmpty());
        QCOMPARE(w->TextArea1->extraSelections().size(), 0); // all black again
        w->TextField2->setText("a");
        QTest::mouseClick(w->Button3, Qt::LeftButton);
        // Beta contains an 'a', so any colours carried over from Alpha's search would show; none
        // may.
        clickEntry("Beta");
        QCOMPARE(w->TextArea1->extraSelections().size(), 0); // colours go with the note they marked
    }

    // Selecting positions 1 to 3 of "alpha" gives "lp". Cutting leaves "aha", pasting at the caret
    // restores "alpha", and "Alles kopieren" takes the whole text.
    void editingMenu() {
        open();
        choose("Privat");
        clickEntry("Alpha");
        w->TextArea1->setFocus();
        QTextCursor c = w->TextArea1->textCursor();
        c.setPosition(1);
        c.setPosition(3, QTextCursor::KeepAnchor);
        w->TextArea1->setTextCursor(c);
        contextMenu(w->TextArea1->viewport(), QPoint(5, 5), "Kopieren");
        QCOMPARE(menuItems, (QStringList{"Ausschneiden", "Kopieren", QString::fromUtf8("Einfügen"), "-",
                                         "Alles kopieren"}));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("lp"));
        w->TextArea1->setTextCursor(c);
        contextMenu(w->TextArea1->viewport(), QPoint(5, 5), "Ausschneiden");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("lp"));
        QCOMPARE(w->TextArea1->toPlainText(), QString("aha"));
        contextMenu(w->TextArea1->viewport(), QPoint(5, 5), QString::fromUtf8("Einfügen"));
        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha"));
        contextMenu(w->TextArea1->viewport(), QPoint(5, 5), "Alles kopieren");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("alpha"));
    }

    void printingHandsTheNoteToLprAndRemovesTheFile_data() {
        // clang-format off
        QTest::addColumn<bool>("openNote");
        QTest::newRow("note") << true;
        QTest::newRow("empty editor") << false;
        // clang-format on
    }
    // Printing writes the editor's text, edit included, to the print file with owner-only read and
    // write. It calls lpr with that path and removes the file afterwards.
    void printingHandsTheNoteToLprAndRemovesTheFile() {
        QFETCH(bool, openNote);
        open();
        choose("Privat");
        if (openNote) {
            clickEntry("Beta");
            type(" zwei");
        }
        QTest::mouseClick(w->Button4, Qt::LeftButton);
        QVERIFY(shell->printFileExisted);
        // QFile::permissions reports the current user's flags alongside the owner's, so owner-only
        // read and write appears as all four flags.
        QCOMPARE(shell->printFileMode,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(shell->printed, openNote ? QByteArray("beta zwei") : QByteArray());
        QCOMPARE(shell->calls.last(), (QStringList{"lpr", fx->base.file("drucktemp.txt")}));
        QVERIFY(!QFile::exists(fx->base.file("drucktemp.txt")));
        QCOMPARE(fx->messages.texts, QStringList());
    }

    // A line separator breaks the line in the editor; the printout breaks it there too.
    void printingBreaksTheLineAtALineSeparator() {
        // The note holds a UTF-8 line separator between "eins" and "zwei".
        fx->base.write("Karteikasten/Privat/Zeilen.kkt", "eins\xe2\x80\xa8zwei\ndrei");
        open();
        choose("Privat");
        clickEntry("Zeilen");
        QTest::mouseClick(w->Button4, Qt::LeftButton);
        // The print file gets a plain newline there, while the note file keeps the separator.
        QCOMPARE(shell->printed, QByteArray("eins\nzwei\ndrei"));
        QCOMPARE(note("Privat", "Zeilen"), QByteArray("eins\xe2\x80\xa8zwei\ndrei"));
    }

    // The print file is the program's own, made fresh: a link standing in its place goes and leads
    // nowhere, and a file or folder of that name, which may be the user's, is left alone and the print
    // refused with the reason.
    void printingNeverWritesThroughALinkNorOverAFileItDidNotMake_data() {
        // clang-format off
        QTest::addColumn<QString>("standsThere");
        QTest::addColumn<bool>("printed");
        // A link to an existing file: the print must go ahead without writing through it, and
        // termine.txt keeps its bytes.
        QTest::newRow("link to the appointments") << "link to termine.txt" << true;
        QTest::newRow("dangling link") << "link to fehlt.txt" << true;
        QTest::newRow("a file of the user's") << "file" << false;
        QTest::newRow("a folder") << "folder" << false;
        // clang-format on
    }
    // The first two rows place a link at the print path, and the other two a user's file or
    // folder. Links are to be replaced and printed; files and folders are to be left alone with
    // the print refused.
    void printingNeverWritesThroughALinkNorOverAFileItDidNotMake() {
        QFETCH(QString, standsThere);
        QFETCH(bool, printed);
        const QString druckdatei = fx->base.file("drucktemp.txt");
        const QByteArray termine = "01.02.2030=10:00=Zahnarzt\n";
        fx->base.write("termine.txt", termine);
        // "link to " is 8 characters, so mid(8) turns "link to termine.txt" into the link's target
        // name "termine.txt".
        if (standsThere.startsWith("link to "))
            QVERIFY(QFile::link(fx->base.file(standsThere.mid(8)), druckdatei));
        else if (standsThere == "file")
            fx->base.write("drucktemp.txt", "meine eigene Datei");
        else
            fx->base.write("drucktemp.txt/drin.txt", "drin");
        open();
        // Taken after open, so whatever the window creates at start is part of the baseline.
        const QStringList before = tree(fx->base.path());
        choose("Privat");
        clickEntry("Beta");
        type(" zwei");
        QTest::mouseClick(w->Button4, Qt::LeftButton);

        QCOMPARE(fx->base.read("termine.txt"), termine);
        // The dangling link's target must never be created by writing through it.
        QVERIFY(!QFileInfo::exists(fx->base.file("fehlt.txt")));
        // The edit is saved before printing, whether or not the print goes ahead.
        QCOMPARE(fx->base.read("Karteikasten/Privat/Beta.kkt"), QByteArray("beta zwei"));
        if (printed) {
            // At lpr time the print path held a fresh file, not the link. Afterwards neither a
            // file nor a link remains there.
            QVERIFY(!shell->printFileWasLink);
            QCOMPARE(shell->printed, QByteArray("beta zwei"));
            QCOMPARE(shell->calls.last(), (QStringList{"lpr", druckdatei}));
            QVERIFY(!QFileInfo(druckdatei).exists() && !QFileInfo(druckdatei).isSymLink());
            QCOMPARE(fx->messages.texts, QStringList());
            return;
        }
        QVERIFY(!shell->calls.contains(QStringList{"lpr", druckdatei}));
        // The refusal names the print path with the EEXIST reason, and the base tree is exactly as
        // before the print.
        QCOMPARE(fx->messages.texts, QStringList{privat::MitGrund(
                                         "Die Druckdatei konnte nicht geschrieben werden:\n" + druckdatei,
                                         privat::Systemgrund(EEXIST))});
        QCOMPARE(tree(fx->base.path()), before);
        if (standsThere == "file") QCOMPARE(fx->base.read("drucktemp.txt"), QByteArray("meine eigene Datei"));
    }

    // ---- commands that save first, quit, shutdown, reboot
    // Once App::quit has run, every later dialog of the run returns at once: these stay last, and the
    // rows that quit come after the rows with dialogs.

    // Alpha can't be saved any more: a folder took its file's place, which stops even root. Every
    // command that saves first stops once, told, with the edit in the editor; the same command again
    // goes ahead without the edit, given up once the command is done, telling nothing more and writing
    // nothing. A command that ends the program leaves it in the editor: a shutdown that fails would
    // otherwise lose it.
    void everyCommandThatSavesFirstStopsOnceThenGivesTheEditUp_data() {
        // clang-format off
        QTest::addColumn<SavingCommand>("command");
        // True when the shell saw exactly this argument list as one of its calls.
        const auto called = [this](const QStringList& call) { return shell->calls.contains(call); };
        const auto exists = [this](const char* relative) { return QFile::exists(fx->base.file(relative)); };
        // Picks the one offered category (Arbeit) and confirms, for the move row's second attempt.
        const Step answerMove = [this] { answer<EintragVerschieben>([](EintragVerschieben* d) { d->PopupMenu1->setSelectedRow(0); d->Button1->click(); }); };
        QTest::newRow("open another entry") << SavingCommand{{}, [this] { clickEntry("Beta"); }, [this](auto&) { return w->TextArea1->toPlainText() == QLatin1String("beta"); }};
        QTest::newRow("choose another category") << SavingCommand{{}, [this] { choose("Arbeit"); }, [this](auto&) { return entries() == QStringList{"Plan"}; }};
        QTest::newRow("Neuer Eintrag") << SavingCommand{[this] { answerName("Neu"); }, [this] { QTest::mouseClick(w->Button2, Qt::LeftButton); }, [exists](auto&) { return exists("Karteikasten/Privat/Neu.kkt"); }};
        QTest::newRow("Neue Kategorie") << SavingCommand{[this] { answerName("Neu"); }, [this] { QTest::mouseClick(w->Button1, Qt::LeftButton); }, [this](auto&) { return QFileInfo(fx->base.file("Karteikasten/Neu")).isDir(); }};
        QTest::newRow("rename an entry") << SavingCommand{[this] { answerName("Bx"); }, [this] { entryMenu("Beta", "Umbenennen"); }, [exists](auto&) { return exists("Karteikasten/Privat/Bx.kkt"); }};
        QTest::newRow("delete an entry") << SavingCommand{{}, [this] { entryMenu("Beta", QString::fromUtf8("Löschen")); }, [exists](auto&) { return !exists("Karteikasten/Privat/Beta.kkt"); }};
        QTest::newRow("move an entry") << SavingCommand{answerMove, [this] { entryMenu("Beta", "In Kategorie verschieben"); }, [exists](auto&) { return exists("Karteikasten/Arbeit/Beta.kkt"); }};
        // The first attempt stops before rm, so real commands are switched on only for the second,
        // where rm must remove Privat.
        QTest::newRow("delete the category") << SavingCommand{[this] { shell->real = true; /* rm removes it */ }, [this] { contextMenu(w->PopupMenu1, QPoint(10, 10), QString::fromUtf8("Löschen")); }, [this, called](auto&) { return called({"rm", "-r", fx->base.file("Karteikasten/Privat")}); }};
        QTest::newRow("rename the category") << SavingCommand{[this] { answerName("Privat2"); }, [this] { contextMenu(w->PopupMenu1, QPoint(10, 10), "Umbenennen"); }, [this](auto&) { return QFileInfo(fx->base.file("Karteikasten/Privat2")).isDir(); }};
        QTest::newRow("Suche") << SavingCommand{{}, [this] { w->TextField2->setText("alpha"); QTest::mouseClick(w->Button3, Qt::LeftButton); }, [](auto&) { return !Karteikasten::Pos.isEmpty(); }};
        // The second print goes ahead with "alpha", without " ungesichert", so the dropped edit
        // never reaches the printer.
        QTest::newRow("Drucken") << SavingCommand{{}, [this] { QTest::mouseClick(w->Button4, Qt::LeftButton); }, [this, called](auto&) { return called({"lpr", fx->base.file("drucktemp.txt")}) && shell->printed == "alpha"; /* without the edit */ }};
        // The spy counts quitting emissions; exactly one means the quit went ahead.
        QTest::newRow("Beenden") << SavingCommand{{}, [this] { w->DateiBeenden_Action(); }, [](const QSignalSpy& quitting) { return quitting.size() == 1; }, true};
        QTest::newRow("Herunterfahren") << SavingCommand{{}, [this] { w->DateiRunterfahren_Action(); }, [called](auto&) { return called({"shutdown", "-h", "0"}); }, true};
        QTest::newRow("Neu starten") << SavingCommand{{}, [this] { w->DateiNeustarten_Action(); }, [called](auto&) { return called({"shutdown", "-r", "0"}); }, true};
        QTest::newRow("close box") << SavingCommand{{}, [this] { w->close(); }, [this](auto&) { return !w->isVisible(); }, true};
        // clang-format on
    }
    // Alpha's file is replaced by a folder, so every save fails with EISDIR. The first attempt of
    // each command must stop with one message and leave the edit, category and selection in place.
    void everyCommandThatSavesFirstStopsOnceThenGivesTheEditUp() {
        QFETCH(SavingCommand, command);
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" ungesichert");
        const QString alpha = fx->base.file("Karteikasten/Privat/Alpha.kkt");
        QVERIFY(QFile::remove(alpha));
        fx->base.mkdir("Karteikasten/Privat/Alpha.kkt");
        // Created before either attempt, so the quit row's emission is counted from the start.
        QSignalSpy quitting(App::instance(), &App::quitting);

        command.give();
        QCOMPARE(failedSaves(), 1);
        // The message names the path and the reason, and says that running the command again drops
        // the change.
        QCOMPARE(fx->messages.texts.last(),
                 "Die Notiz konnte nicht gespeichert werden:\n" + alpha +
                     "\nGrund: " + privat::Systemgrund(EISDIR) +
                     QString::fromUtf8("\nNoch einmal ausgeführt, verwirft der Befehl die Änderung."));
        QVERIFY(!command.wentAhead(quitting));
        QCOMPARE(w->TextArea1->toPlainText(), QString("alpha ungesichert"));
        QCOMPARE(w->PopupMenu1->selectedText(), QString("Privat"));
        QCOMPARE(w->ListBox1->selectedText(), QString("Alpha")); // a right-clicked row lets go too

        // Dialogs are answered only now: on the first attempt the failed save stops the command
        // before any dialog opens.
        if (command.answerDialog) command.answerDialog();
        command.give();
        // The second attempt goes ahead without a new failed-save message. The edit remains in the
        // editor only for commands that end the program.
        QVERIFY(command.wentAhead(quitting));
        QCOMPARE(failedSaves(), 1);
        QCOMPARE(w->TextArea1->toPlainText().contains("ungesichert"), command.endsTheProgram);
        // Nothing was written there (the category's delete removed it), nor where the renamed category took
        // it.
        QVERIFY(!QFileInfo(alpha).isFile() &&
                !QFileInfo(fx->base.file("Karteikasten/Privat2/Alpha.kkt")).isFile());
    }

    void noteIsSavedBeforeQuitShutdownAndReboot_data() {
        // clang-format off
        QTest::addColumn<WindowCommand>("command");
        // std::function calls the member-function pointer on the Window1* argument it is given.
        QTest::newRow("shutdown") << WindowCommand(&Window1::DateiRunterfahren_Action);
        QTest::newRow("reboot") << WindowCommand(&Window1::DateiNeustarten_Action);
        QTest::newRow("quit") << WindowCommand(&Window1::DateiBeenden_Action);
        // QWidget::close returns a bool, which the void-returning std::function discards.
        QTest::newRow("window closed") << WindowCommand(&QWidget::close);
        // clang-format on
    }
    // With the editor still focused, each way of ending must save the edit before the program
    // goes.
    void noteIsSavedBeforeQuitShutdownAndReboot() {
        QFETCH(WindowCommand, command);
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" zuletzt");
        QVERIFY(w->TextArea1->hasFocus());
        command(w);
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha zuletzt"));
    }
};

// Creates the application, calls initMain first, and runs every private slot as a test. The moc
// include follows because a Q_OBJECT class is defined in this file.
QTEST_MAIN(TestNotesPage)
#include "tst_notespage.moc"
