// Pasting while no X client owns the clipboard (right after login, or once the program that copied has
// quit), on a real X server: every way of pasting into a text area or a text field inserts nothing,
// keeps what was typed and goes on working once there is something to paste.

#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "tests/support/X11Clipboard.h"

#include <QClipboard>
#include <QMimeData>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

using namespace platform;

class TestPasteX11 : public QObject {
    Q_OBJECT

    // Through the window, as X's input comes.
    static void einfuegen(QWidget* ziel, const QString& weg) {
        QWindow* fenster = ziel->window()->windowHandle();
        if (weg == "Ctrl+V") {
            QTest::sendKeyEvent(QTest::Click, fenster, Qt::Key_V, QStringLiteral("\x16"),
                                Qt::ControlModifier);
        } else if (weg == "Shift+Insert") {
            QTest::sendKeyEvent(QTest::Click, fenster, Qt::Key_Insert, QString(), Qt::ShiftModifier);
        } else if (weg == "paste()") {
            QMetaObject::invokeMethod(ziel, "paste");
        } else if (weg == "middle click") {
            QWidget* flaeche =
                qobject_cast<TextArea*>(ziel) ? static_cast<TextArea*>(ziel)->viewport() : ziel;
            const QPoint p = fenster->mapFromGlobal(flaeche->mapToGlobal(QPoint(5, 5)));
            QTest::mouseClick(fenster, Qt::MiddleButton, {}, p);
        } else { // a drop of something that holds nothing
            QWidget* flaeche =
                qobject_cast<TextArea*>(ziel) ? static_cast<TextArea*>(ziel)->viewport() : ziel;
            QMimeData nichts;
            const QPoint p(5, 5);
            QDragEnterEvent betreten(p, Qt::CopyAction, &nichts, Qt::LeftButton, {});
            QApplication::sendEvent(flaeche, &betreten);
            QDropEvent fallen(p, Qt::CopyAction, &nichts, Qt::LeftButton, {});
            QApplication::sendEvent(flaeche, &fallen);
        }
    }

private slots:
    void pasteWithAnEmptyClipboardInsertsNothing_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("weg");
        for (const char* control : {"text area", "text field"})
            for (const char* weg : {"Ctrl+V", "Shift+Insert", "paste()", "middle click", "drop"})
                QTest::addRow("%s, %s", control, weg) << control << weg;
    }
    void pasteWithAnEmptyClipboardInsertsNothing() {
        QFETCH(QString, control);
        QFETCH(QString, weg);
        QWidget fenster;
        auto* layout = new QVBoxLayout(&fenster);
        auto* bereich = new TextArea;
        auto* feld = new TextField;
        layout->addWidget(bereich);
        layout->addWidget(feld);
        QWidget* ziel = control == "text area" ? static_cast<QWidget*>(bereich) : feld;
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        ziel->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), ziel);
        QTest::keyClicks(ziel, QStringLiteral("getippt"));
        const auto text = [&] { return bereich == ziel ? bereich->toPlainText() : feld->text(); };
        QCOMPARE(text(), QStringLiteral("getippt"));
        QVERIFY(testsupport::clipboardLeftByItsOwner());

        einfuegen(ziel, weg);
        QCOMPARE(text(), QStringLiteral("getippt"));

        // Something to paste again: it is pasted as before.
        QGuiApplication::clipboard()->setText(QStringLiteral(" neu"), QClipboard::Clipboard);
        QGuiApplication::clipboard()->setText(QStringLiteral(" neu"), QClipboard::Selection);
        if (weg == "drop" || weg == "middle click") weg = QStringLiteral("Ctrl+V");
        bereich->moveCursor(QTextCursor::End);
        feld->end(false);
        einfuegen(ziel, weg);
        QCOMPARE(text(), QStringLiteral("getippt neu"));
    }
};

QTEST_MAIN(TestPasteX11)
#include "tst_paste_x11.moc"
