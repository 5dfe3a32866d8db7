// The note editor pasting while no X client owns the clipboard, on a real X server: by every way in,
// the editing menu's "Einfügen" included, nothing is inserted and the words typed into the open note
// reach its file.

#include "tests/notes/NotesPageDriver.h"
#include "tests/support/Fixtures.h"
#include "tests/support/X11Clipboard.h"

#include <QWindow>

using namespace testsupport;

// Checks that every paste route (Ctrl+V, Shift+Insert, the context menu's "Einfügen" and a middle
// click) inserts nothing once the clipboard has been left by its owner. The typed text must then
// still be saved to the note's file when another note is opened, with no messages raised.
class TestNotesPasteX11 : public QObject, NotesPageDriver {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private slots:
    void init() {
        fx = std::make_unique<WindowFixture>();
        fx->base.write("Karteikasten/Privat/Alpha.kkt", "alpha");
        fx->base.write("Karteikasten/Privat/Beta.kkt", "beta");
    }
    void cleanup() {
        platform::setContextMenuChooser(nullptr);
        fx.reset();
        w = nullptr;
    }

    void pasteOfNothingKeepsTheTypedNote_data() {
        QTest::addColumn<QString>("weg");
        for (const char* weg : {"Ctrl+V", "Shift+Insert", "Einfügen", "middle click"})
            QTest::newRow(weg) << QString::fromUtf8(weg);
    }
    void pasteOfNothingKeepsTheTypedNote() {
        QFETCH(QString, weg);
        open();
        choose("Privat");
        clickEntry("Alpha");
        type(" getippt");
        // The clipboard must be left ownerless before pasting, so that any paste has nothing to
        // insert.
        QVERIFY(clipboardLeftByItsOwner());

        QWindow* fenster = w->windowHandle();
        QWidget* flaeche = w->TextArea1->viewport();
        // Cursor centre in viewport coordinates; the middle click maps it through global
        // coordinates into window coordinates.
        const QPoint ende = w->TextArea1->cursorRect().center();
        if (weg == "Ctrl+V")
            QTest::sendKeyEvent(QTest::Click, fenster, Qt::Key_V, QStringLiteral("\x16"),
                                Qt::ControlModifier);
        else if (weg == "Shift+Insert")
            QTest::sendKeyEvent(QTest::Click, fenster, Qt::Key_Insert, QString(), Qt::ShiftModifier);
        else if (weg == "middle click")
            QTest::mouseClick(fenster, Qt::MiddleButton, {},
                              fenster->mapFromGlobal(flaeche->mapToGlobal(ende)));
        else {
            contextMenu(flaeche, ende, weg);
            // The item must actually exist in the menu, so a missing "Einfügen" fails here instead
            // of passing silently.
            QVERIFY(menuItems.contains(weg));
        }
        // "alpha" from the file plus the typed " getippt", with nothing added by the paste.
        QCOMPARE(w->TextArea1->toPlainText(), QStringLiteral("alpha getippt"));

        // Opening Beta is what makes Alpha's edited text reach its file, checked next.
        clickEntry("Beta");
        QCOMPARE(note("Privat", "Alpha"), QByteArray("alpha getippt"));
        QVERIFY(fx->messages.texts.isEmpty());
    }
};

QTEST_MAIN(TestNotesPasteX11)
#include "tst_notespaste_x11.moc"
