// The notes page at the sizes that matter: a 1 MB note with 10,000 search hits (target 50 ms), a note
// opened right after a search with 200,000 hits (target: at most twice a fresh open), notes of one long
// line or of many (target: under a second up to 5 MB), and a category of 5,000 entries.
#include "app/Window1.h"
#include "bench/BenchRegistry.h"
#include "notes/Karteikasten.h"
#include "tests/support/WindowFixture.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

using namespace testsupport;

namespace {

// The median of a few runs, in milliseconds: a figure to print and to compare with another.
double medianMs(int runs, const std::function<void()>& step) {
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        step();
        ms.append(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Opens kategorie/eintrag as a click on its row does, until the user sees it.
void oeffnen(Window1* w, const QString& kategorie, const QString& eintrag) {
    Karteikasten::aktuelleKategorie = kategorie;
    Karteikasten::aktuell = eintrag;
    Karteikasten::NotizZeigen();
    QCoreApplication::processEvents();
    w->TextArea1->viewport()->repaint();
}

} // namespace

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
        Window1* w = fx->open();
        w->switchPage(Window1::NotesPage);
        w->TextArea1->setPlainText(note);
        // The editor lays a long note out bit by bit after opening it; a user who types a term has
        // given it that time.
        w->TextArea1->moveCursor(QTextCursor::End);
        w->TextArea1->moveCursor(QTextCursor::Start);
        QCoreApplication::processEvents();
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

    void openAfterSearchWith200000Hits() {
        // 50 KB of text; then 1 MB in which "e" is found 200,000 times.
        QByteArray klein;
        while (klein.size() < 50000)
            klein += "Eine Zeile Text, wie sie in einer Notiz steht.\n";
        QByteArray gross;
        while (gross.size() < 1000000)
            gross += "ein e und ein e und ein e und ein e und ein e und ein e und ein e.\n";
        fx->base.write(QStringLiteral("Karteikasten/Privat/Klein.kkt"), klein);
        fx->base.write(QStringLiteral("Karteikasten/Privat/Gross.kkt"), gross);
        Window1* w = fx->open();
        w->switchPage(Window1::NotesPage);
        const auto kleinOeffnen = [w] { oeffnen(w, QStringLiteral("Privat"), QStringLiteral("Klein")); };
        // One character typed into it, before and after.
        const auto tippen = [w] {
            QTest::keyClick(w->TextArea1, Qt::Key_X);
            w->TextArea1->viewport()->repaint();
        };
        // The fresh figures follow the big note too, only without its search: what is compared is the
        // search's lasting cost, not that of having had a 1 MB note open once.
        oeffnen(w, QStringLiteral("Privat"), QStringLiteral("Gross"));
        const double frisch = medianMs(11, kleinOeffnen);
        const double getipptFrisch = medianMs(5, tippen);
        oeffnen(w, QStringLiteral("Privat"), QStringLiteral("Gross"));
        w->TextField2->setText(QStringLiteral("e"));
        w->Button3_Pressed();
        QVERIFY(Karteikasten::Pos.size() >= 200000);
        const double danach = medianMs(11, kleinOeffnen);
        const double getipptDanach = medianMs(5, tippen);
        qInfo("open a 50 KB note: fresh %.1f ms, after a %lld-hit search %.1f ms (%.1fx)", frisch,
              qlonglong(Karteikasten::Pos.size()), danach, danach / frisch);
        qInfo("a key typed into it: fresh %.2f ms, after the search %.2f ms", getipptFrisch, getipptDanach);
        QVERIFY2(danach <= 2 * frisch,
                 "opening a note after a big search costs more than twice a fresh open");
    }

    void openLongNote_data() {
        QTest::addColumn<int>("megabytes");
        QTest::addColumn<QString>("form");
        for (const int mb : {1, 5})
            for (const char* form : {"one line without blanks", "one line of words",
                                     "one line of words and an accent", "lines of words"})
                QTest::addRow("%d MB, %s", mb, form) << mb << QString::fromLatin1(form);
    }
    void openLongNote() {
        QFETCH(int, megabytes);
        QFETCH(QString, form);
        QByteArray note;
        if (form == u"one line without blanks") {
            note = QByteArray(megabytes * 1000000, 'x');
        } else {
            // German words with umlauts, in lines of 61 bytes or all in one.
            const QByteArray satz = "Grüße aus Köln, ein Satz wie in einer Notiz, mit Äpfeln.";
            const QByteArray zeile = satz + (form == u"lines of words" ? '\n' : ' ');
            while (note.size() < megabytes * 1000000)
                note += zeile;
            // A combining accent needs the font's shaping for the whole note.
            if (form == u"one line of words and an accent") note.insert(1, "\xcc\x81");
        }
        fx->base.write(QStringLiteral("Karteikasten/Privat/Lang.kkt"), note);
        Window1* w = fx->open();
        w->switchPage(Window1::NotesPage);
        const double ms = medianMs(3, [w] { oeffnen(w, QStringLiteral("Privat"), QStringLiteral("Lang")); });
        // Then what the user does first: the cursor steps on, the page scrolls to the end.
        const double schritt = medianMs(3, [w] {
            w->TextArea1->moveCursor(QTextCursor::Right);
            w->TextArea1->viewport()->repaint();
        });
        const double ende = medianMs(1, [w] {
            QScrollBar* s = w->TextArea1->verticalScrollBar();
            s->setValue(s->maximum());
            w->TextArea1->viewport()->repaint();
        });
        qInfo("open a note of %d MB, %s: %.0f ms; a cursor step %.1f ms, scrolled to its end %.1f ms",
              megabytes, qPrintable(form), ms, schritt, ende);
        QCOMPARE(w->TextArea1->toPlainText().size(), QString::fromUtf8(note).size());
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
