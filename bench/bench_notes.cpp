// The notes page at the sizes that matter: a 1 MB note with 10,000 search hits, and a category of
// 5,000 entries. Target: each well under a quarter of a second.
#include "app/Window1.h"
#include "bench/BenchRegistry.h"
#include "notes/Karteikasten.h"
#include "tests/support/WindowFixture.h"

#include <QtTest>
#include <memory>

using namespace testsupport;

class BenchNotes : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void searchAndHighlight1MbNoteWith10000Hits() {
        // 10,000 lines of 100 characters, one hit in each.
        QString note;
        for (int i = 0; i < 10000; ++i)
            note += QStringLiteral("Zeile %1 ").arg(i, 5, 10, QChar(u'0')).leftJustified(80, u'.') +
                    QStringLiteral("Treffer") + QString(12, u'-') + u'\n';
        Window1* w = Window1::instance();
        w->switchPage(Window1::NotesPage);
        w->TextArea1->setPlainText(note);
        QBENCHMARK {
            w->TextField2->setText(QStringLiteral("Treffer"));
            w->Button3_Pressed();
            // Until the user sees it: the editor lays out and paints the coloured note.
            QCoreApplication::processEvents();
            w->TextArea1->viewport()->repaint();
        }
        QCOMPARE(Karteikasten::Pos.size(), 10000);
    }

    void open1MbNote() {
        QString note;
        for (int i = 0; i < 10000; ++i)
            note += QString(99, u'x') + u'\n';
        Window1* w = Window1::instance();
        w->switchPage(Window1::NotesPage);
        QBENCHMARK {
            w->TextArea1->setPlainText(note);
            QCoreApplication::processEvents();
            w->TextArea1->viewport()->repaint();
        }
    }

    void listCategoryOf5000Entries() {
        for (int i = 0; i < 5000; ++i)
            fx->base.write(QStringLiteral("Karteikasten/Gross/Eintrag %1.kkt").arg(i), QByteArray());
        fx->base.mkdir(QStringLiteral("Karteikasten/Klein"));
        Window1* w = Window1::instance();
        w->switchPage(Window1::NotesPage);
        const int row = w->PopupMenu1->findText(QStringLiteral("Gross"));
        QBENCHMARK {
            // Each pass chooses the category afresh, as a user's choice does.
            w->PopupMenu1->setSelectedRow(-1);
            w->PopupMenu1->setSelectedRow(row);
            QCoreApplication::processEvents();
            w->ListBox1->viewport()->repaint();
        }
        QCOMPARE(w->ListBox1->rowCount(), 5000);
    }
};

ORDAVIX_REGISTER_BENCH(BenchNotes)
#include "bench_notes.moc"
