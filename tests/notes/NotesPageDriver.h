#pragma once
// Drives the notes page through its real widgets. A notes page test derives from it beside QObject,
// sets fx in init() and resets it in cleanup().
#include "app/Window1.h"
#include "notes/NamensDialog.h"
#include "tests/support/WindowFixture.h"

#include <QContextMenuEvent>
#include <QtTest>
#include <functional>
#include <memory>

class NotesPageDriver {
protected:
    std::unique_ptr<testsupport::WindowFixture> fx;
    QStringList menuItems;
    Window1* w = nullptr;

    Window1* open() {
        w = fx->open();
        w->switchPage(Window1::NotesPage);
        return w;
    }
    int categoryRow(const QString& name) const { return w->PopupMenu1->findText(name); }
    void choose(const QString& category) { w->PopupMenu1->setSelectedRow(categoryRow(category)); }
    int entryRow(const QString& name) const {
        for (int i = 0; i < w->ListBox1->rowCount(); ++i)
            if (w->ListBox1->cellText(i, 0) == name) return i;
        return -1;
    }
    QPoint rowCentre(int row) const {
        return w->ListBox1->visualItemRect(w->ListBox1->item(row, 0)).center();
    }
    void clickEntry(const QString& name, Qt::KeyboardModifiers mods = {}) {
        const int row = entryRow(name);
        QVERIFY2(row >= 0, qPrintable(name));
        QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, mods, rowCentre(row));
    }
    // Right-click on a row and choose an item of its context menu (items recorded in menuItems).
    void contextMenu(QWidget* target, const QPoint& pos, const QString& item) {
        menuItems.clear();
        platform::setContextMenuChooser([this, item](const QStringList& items) {
            menuItems = items;
            return items.contains(item) ? item : QString();
        });
        QTest::mouseClick(target, Qt::RightButton, {}, pos);
        QContextMenuEvent e(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &e);
        platform::setContextMenuChooser(nullptr);
    }
    void entryMenu(const QString& entry, const QString& item) {
        const int row = entryRow(entry);
        QVERIFY2(row >= 0, qPrintable(entry));
        contextMenu(w->ListBox1->viewport(), rowCentre(row), item);
    }
    // Fills in the next modal dialog when it shows.
    template <class Dialog> void answer(std::function<void(Dialog*)> fill) {
        QTimer::singleShot(0, qApp, [fill] {
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            fill(d);
        });
    }
    void answerName(const QString& name) {
        QTimer::singleShot(0, qApp, [name] {
            auto* d = qobject_cast<NamensDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->TextField1->setText(name);
            d->Button1->click();
            if (d->isVisible()) { // refused: close it so the test fails instead of hanging
                d->reject();
                QFAIL("name refused");
            }
        });
    }
    // Offscreen, a closed modal dialog does not hand the activation back to the main window.
    void reactivate() {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void type(const QString& text) {
        if (!w->isActiveWindow()) reactivate();
        QVERIFY(w->TextArea1->hasFocus());
        w->TextArea1->moveCursor(QTextCursor::End);
        QTest::keyClicks(w->TextArea1, text);
    }
    QByteArray note(const QString& category, const QString& entry) const {
        return fx->base.read("Karteikasten/" + category + "/" + entry + ".kkt");
    }
    QStringList entries() const {
        QStringList rows;
        for (int i = 0; i < w->ListBox1->rowCount(); ++i)
            rows << w->ListBox1->cellText(i, 0);
        return rows;
    }
};
