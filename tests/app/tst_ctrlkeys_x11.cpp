// Ctrl+A, Ctrl+C and Ctrl+V in every field that acts on Return, sent through the window as X sends
// them: the letter's key with Ctrl and a control character as its text (Ctrl+C brings U+0003, the
// code of keypad Enter). They select, copy and paste as in any field; nothing acts as on Return.

#include "app/Window1.h"
#include "notes/EintragUmbenennen.h"
#include "notes/KategorieHinzufuegen.h"
#include "platform/TextField.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QWindow>
#include <QtTest>
#include <memory>

using namespace testsupport;

class TestCtrlKeysX11 : public QObject {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private:
    std::unique_ptr<WindowFixture> fx;

    // Ctrl with a letter, as X delivers it to the window that has the focus.
    static void strgTaste(QWindow* fenster, Qt::Key taste) {
        const QChar steuerzeichen(char16_t(taste - Qt::Key_A + 1)); // Ctrl+A 1, Ctrl+C 3, Ctrl+V 22
        QTest::sendKeyEvent(QTest::Click, fenster, taste, QString(steuerzeichen), Qt::ControlModifier);
    }

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void ctrlKeysSelectCopyAndPaste_data() {
        // clang-format off
        QTest::addColumn<QString>("ort"); // a page of the window, or a name dialog
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::newRow("appointment text") << "Termine" << "TextField3" << "Zahnarzt";
        QTest::newRow("reminder time") << "Termine" << "TextField4" << "12:34";
        QTest::newRow("notes search") << "Notizen" << "TextField2" << "Suche";
        for (int k = 6; k <= 14; ++k)
            QTest::addRow("contact field %d", k) << "Kontakte" << QStringLiteral("TextField%1").arg(k) << "Wert";
        // The one name dialog whose field comes after its buttons, and one of the other three.
        QTest::newRow("name dialog, new category") << "KategorieHinzufuegen" << "TextField1" << "Neu";
        QTest::newRow("name dialog, entry renamed") << "EintragUmbenennen" << "TextField1" << "Neu";
        // clang-format on
    }
    void ctrlKeysSelectCopyAndPaste() {
        QFETCH(QString, ort);
        QFETCH(QString, feld);
        QFETCH(QString, text);
        Window1* w = fx->open();
        std::unique_ptr<NamensDialog> dialog;
        QWidget* fenster = w;
        if (ort == "Termine")
            w->AnwendungenTermine_Action();
        else if (ort == "Notizen")
            w->AnwendungenNotizen_Action();
        else if (ort == "Kontakte")
            w->AnwendungenKontakte_Action();
        else {
            if (ort == "KategorieHinzufuegen")
                dialog = std::make_unique<KategorieHinzufuegen>();
            else
                dialog = std::make_unique<EintragUmbenennen>();
            dialog->show();
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
            fenster = dialog.get();
        }
        auto* f = fenster->findChild<platform::TextField*>(feld);
        QVERIFY(f);
        int gedrueckt = 0;
        for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>())
            connect(b, &QAbstractButton::clicked, f, [&gedrueckt] { ++gedrueckt; });
        f->setText(text);
        f->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f);
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));

        strgTaste(fenster->windowHandle(), Qt::Key_A);
        QCOMPARE(f->selectedText(), text);
        strgTaste(fenster->windowHandle(), Qt::Key_C);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        f->clear();
        strgTaste(fenster->windowHandle(), Qt::Key_V);
        QCOMPARE(f->text(), text);

        QCOMPARE(gedrueckt, 0);
        QVERIFY(fenster->isVisible());
        QCOMPARE(QApplication::focusWidget(), f);
        QVERIFY(fx->messages.texts.isEmpty());
    }
};

QTEST_MAIN(TestCtrlKeysX11)
#include "tst_ctrlkeys_x11.moc"
