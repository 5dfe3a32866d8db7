// The four name dialogs and the move dialog: window, controls, refusals, results, keys.
#include "notes/EintragHinzufuegen.h"
#include "notes/EintragUmbenennen.h"
#include "notes/EintragVerschieben.h"
#include "notes/Karteikasten.h"
#include "notes/KategorieHinzufuegen.h"
#include "notes/KategorieUmbenennen.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"
#include "tests/support/Fakes.h"
#include "util/Globale_Werte.h"

#include <QLabel>
#include <QtTest>
#include <dirent.h>
#include <memory>

using namespace testsupport;

namespace {
// Maps a class-name string to a new name dialog, returned through NamensDialog so every test
// reaches Label1, TextField1, Button1 and Button2 the same way; any string other than the first
// three names yields KategorieUmbenennen, so a misspelled data row silently tests that dialog.
std::unique_ptr<NamensDialog> makeDialog(const QString& klasse) {
    if (klasse == "KategorieHinzufuegen") return std::make_unique<KategorieHinzufuegen>();
    if (klasse == "EintragHinzufuegen") return std::make_unique<EintragHinzufuegen>();
    if (klasse == "EintragUmbenennen") return std::make_unique<EintragUmbenennen>();
    return std::make_unique<KategorieUmbenennen>();
}

// Any of the five notes dialogs, with something typed or chosen that a key must not hand back.
std::unique_ptr<QDialog> makeFilledDialog(const QString& klasse) {
    if (klasse == "EintragVerschieben") {
        auto d = std::make_unique<EintragVerschieben>();
        d->PopupMenu1->setSelectedRow(0);
        return d;
    }
    // "Neu" is not a category or entry in the fixture, so OK would accept it; the key tests rely
    // on that to show that no key took the accepting path.
    auto d = makeDialog(klasse);
    d->TextField1->setText("Neu");
    return d;
}

// The names of the direct sub-folders as the file system enumerates them, never sorted.
QStringList foldersInReaddirOrder(const QString& path) {
    QStringList names;
    // A missing or unreadable folder yields an empty list rather than a failure.
    DIR* dir = opendir(QFile::encodeName(path).constData());
    if (!dir) return names;
    while (const dirent* e = readdir(dir)) {
        const QString name = QFile::decodeName(e->d_name);
        // Skips "." and ".." and every non-folder such as Liste.kkt, so only category folders are
        // listed.
        if (name != "." && name != ".." && QFileInfo(path + '/' + name).isDir()) names << name;
    }
    closedir(dir);
    return names;
}

// Walks the Tab order starting after the dialog and keeps the objectName of each widget that takes
// Tab focus; Label1 has no Tab focus and drops out. The walk stops on returning to the dialog or
// after ten steps, so a chain that never comes back cannot hang the test.
QStringList focusChain(QWidget* dialog) {
    QStringList names;
    QWidget* w = dialog->nextInFocusChain();
    for (int i = 0; i < 10 && w != dialog; ++i, w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) names << w->objectName();
    return names;
}
} // namespace

class TestNotesDialogs : public QObject {
    Q_OBJECT
private:
    // Temporary base folder; each test gets a fresh one from init.
    std::unique_ptr<TempBase> m_base;
    // Collects the texts of messages the dialogs show; okSequence compares its texts field with
    // the expected refusal message.
    std::unique_ptr<MessageRecorder> m_messages;

private slots:
    // QtTest runs this before every test function and every data row. Fixture: categories Privat,
    // Arbeit and Zeug, with Privat current and holding the entry Liste.
    void init() {
        m_base = std::make_unique<TempBase>();
        m_messages = std::make_unique<MessageRecorder>();
        // Liste.kkt is what the "entry taken" and "entry own name" rows collide with.
        m_base->write("Karteikasten/Privat/Liste.kkt", "");
        m_base->mkdir("Karteikasten/Arbeit");
        m_base->mkdir("Karteikasten/Zeug");
        Karteikasten::aktuelleKategorie = "Privat";
    }
    // Resets the static state of Karteikasten and Globale_Werte so the current category and
    // eingabe from one test never reach the next.
    void cleanup() {
        m_messages.reset();
        m_base.reset();
        Karteikasten::reset();
        Globale_Werte::reset();
    }

