// The notes page at the sizes that matter: a 1 MB note with 10,000 search hits (target 50 ms), a note
// opened right after a search with 200,000 hits (target: at most twice a fresh open), notes of one long
// line or of many (target: under a second up to 5 MB), a 5 MB note of 100,000 lines clicked open
// (targets: under a second of CPU until the window is idle, Ctrl+End under 200 ms, a key typed at its
// end under 16 ms), a search with 500,000 hits, and a category of 5,000 entries.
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
#include <time.h>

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

// CPU time the whole process has used so far, in milliseconds.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Runs the event loop until the program has stopped working: no CPU worth counting in 300 ms.
void bisRuhig() {
    QElapsedTimer bisher;
    bisher.start();
    double vorher = cpuMs();
    while (bisher.elapsed() < 20000) {
        QTest::qWait(300);
        const double jetzt = cpuMs();
        if (jetzt - vorher < 5) return;
        vorher = jetzt;
    }
}

// A click on the entry's row, as the user opens a note, until the user sees it.
void klicken(Window1* w, const QString& eintrag) {
    for (int i = 0; i < w->ListBox1->rowCount(); ++i) {
        if (w->ListBox1->cellText(i, 0) != eintrag) continue;
        const QPoint p = w->ListBox1->visualItemRect(w->ListBox1->item(i, 0)).center();
        QTest::mouseClick(w->ListBox1->viewport(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
        w->repaint();
        return;
    }
    QFAIL(qPrintable(eintrag));
}

// A 5 MB note of 100,000 lines of 50 bytes, German words.
QByteArray hunderttausendZeilen() {
    const QByteArray zeile = "Grüße aus Köln, ein Satz in der Notiz, Äpfel.\n";
    QByteArray note;
    note.reserve(zeile.size() * 100000);
    for (int i = 0; i < 100000; ++i)
        note += zeile;
    return note;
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

    // The note clicked open: the CPU the program spends until it is idle again, then Ctrl+End right
    // after the first draw, then a key typed at the end.
    void open5MbNoteOf100000Lines() {
        const QByteArray note = hunderttausendZeilen();
        QCOMPARE(note.size(), 5000000);
        fx->base.write(QStringLiteral("Karteikasten/Privat/Lang.kkt"), note);
        fx->base.write(QStringLiteral("Karteikasten/Privat/Kurz.kkt"), "kurz");
        Window1* w = fx->open();
        w->switchPage(Window1::NotesPage);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->PopupMenu1->setSelectedRow(w->PopupMenu1->findText(QStringLiteral("Privat")));
        bisRuhig();

        QElapsedTimer uhr;
        uhr.start();
        const double cpu0 = cpuMs();
        klicken(w, QStringLiteral("Lang"));
        const double gezeigt = double(uhr.nsecsElapsed()) / 1e6;
        bisRuhig();
        const double cpu = cpuMs() - cpu0;

        klicken(w, QStringLiteral("Kurz"));
        bisRuhig();
        klicken(w, QStringLiteral("Lang"));
        uhr.restart();
        QTest::keyClick(w->TextArea1, Qt::Key_End, Qt::ControlModifier);
        w->TextArea1->viewport()->repaint();
        const double ende = double(uhr.nsecsElapsed()) / 1e6;
        QCOMPARE(w->TextArea1->textCursor().atEnd(), true);
        const double taste = medianMs(9, [w] {
            QTest::keyClick(w->TextArea1, Qt::Key_X);
            w->TextArea1->viewport()->repaint();
        });
        qInfo("a 5 MB note of 100,000 lines: shown after %.0f ms, %.0f ms of CPU until idle (target < 1000); "
              "Ctrl+End %.1f ms (target < 200); a key typed at its end %.2f ms (target < 16)",
              gezeigt, cpu, ende, taste);
    }

    // 50,000 lines in which "e" is found 500,000 times: the search until the user sees its colours.
    void searchWith500000Hits() {
        QByteArray note;
        for (int i = 0; i < 50000; ++i)
            note += "ein e und ein e und ein e und ein e und ein e.\n"; // 10 hits
        fx->base.write(QStringLiteral("Karteikasten/Privat/Treffer.kkt"), note);
        Window1* w = fx->open();
        w->switchPage(Window1::NotesPage);
        oeffnen(w, QStringLiteral("Privat"), QStringLiteral("Treffer"));
        bisRuhig();
        const double ms = medianMs(3, [w] {
            w->TextField2->setText(QStringLiteral("e"));
            w->Button3_Pressed();
            QCoreApplication::processEvents();
            w->TextArea1->viewport()->repaint();
        });
        QCOMPARE(Karteikasten::Pos.size(), 500000);
        qInfo("search with 500,000 hits: %.0f ms", ms);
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