    void windowAndControls_data() {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("button2Left");
        QTest::addColumn<QStringList>("focusOrder");
        // The usual Tab order; KategorieHinzufuegen differs by putting TextField1 last and Button2
        // at x 373 instead of 372.
        const QStringList usual{"TextField1", "Button1", "Button2"};
        QTest::newRow("KategorieHinzufuegen")
            << "KategorieHinzufuegen" << QString::fromUtf8("Kategorie hinzufügen") << 373
            << QStringList{"Button1", "Button2", "TextField1"};
        QTest::newRow("EintragHinzufuegen")
            << "EintragHinzufuegen" << QString::fromUtf8("Eintrag hinzufügen") << 372 << usual;
        QTest::newRow("EintragUmbenennen") << "EintragUmbenennen"
                                           << "Eintrag umbenennen" << 372 << usual;
        QTest::newRow("KategorieUmbenennen") << "KategorieUmbenennen"
                                             << "Kategorie umbenennen" << 372 << usual;
    }
    void windowAndControls() {
        QFETCH(QString, klasse);
        QFETCH(QString, titel);
        QFETCH(int, button2Left);
        QFETCH(QStringList, focusOrder);
        // Preset so the next check proves the constructor itself clears eingabe.
        Globale_Werte::eingabe = "alt";
        auto d = makeDialog(klasse);
        QCOMPARE(Globale_Werte::eingabe, QString()); // a stale name is never handed back
        QCOMPARE(d->objectName(), klasse);
        QCOMPARE(d->windowTitle(), titel);
        QCOMPARE(d->size(), QSize(494, 176));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d->Label1->text(), QString("Name"));
        QCOMPARE(d->Label1->geometry(), QRect(20, 38, 36, 20));
        QCOMPARE(d->TextField1->geometry(), QRect(61, 30, 413, 35));
        QCOMPARE(d->TextField1->text(), QString());
        QCOMPARE(d->Button1->text(), QString("OK"));
        QCOMPARE(d->Button1->geometry(), QRect(61, 121, 80, 26));
        QCOMPARE(d->Button2->text(), QString("Abbrechen"));
        QCOMPARE(d->Button2->geometry(), QRect(button2Left, 121, 101, 26));
        QCOMPARE(d->TextField1->font().family(), QString("Monospace"));
        QCOMPARE(d->TextField1->font().pixelSize(), 14);
        // The expected lists name only Tab-focusable widgets, as focusChain collects them.
        QCOMPARE(focusChain(d.get()), focusOrder);
    }

    void okSequence_data() {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("angenommen");
        const QString ungueltig = QString::fromUtf8("Der Name enthält nicht erlaubte Zeichen.");
        // A name of blanks only is refused without any message.
        QTest::newRow("blanks only") << "KategorieHinzufuegen"
                                     << "   "
                                     << "" << false;
        QTest::newRow("category taken") << "KategorieHinzufuegen"
                                        << "Arbeit"
                                        << "Diese Kategrie existiert bereits." << false;
        // Renaming Privat to its own name counts as taken, as does renaming Liste to Liste below.
        QTest::newRow("category own name") << "KategorieUmbenennen"
                                           << "Privat"
                                           << "Diese Kategrie existiert bereits." << false;
        QTest::newRow("entry taken") << "EintragHinzufuegen"
                                     << "Liste"
                                     << "Dieser Eintrag existiert bereits." << false;
        QTest::newRow("entry own name") << "EintragUmbenennen"
                                        << "Liste"
                                        << "Dieser Eintrag existiert bereits." << false;
        // Dot and slash are refused with the invalid-characters message, in add and rename dialogs
        // alike.
        QTest::newRow("dot") << "EintragHinzufuegen"
                             << "a.b" << ungueltig << false;
        QTest::newRow("slash") << "KategorieUmbenennen"
                               << "a/b" << ungueltig << false;
        // Accepted and handed back untrimmed: the check compares eingabe with " Neu " including
        // both blanks.
        QTest::newRow("blanks kept") << "KategorieHinzufuegen"
                                     << " Neu "
                                     << "" << true;
        // Umlauts, "$" and backticks are accepted and returned unchanged.
        QTest::newRow("hostile but allowed")
            << "EintragUmbenennen" << QString::fromUtf8("Grüße $HOME `x`") << "" << true;
    }
    void okSequence() {
        QFETCH(QString, klasse);
        QFETCH(QString, name);
        QFETCH(QString, meldung);
        QFETCH(bool, angenommen);
        auto d = makeDialog(klasse);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        // insert types at the cursor of the empty field rather than replacing text.
        d->TextField1->insert(name);
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        // At most one message per refusal; an empty meldung means none at all.
        QCOMPARE(m_messages->texts, meldung.isEmpty() ? QStringList() : QStringList{meldung});
        QCOMPARE(d->isVisible(), !angenommen);
        QCOMPARE(Globale_Werte::eingabe, angenommen ? name : QString());
        // A refusal clears the field and leaves result() at 0, so the dialog was not finished
        // through done().
        if (!angenommen) {
            QCOMPARE(d->TextField1->text(), QString());
            QCOMPARE(d->result(), 0);
        } else {
            QCOMPARE(d->result(), int(QDialog::Accepted));
        }
    }

    void focusAfterRefusal_data() {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("feldFokus");
        // Only the blank refusal, and the character rule in KategorieHinzufuegen, put focus back
        // in the field; other refusals leave it on Button1.
        QTest::newRow("blank focuses field") << "EintragUmbenennen"
                                             << " " << true;
        QTest::newRow("rule in KategorieHinzufuegen focuses field") << "KategorieHinzufuegen"
                                                                    << "a.b" << true;
        QTest::newRow("rule elsewhere leaves focus") << "EintragHinzufuegen"
                                                     << "a.b" << false;
        QTest::newRow("taken leaves focus") << "KategorieHinzufuegen"
                                            << "Arbeit" << false;
    }
    void focusAfterRefusal() {
        QFETCH(QString, klasse);
        QFETCH(QString, name);
        QFETCH(bool, feldFokus);
        auto d = makeDialog(klasse);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        d->TextField1->setText(name);
        // Focus is moved to Button1 first, so the result shows whether the refusal moved it back.
        d->Button1->setFocus();
        d->Button1->click();
        QCOMPARE(d->TextField1->hasFocus(), feldFokus);
    }

    void returnKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<QString>("ergebnis");
        // Return in an empty field closes like "Abbrechen" and hands back ""; a non-empty field
        // runs the OK checks, so blanks or a taken name keep the dialog open with the field
        // cleared.
        QTest::newRow("return in empty field cancels") << "" << int(Qt::Key_Return) << false << "";
        QTest::newRow("return accepts") << "Neu" << int(Qt::Key_Return) << false << "Neu";
        QTest::newRow("keypad enter accepts") << "Neu" << int(Qt::Key_Enter) << false << "Neu";
        QTest::newRow("enter on blanks runs ok and stays") << "  " << int(Qt::Key_Enter) << true << "";
        QTest::newRow("return on taken name stays") << "Arbeit" << int(Qt::Key_Return) << true << "";
    }
    void returnKeys() {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(bool, offen);
        QFETCH(QString, ergebnis);
        KategorieUmbenennen d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.TextField1->setFocus();
        d.TextField1->setText(text);
        // The data column holds an int, so it is cast back to Qt::Key.
        QTest::keyClick(d.TextField1, Qt::Key(key));
        QCOMPARE(d.isVisible(), offen);
        QCOMPARE(Globale_Werte::eingabe, ergebnis);
        if (offen) QCOMPARE(d.TextField1->text(), QString());
    }

    void closedOtherwiseHandsBackEmpty() {
        // A window-manager close goes through reject(): "" even after a refused OK.
        EintragHinzufuegen d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // Liste is taken, so this first OK is refused and the dialog stays open.
        d.TextField1->setText("Liste");
        d.Button1->click();
        QVERIFY(d.isVisible());
        // This text is never confirmed; closing must not hand it back.
        d.TextField1->setText("Neu");
        d.windowHandle()->close();
        QVERIFY(!d.isVisible());
        QCOMPARE(Globale_Werte::eingabe, QString());
        Globale_Werte::eingabe = "alt";
        // A second dialog closed through QWidget::close instead of the window handle must also
        // hand back "".
        EintragHinzufuegen zweiter;
        zweiter.show();
        zweiter.close();
        QCOMPARE(Globale_Werte::eingabe, QString());
    }

    // One row for each of the five dialogs, the move dialog included.
    void escapeAndReturnPressNeitherButton_data() {
        QTest::addColumn<QString>("klasse");
        for (const char* klasse : {"KategorieHinzufuegen", "EintragHinzufuegen", "EintragUmbenennen",
                                   "KategorieUmbenennen", "EintragVerschieben"})
            QTest::newRow(klasse) << QString(klasse);
    }
    void escapeAndReturnPressNeitherButton() {
        QFETCH(QString, klasse);
        auto d = makeFilledDialog(klasse);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        // The move dialog's input control is PopupMenu1; the name dialogs use TextField1.
        QWidget* feld = d->findChild<QWidget*>(klasse == "EintragVerschieben" ? "PopupMenu1" : "TextField1");
        // Every key is tried on the input control and on both buttons in turn.
        QList<QWidget*> ziele{feld, d->findChild<QWidget*>("Button1"), d->findChild<QWidget*>("Button2")};
        for (QWidget* ziel : ziele) {
            ziel->setFocus();
            QTest::keyClick(ziel, Qt::Key_Escape);
            QVERIFY2(d->isVisible(), qPrintable(ziel->objectName()));
            if (ziel != feld) { // Return in the name field has its own rule, tested above
                QTest::keyClick(ziel, Qt::Key_Return);
                QTest::keyClick(ziel, Qt::Key_Enter, Qt::KeypadModifier);
                QVERIFY2(d->isVisible(), qPrintable(ziel->objectName()));
            }
        }
        // Escape sent to the dialog itself, not to a child, must not close it either.
        QTest::keyClick(d.get(), Qt::Key_Escape);
        QVERIFY(d->isVisible());
        QCOMPARE(Globale_Werte::eingabe, QString());
        QCOMPARE(d->result(), 0);
        // qobject_cast yields null for EintragVerschieben, so only the four name dialogs check
        // that "Neu" survived the keys.
        if (auto* namen = qobject_cast<NamensDialog*>(d.get()))
            QCOMPARE(namen->TextField1->text(), QString("Neu"));
        // The window manager may still close it; the dialog then hands back "" as "Abbrechen" does.
        Globale_Werte::eingabe = "alt";
        // Preset to "alt" just before, so "" afterwards proves the close itself wrote it.
        d->windowHandle()->close();
        QVERIFY(!d->isVisible());
        QCOMPARE(Globale_Werte::eingabe, QString());
    }

    void modalRunReturnsResult() {
        // The zero timer fires only once exec() has started its event loop, so the modal dialog is
        // active by then; clicking OK there ends exec() and the test continues below.
        QTimer::singleShot(0, this, [] {
            auto* d = qobject_cast<KategorieHinzufuegen*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->TextField1->setText("Neue");
            d->Button1->click();
        });
        KategorieHinzufuegen d;
        d.exec();
        QCOMPARE(Globale_Werte::eingabe, QString("Neue"));
    }

    void moveDialogOffersOtherCategories() {
        EintragVerschieben d;
        // Only sets the label text; the offered rows come from the category folders.
        d.Label1->setText("Liste");
        QCOMPARE(d.windowTitle(), QString("Eintrag in Kategorie verschieben"));
        QCOMPARE(d.size(), QSize(397, 310));
        QCOMPARE(d.Label2->text(), QString("verschieben nach"));
        QCOMPARE(d.PopupMenu1->geometry(), QRect(39, 163, 307, 28));
        QStringList rows;
        for (int i = 0; i < d.PopupMenu1->rowCount(); ++i)
            rows << d.PopupMenu1->rowText(i);
        // Sorted because this test checks which categories are offered; their order is checked in
        // moveDialogFollowsTheFolderOrder.
        rows.sort();
        // Privat, the current category, is never offered as a target.
        QCOMPARE(rows, (QStringList{"Arbeit", "Zeug"}));
        // -1 means no row is preselected.
        QCOMPARE(d.PopupMenu1->selectedRow(), -1);
    }

    void moveDialogResults_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("chosen");
        // OK without a choice and "Abbrechen" with one both hand back ""; only OK with a chosen
        // row hands back that row's text.
        QTest::newRow("ok without choice") << -1 << true << false;
        QTest::newRow("ok with choice") << 0 << true << true;
        QTest::newRow("cancel with choice") << 1 << false << false;
    }
    void moveDialogResults() {
        QFETCH(int, row);
        QFETCH(bool, ok);
        QFETCH(bool, chosen);
        Globale_Werte::eingabe = "alt";
        EintragVerschieben d;
        d.show();
        if (row >= 0) d.PopupMenu1->setSelectedRow(row);
        (ok ? d.Button1 : d.Button2)->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(Globale_Werte::eingabe, chosen ? d.PopupMenu1->rowText(row) : QString());
    }

    void moveDialogKeys() {
        // Return and Escape press neither button, whatever was chosen.
        EintragVerschieben d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // A chosen row, so a Return that pressed OK would have something to hand back.
        d.PopupMenu1->setSelectedRow(0);
        d.PopupMenu1->setFocus();
        QTest::keyClick(d.PopupMenu1, Qt::Key_Return);
        QVERIFY(d.isVisible());
        QTest::keyClick(d.PopupMenu1, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QCOMPARE(Globale_Werte::eingabe, QString());
    }

    void moveDialogFollowsTheFolderOrder() {
        // Created neither in alphabetical order nor in its reverse, so a sorted list can't pass.
        for (const char* name : {"mitte", "Omega", "beta", "alpha", "Zeta", "kappa", "Delta"})
            m_base->mkdir(QString("Karteikasten/") + name);
        // The expected order is read straight from readdir after the extra folders exist.
        QStringList erwartet = foldersInReaddirOrder(Karteikasten::Wurzel());
        // Privat is dropped because the dialog leaves out the current category.
        erwartet.removeAll("Privat");
        QStringList sortiert = erwartet;
        sortiert.sort();
        // If the file system happens to list these folders sorted, the test fails here instead of
        // passing without proving anything.
        QVERIFY2(erwartet != sortiert,
                 "the file system lists these folders sorted; the fixture shows nothing");
        EintragVerschieben d;
        QStringList rows;
        for (int i = 0; i < d.PopupMenu1->rowCount(); ++i)
            rows << d.PopupMenu1->rowText(i);
        QCOMPARE(rows, erwartet);
    }

    void moveDialogWithOneCategoryOffersNothing() {
        // Replaces the fixture with a base whose only category is Privat, the current one; the old
        // temporary folder is released before the new one is made.
        m_base.reset();
        m_base = std::make_unique<TempBase>();
        m_base->mkdir("Karteikasten/Privat");
        EintragVerschieben d;
        QCOMPARE(d.PopupMenu1->rowCount(), 0);
        // With no rows and none chosen, OK hands back "".
        d.Button1->click();
        QCOMPARE(Globale_Werte::eingabe, QString());
    }
};

// QTEST_MAIN creates the application needed for widgets and runs each private slot; the moc
// include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestNotesDialogs)
#include "tst_notesdialogs.moc"
