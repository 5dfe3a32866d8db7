// The appointments page in the real window: loading, adding, the view filter, deleting, the row
// colours and both reminders, with a fixed clock (Wednesday 10.12.2025 14:30:45).
#include "app/App.h"
#include "app/Window1.h"
#include "appointments/Terminkalender.h"
#include "appointments/ZeitpunktFenster.h"
#include "appointments/myTextPrinter.h"
#include "calendar/Kalender.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"
#include "util/privat.h"

#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cerrno>
#include <memory>

using namespace testsupport;
using platform::ListBox;

namespace {
// The seconds matter. 14:30:45 falls in the 14:30 time slot (row 42) yet is 45 s past it, and
// 14:31 is 15 s away, which idleReminderSleeps counts on.
const QDateTime kJetzt(QDate(2025, 12, 10), QTime(14, 30, 45));

// Every line gets a '\n', the last one too, which matches how the program writes the file back in
// the expectations below.
QByteArray datei(const QStringList& lines) {
    QByteArray b;
    for (const QString& l : lines)
        b += l.toUtf8() + '\n';
    return b;
}

// The text of column 0 for every row, in list order.
QStringList zeilen(const ListBox* list) {
    QStringList rows;
    for (int r = 0; r < list->rowCount(); ++r)
        rows << list->cellText(r, 0);
    return rows;
}

// Counts only visible reminder windows among the top-level widgets, so a closed one that still
// exists is not counted.
int offeneErinnerungen() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<ZeitpunktFenster*>(w) && w->isVisible()) ++n;
    return n;
}
} // namespace

// Each slot starts with a new fixture whose clock is fixed at kJetzt, opens the real window on the
// appointments page and works through its controls and handlers.
class TestAppointmentsPage : public QObject {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private:
    std::unique_ptr<WindowFixture> fx;

    // termine.txt is written only when lines are given, so oeffnen() with none leaves the file
    // missing. The window is built without being shown, and tests that need real mouse or focus
    // events show it or use fx->open().
    Window1* oeffnen(const QStringList& termine = {}) {
        // Written before Window1::instance() so the window reads it while it is built.
        if (!termine.isEmpty()) fx->base.write("termine.txt", datei(termine));
        Window1* w = Window1::instance();
        w->switchPage(Window1::AppointmentsPage);
        return w;
    }
    // Tests that must tell a missing file from an empty one also check QFile::exists, as
    // addsOrRefuses does.
    QByteArray termineDatei() const { return fx->base.read("termine.txt"); }

    // A press on row r, as the user makes it.
    static void klickeZeile(Window1* w, int r) {
        const QRect cell = w->ListBox2->visualItemRect(w->ListBox2->item(r, 0));
        QTest::mouseClick(w->ListBox2->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Paints row's background into a black 40 by 30 image through the list's own paint handler and
    // samples pixel (5, 5). A false return, meaning the handler painted nothing for that row,
    // yields an invalid QColor.
    static QColor zeilenfarbe(Window1* w, int row) {
        QImage bild(40, 30, QImage::Format_RGB32);
        bild.fill(Qt::black);
        QPainter g(&bild);
        if (!w->ListBox2_PaintCellBackground(g, row, 0, bild.size())) return QColor();
        g.end();
        return bild.pixelColor(5, 5);
    }

private slots:
    void init() {
        fx = std::make_unique<WindowFixture>();
        // The clock is fixed before any window exists, so every date and time the page reads comes
        // from kJetzt.
        fx->fixClock(kJetzt);
    }
    void cleanup() { fx.reset(); }

    // ---- start

    void startsWithTodayAndEmptyInputs() {
        // The time list has 80 rows, one every 15 minutes from 04:00 (row 0) to 23:45 (row 79); 19
        // h 45 min is 79 quarters.
        Window1* w = oeffnen();
        QCOMPARE(w->Label4->text(), QStringLiteral("10.12.2025"));
        QCOMPARE(w->PopupMenu2->rowCount(), 80);
        QCOMPARE(w->PopupMenu2->rowText(79), QStringLiteral("23:45"));
        QCOMPARE(w->PopupMenu2->selectedText(), QStringLiteral("04:00"));
        // The view filter starts on "Alle", so both delete buttons are enabled.
        QCOMPARE(w->PopupMenu3->selectedText(), QStringLiteral("Alle"));
        QVERIFY(w->Button6->isEnabled());
        QVERIFY(w->Button7->isEnabled());
        QVERIFY(w->ProgressWheel1->isHidden());
        // Six minute segments, none chosen; the wheel is hidden as long as nothing is armed.
        QCOMPARE(w->SegmentedButton1->selectedSegment(), -1);
        QCOMPARE(w->SegmentedButton1->segmentCount(), 6);
        QVERIFY(w->TextField3->text().isEmpty());
        QVERIFY(w->TextField4->isEmptyInput());
        QVERIFY(w->Timer1->isActive());
        // Timer1 runs, but with nothing to watch its next timeout is more than an hour away, and
        // neither the alarm nor the minutes timer runs.
        QVERIFY(w->Timer1->remainingTime() > 3600 * 1000); // nothing to watch yet: it sleeps
        QVERIFY(!w->Timer1Wecker->isActive());
        QVERIFY(!w->Timer2->isActive());
        QCOMPARE(w->ListBox2->columnType(0), ListBox::ColumnType::CheckBox);
        QCOMPARE(w->ListBox2->rowCount(), 0);
        QVERIFY(w->Kalender1->tmj.isEmpty());
        QVERIFY(!w->myTextPrinter1->hasView());
        // With no termine.txt, "all appointments shown" is false, unlike the empty-file case in
        // emptyFileShowsAllOfNothing.
        QVERIFY(!Terminkalender::AlleTermineAngezeigt);
        QCOMPARE(Terminkalender::TerminDatei, fx->base.file("termine.txt"));
        // Only opening must not create the file; it appears with the first saved appointment.
        QVERIFY(!QFile::exists(fx->base.file("termine.txt")));
    }

    void loadsAppointmentsFileAtStart() {
        // A line splits at its first two '=' only, so "a=b" stays in the text. Each row is shown
        // as date, three blanks, time, three blanks, text. "10.12.2025==heute a=b" thus has six
        // blanks between date and text, and "kaputt", with no '=', becomes "kaputt" and six
        // blanks.
        Window1* w = oeffnen({"09.12.2025=10:00=gestern", "10.12.2025==heute a=b", "kaputt"});
        QCOMPARE(zeilen(w->ListBox2),
                 (QStringList{"09.12.2025   10:00   gestern", "10.12.2025      heute a=b", "kaputt      "}));
        QVERIFY(Terminkalender::AlleTermineAngezeigt);
    }

    // An existing but empty file counts as all appointments shown, with zero rows.
    void emptyFileShowsAllOfNothing() {
        fx->base.write("termine.txt", QByteArray());
        Window1* w = oeffnen();
        QCOMPARE(w->ListBox2->rowCount(), 0);
        QVERIFY(Terminkalender::AlleTermineAngezeigt);
    }

    // Each row gives the file's bytes before opening, the rows shown and the bytes on disk
    // afterwards; no message is expected for either.
    void repairsWindows1252FileAtStart_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QStringList>("angezeigt");
        QTest::addColumn<QByteArray>("nachher");
        // A file that cannot be UTF-8 is shown read as Windows-1252 and written back in UTF-8.
        QTest::newRow("umlaut") << QByteArray("11.12.2025=10:00=M\xE4rz\n") << QStringList{"11.12.2025   10:00   März"} << QString("11.12.2025=10:00=März\n").toUtf8();
        // ß before a quotation mark or a dash is valid UTF-8 by accident, and still Windows-1252 here;
        // that reading is a guess, so the start leaves the file as it is.
        QTest::newRow("pairs that pass for UTF-8") << QByteArray("15.01.2031=10:00=Gru\xDF\x85 an J\xFCrgen\n16.01.2031=10:00=Ma\xDF\x93 halten\n17.01.2031=10:00=\x84" "Fu\xDF\x93 und Stra\xDF\x96" "e\n") << QStringList{"15.01.2031   10:00   Gruß… an Jürgen", "16.01.2031   10:00   Maß“ halten", "17.01.2031   10:00   „Fuß“ und Straß–e"} << QByteArray("15.01.2031=10:00=Gru\xDF\x85 an J\xFCrgen\n16.01.2031=10:00=Ma\xDF\x93 halten\n17.01.2031=10:00=\x84" "Fu\xDF\x93 und Stra\xDF\x96" "e\n");
        // clang-format on
    }
    // The file is read back after opening to see whether the start rewrote it.
    void repairsWindows1252FileAtStart() {
        QFETCH(QByteArray, vorher);
        QFETCH(QStringList, angezeigt);
        QFETCH(QByteArray, nachher);
        fx->base.write("termine.txt", vorher);
        Window1* w = oeffnen();
        QCOMPARE(zeilen(w->ListBox2), angezeigt);
        QCOMPARE(termineDatei(), nachher);
        QVERIFY(fx->messages.texts.isEmpty());
    }

    // Told like a file that can't be read, and so never written.
    void folderNamedLikeTheFileIsToldAndNotRead() {
        // A folder named termine.txt stands where the file should be.
        fx->base.mkdir("termine.txt");
        Window1* w = oeffnen();
        QCOMPARE(w->ListBox2->rowCount(), 0);
        QCOMPARE(fx->messages.texts, QStringList{privat::MeldungUnlesbar(fx->base.file("termine.txt"),
                                                                         privat::Systemgrund(EISDIR))});
        // The page remembers that the file was unreadable; the comment above ties this to the file
        // never being written.
        QVERIFY(Terminkalender::TerminDateiUnlesbar);
    }

    // ---- layout

    void placesControls_data() {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry"); // in the parent's coordinates
        // content page starts at window top 64; GroupBox1 at 1044, 419 in the window
        QTest::newRow("Kalender1") << "Kalender1" << QRect(1044, 20, 300, 310);
        QTest::newRow("Label4") << "Label4" << QRect(20, 20, 82, 20);
        QTest::newRow("PopupMenu2") << "PopupMenu2" << QRect(110, 17, 84, 28);
        QTest::newRow("TextField3") << "TextField3" << QRect(20, 57, 915, 27);
        QTest::newRow("ListBox2") << "ListBox2" << QRect(20, 109, 1012, 401);
        QTest::newRow("Rectangle3") << "Rectangle3" << QRect(310, 534, 20, 20);
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(1044, 355, 293, 210);
        QTest::newRow("TextField4") << "TextField4" << QRect(141, 47, 80, 27);
        QTest::newRow("Button9") << "Button9" << QRect(193, 155, 80, 35);
        QTest::newRow("Label8") << "Label8" << QRect(205, 110, 59, 20);
        QTest::newRow("myTextPrinter1") << "myTextPrinter1" << QRect(20, 16, 50, 35);
        QTest::newRow("Button7") << "Button7" << QRect(1110, 14, 234, 35);
        // clang-format on
    }
    // The control is looked for among the direct children of the content page, then of GroupBox1,
    // then of the toolbar page, and the first match is used.
    void placesControls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Window1* w = oeffnen();
        // Kalender1 has a Label8 of its own: look among the page's and the group box's children only.
        QWidget* control =
            w->contentPage(Window1::AppointmentsPage)->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (!control) control = w->GroupBox1->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (!control)
            control = w->toolbarPage(Window1::AppointmentsPage)
                          ->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    // The client area alone grows by 200 by 100. The list then grows to 1212 by 501 (1012 + 200,
    // 401 + 100) and the separator to 1212 wide. Kalender1 moves right to x 1244, and GroupBox1
    // moves right and down to (1244, 455).
    void anchorsFollowGrowingWindow() {
        Window1* w = oeffnen();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->clientArea()->resize(1364 + 200, 665 + 100);
        QTRY_COMPARE(w->ListBox2->size(), QSize(1212, 501));
        QCOMPARE(w->Separator2->width(), 1212);
        QCOMPARE(w->Kalender1->pos(), QPoint(1244, 20));
        QCOMPARE(w->GroupBox1->pos(), QPoint(1244, 455));
        // TextField4 is placed inside GroupBox1, so it keeps its place when the group box moves.
        QCOMPARE(w->TextField4->pos(), QPoint(141, 47));
        QCOMPARE(w->Rectangle1->pos(), QPoint(20, 634));
        QCOMPARE(w->Button5->pos(), QPoint(1100, 14));
        // TextField3, PopupMenu3 and Button5 keep their places; only the list, the separator and
        // the right and bottom controls follow the window.
        QCOMPARE(w->TextField3->geometry(), QRect(20, 57, 915, 27));
        QCOMPARE(w->PopupMenu3->pos(), QPoint(378, 16));
    }

    void legendAndMask() {
        Window1* w = oeffnen();
        // The three legend rectangles: white for today, as the row colours in coloursRowsByDate
        // show, and two fill colours for the others.
        QCOMPARE(w->Rectangle1->fillColor(), QColor(0x50, 0xE1, 0xFF));
        QCOMPARE(w->Rectangle2->fillColor(), QColor(Qt::white));
        QCOMPARE(w->Rectangle3->fillColor(), QColor(0xFF, 0xFF, 0x80));
        QCOMPARE(w->GroupBox1->title(), QStringLiteral(" Zeitpunkt - Erinnerung "));
        // The time field takes digits only and puts the colon in by itself, so typing "1a2+34"
        // gives "12:34".
        QTest::keyClicks(w->TextField4, "1a2+34");
        QCOMPARE(w->TextField4->text(), QStringLiteral("12:34"));
    }

    // ---- adding

    void addsOrRefuses_data() {
        // clang-format off
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("timeRow"); // -1: no row selected
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("file");   // "" = not written
        QTest::addColumn<QStringList>("shown"); // messages
        QTest::addColumn<int>("timeRowAfter");
        // row 42 is 14:30, row 41 14:15
        QTest::newRow("today at the current minute") << "10.12.2025" << 42 << "jetzt" << QByteArray("10.12.2025=14:30=jetzt\n") << QStringList{} << 0;
        QTest::newRow("today, a slot earlier") << "10.12.2025" << 41 << "zu spät" << QByteArray() << QStringList{"Der Termin liegt in der Vergangenheit"} << -1;
        QTest::newRow("yesterday") << "09.12.2025" << 79 << "gestern" << QByteArray() << QStringList{"Der Termin liegt in der Vergangenheit"} << -1;
        // Without a time row the line is saved with an empty time field, and the '=' in the text
        // is kept.
        QTest::newRow("future date, no time") << "11.12.2025" << -1 << "morgen a=b" << QByteArray("11.12.2025==morgen a=b\n") << QStringList{} << 0;
        // A text of blanks only still counts as a text and is saved with the slot of row 0, 04:00.
        QTest::newRow("blanks are a text") << "11.12.2025" << 0 << "  " << QByteArray("11.12.2025=04:00=  \n") << QStringList{} << 0;
        // clang-format on
    }
    // After both an added and a refused appointment the date goes back to today and the text field
    // is emptied. The time row drops to row 0 after adding and to no row after a refusal.
    void addsOrRefuses() {
        QFETCH(QString, date);
        QFETCH(int, timeRow);
        QFETCH(QString, text);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, shown);
        QFETCH(int, timeRowAfter);
        // The file exists only when something was written, and the list then holds the one new
        // row.
        Window1* w = oeffnen();
        w->Label4->setText(date);
        w->PopupMenu2->setSelectedRow(timeRow);
        w->TextField3->setText(text);
        w->Button5->click();
        QCOMPARE(fx->messages.texts, shown);
        QCOMPARE(termineDatei(), file);
        QCOMPARE(QFile::exists(fx->base.file("termine.txt")), !file.isEmpty());
        QCOMPARE(w->Label4->text(), QStringLiteral("10.12.2025"));
        QCOMPARE(w->PopupMenu2->selectedRow(), timeRowAfter);
        QVERIFY(w->TextField3->text().isEmpty());
        QCOMPARE(w->ListBox2->rowCount(), file.isEmpty() ? 0 : 1);
    }

    // With no text nothing is said or saved, and, unlike after a refusal, the date and time row
    // stay as the user set them.
    void emptyTextAddsNothingAndKeepsInputs() {
        Window1* w = oeffnen();
        w->Label4->setText("11.12.2025");
        w->PopupMenu2->setSelectedRow(5);
        w->Button5->click();
        QVERIFY(fx->messages.texts.isEmpty());
        QVERIFY(!QFile::exists(fx->base.file("termine.txt")));
        QCOMPARE(w->Label4->text(), QStringLiteral("11.12.2025"));
        QCOMPARE(w->PopupMenu2->selectedRow(), 5);
    }

    // Return and keypad Enter (the latter with the keypad modifier) are both expected to add.
    void returnAndKeypadEnterAdd_data() {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        // clang-format on
    }
    // No time row is chosen here, so the saved line carries 04:00, the row selected at start.
    void returnAndKeypadEnterAdd() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Window1* w = oeffnen();
        w->Label4->setText("11.12.2025");
        QTest::keyClicks(w->TextField3, "Zahnarzt");
        QTest::keyClick(w->TextField3, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(termineDatei(), QByteArray("11.12.2025=04:00=Zahnarzt\n"));
        QVERIFY(w->TextField3->text().isEmpty());
    }

    // A line break in termine.txt would split the appointment in two; each pasted one becomes a blank.
    void pastedLineBreaksBecomeBlanks_data() {
        // clang-format off
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("LF") << "Zeile eins\nZeile zwei" << QByteArray("11.12.2025=04:00=Zeile eins Zeile zwei\n");
        QTest::newRow("CR LF") << "Zeile eins\r\nZeile zwei" << QByteArray("11.12.2025=04:00=Zeile eins Zeile zwei\n");
        QTest::newRow("CR") << "Zeile eins\rZeile zwei" << QByteArray("11.12.2025=04:00=Zeile eins Zeile zwei\n");
        // "\n\r" is two breaks and so two blanks, while "\r\n" counts as one, as the CR LF row
        // shows.
        QTest::newRow("LF CR: two breaks") << "a\n\rb" << QByteArray("11.12.2025=04:00=a  b\n");
        QTest::newRow("break at the end") << "a\r\n" << QByteArray("11.12.2025=04:00=a \n");
        // clang-format on
    }
    // The field keeps the pasted breaks, and the conversion happens only when Return saves the
    // line. The saved text stays one appointment in memory as well.
    void pastedLineBreaksBecomeBlanks() {
        QFETCH(QString, pasted);
        QFETCH(QByteArray, file);
        Window1* w = oeffnen();
        w->Label4->setText("11.12.2025");
        QGuiApplication::clipboard()->setText(pasted);
        w->TextField3->paste();
        QCOMPARE(w->TextField3->text(), pasted); // the field takes the breaks as they come
        QTest::keyClick(w->TextField3, Qt::Key_Return);
        QCOMPARE(termineDatei(), file);
        QCOMPARE(Terminkalender::Termine.size(), 1);
    }

    // December 2025 begins on a Monday, November 2025 on a Saturday, January 2026 on a Thursday.
    void calendarClickSetsDate_data() {
        // clang-format off
        QTest::addColumn<QString>("pfeil"); // "" stays on today's month
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("datum");
        QTest::newRow("today's month") << "" << 23 << "24.12.2025";
        QTest::newRow("next month") << ">>" << 3 << "01.01.2026";
        QTest::newRow("previous month") << "<<" << 34 << "30.11.2025";
        // clang-format on
    }
    // Button3 moves to the next month and Button1 to the previous one; the clicked day must become
    // both the calendar's date and the date label.
    void calendarClickSetsDate() {
        QFETCH(QString, pfeil);
        QFETCH(int, knopf);
        QFETCH(QString, datum);
        Window1* w = oeffnen();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        Kalender* k = w->Kalender1;
        if (pfeil == ">>") QTest::mouseClick(k->Button3, Qt::LeftButton);
        if (pfeil == "<<") QTest::mouseClick(k->Button1, Qt::LeftButton);
        QTest::mouseClick(k->datumsknopf(knopf), Qt::LeftButton);
        QCOMPARE(k->tmj, datum);
        QCOMPARE(w->Label4->text(), datum);
    }

    // Sorted by date, not as text: "31.12.2025" follows "01.01.2026" as a string but must come
    // first in the file and in row 0. Row 79 is 23:45.
    void keepsFileSortedAcrossYearEnd() {
        Window1* w = oeffnen({"01.01.2026=04:00=Neujahr"});
        w->Label4->setText("31.12.2025");
        w->PopupMenu2->setSelectedRow(79);
        w->TextField3->setText("Silvester");
        w->Button5->click();
        QCOMPARE(termineDatei(), QByteArray("31.12.2025=23:45=Silvester\n01.01.2026=04:00=Neujahr\n"));
        QCOMPARE(w->ListBox2->cellText(0, 0), QStringLiteral("31.12.2025   23:45   Silvester"));
    }

    // The file path is pointed into a folder that does not exist, so saving fails. Then one
    // message is shown, the appointment list and its rows stay as they were, the typed text is
    // kept, and the real file keeps its old content.
    void failedWriteIsReportedAndChangesNothing() {
        Window1* w = oeffnen({"11.12.2025=10:00=alt"});
        Terminkalender::TerminDatei = fx->base.file("fehlt/termine.txt");
        w->Label4->setText("12.12.2025");
        w->TextField3->setText("neu");
        w->Button5->click();
        QCOMPARE(fx->messages.texts.size(), 1);
        QVERIFY(fx->messages.texts.first().startsWith("Die Termine konnten nicht gespeichert werden"));
        QCOMPARE(Terminkalender::Termine, QStringList{"11.12.2025=10:00=alt"});
        QCOMPARE(w->ListBox2->rowCount(), 1);
        QCOMPARE(w->TextField3->text(), QStringLiteral("neu")); // the typed text is not lost
        QCOMPARE(termineDatei(), QByteArray("11.12.2025=10:00=alt\n"));
    }

    // ---- the list: colours, check boxes, views

    void coloursRowsByDate() {
        // One line before, one on and one after today. Each row's background is sampled: the past,
        // today and the future each have their colour.
        Window1* w = oeffnen({"09.12.2025=10:00=a", "10.12.2025=10:00=b", "11.12.2025=10:00=c"});
        QCOMPARE(zeilenfarbe(w, 0), QColor(0x80, 0xFF, 0xFF));
        QCOMPARE(zeilenfarbe(w, 1), QColor(Qt::white));
        QCOMPARE(zeilenfarbe(w, 2), QColor(0xFF, 0xFF, 0x80));
        // Row 3 does not exist; the handler paints nothing for it, so no colour comes back.
        QCOMPARE(zeilenfarbe(w, 3), QColor()); // empty rows below keep the default
        // In the filtered view the row backgrounds are no longer painted.
        w->PopupMenu3->setSelectedRow(1);      // "Heute"
        QCOMPARE(w->ListBox2->rowCount(), 1);
        QCOMPARE(zeilenfarbe(w, 0), QColor());
    }

    // A press on the text of a row toggles that row's check box alone and selects no row. A press
    // below the last row, in the empty part of the list, toggles nothing.
    void pressTogglesCheckAndLeavesNoSelection() {
        Window1* w = oeffnen({"11.12.2025=10:00=a", "12.12.2025=10:00=b"});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        klickeZeile(w, 1);
        QVERIFY(w->ListBox2->cellCheck(1, 0));
        QVERIFY(!w->ListBox2->cellCheck(0, 0));
        QCOMPARE(w->ListBox2->selectedRow(), -1);
        klickeZeile(w, 1);
        QVERIFY(!w->ListBox2->cellCheck(1, 0));
        const QRect last = w->ListBox2->visualItemRect(w->ListBox2->item(1, 0));
        // 100 px below the centre of row 1, which lies below the last row.
        QTest::mouseClick(w->ListBox2->viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 100));
        QVERIFY(!w->ListBox2->cellCheck(0, 0));
        QVERIFY(!w->ListBox2->cellCheck(1, 0));
    }

    // Each press of a double-click toggles the box, so a double-click leaves it as it was.
    void doubleClickTogglesTwice() {
        Window1* w = oeffnen({"11.12.2025=10:00=a", "12.12.2025=10:00=b"});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QPoint p = w->ListBox2->visualItemRect(w->ListBox2->item(1, 0)).center();
        // A single press and release first, which must check row 1.
        QTest::mousePress(w->ListBox2->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(w->ListBox2->viewport(), Qt::LeftButton, {}, p);
        QVERIFY(w->ListBox2->cellCheck(1, 0));
        // QTest::mouseDClick sends the second press as a double-click event; it must toggle the
        // box once more, back to unchecked.
        QTest::mouseDClick(w->ListBox2->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(w->ListBox2->viewport(), Qt::LeftButton, {}, p);
        QVERIFY(!w->ListBox2->cellCheck(1, 0));
        QVERIFY(!w->ListBox2->cellCheck(0, 0));
        QCOMPARE(w->ListBox2->selectedRow(), -1);
    }

    // A press 10 px from the cell's left edge, where the box itself is drawn, must toggle it once,
    // not once for the box and once for the row.
    void pressOnTheBoxTogglesOnce() {
        Window1* w = oeffnen({"11.12.2025=10:00=a"});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect cell = w->ListBox2->visualItemRect(w->ListBox2->item(0, 0));
        QTest::mouseClick(w->ListBox2->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 10, cell.center().y()));
        QVERIFY(w->ListBox2->cellCheck(0, 0));
    }

    void deleteButtonExplainsItselfOnHover() {
        Window1* w = oeffnen();
        // Enter and leave events are sent straight to the delete button, so no real mouse is
        // needed for the tip.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(w->Button6, &enter);
        QVERIFY(App::instance()->isTipShown());
        QCOMPARE(App::instance()->tipText(),
                 QStringLiteral("Löschen nur möglich, wenn alle Termine angezeigt werden"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w->Button6, &leave);
        QVERIFY(!App::instance()->isTipShown());
    }

    // Each row gives the filter row chosen and the rows shown. The "Morgen" appointment has other
    // dates in its text, so matching must go by its date field alone, and it appears once though
    // its text names days of the same week.
    void filtersView_data() {
        // clang-format off
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Heute") << 1 << QStringList{"10.12.2025   10:00   heute"};
        // Only the 11th: the dates inside its text do not make it show up under "Heute".
        QTest::newRow("Morgen") << 2 << QStringList{"11.12.2025   10:00   morgen 09.12.2025 10.12.2025"};
        // The week is Monday 8 to Sunday 14 December, so the 16th is not shown and the 11th
        // appears once.
        QTest::newRow("Diese Woche, each once") << 3 << QStringList{"09.12.2025   10:00   gestern", "10.12.2025   10:00   heute", "11.12.2025   10:00   morgen 09.12.2025 10.12.2025"};
        QTest::newRow("Nächste Woche") << 4 << QStringList{"16.12.2025   10:00   bald"};
        // clang-format on
    }
    // Any filter other than "Alle" turns the first column into plain text and disables both delete
    // buttons; going back to "Alle" brings the check boxes back, all unchecked.
    void filtersView() {
        QFETCH(int, row);
        QFETCH(QStringList, shown);
        Window1* w = oeffnen({"09.12.2025=10:00=gestern", "10.12.2025=10:00=heute",
                              "11.12.2025=10:00=morgen 09.12.2025 10.12.2025", "16.12.2025=10:00=bald"});
        w->PopupMenu3->setSelectedRow(row);
        QCOMPARE(zeilen(w->ListBox2), shown);
        QVERIFY(!Terminkalender::AlleTermineAngezeigt);
        QVERIFY(!w->Button6->isEnabled());
        QVERIFY(!w->Button7->isEnabled());
        QCOMPARE(w->ListBox2->columnType(0), ListBox::ColumnType::Text);

        w->PopupMenu3->setSelectedRow(0); // "Alle"
        QCOMPARE(w->ListBox2->rowCount(), 4);
        QVERIFY(Terminkalender::AlleTermineAngezeigt);
        QVERIFY(w->Button6->isEnabled());
        QVERIFY(w->Button7->isEnabled());
        QCOMPARE(w->ListBox2->columnType(0), ListBox::ColumnType::CheckBox);
        for (int r = 0; r < 4; ++r)
            QVERIFY(!w->ListBox2->cellCheck(r, 0));
    }

    // Adding while "Morgen" is chosen shows all rows again, but the filter still reads "Morgen",
    // the delete button stays disabled and the column stays text.
    void addWhileFilteredShowsAllButKeepsFilterState() {
        Window1* w = oeffnen({"11.12.2025=10:00=a"});
        w->PopupMenu3->setSelectedRow(2); // "Morgen"
        w->Label4->setText("20.12.2025");
        w->TextField3->setText("b");
        w->Button5->click();
        QCOMPARE(w->ListBox2->rowCount(), 2);
        QVERIFY(Terminkalender::AlleTermineAngezeigt);
        QCOMPARE(w->PopupMenu3->selectedText(), QStringLiteral("Morgen"));
        QVERIFY(!w->Button6->isEnabled());
        QCOMPARE(w->ListBox2->columnType(0), ListBox::ColumnType::Text);
    }

    // ---- deleting

    void deletesCheckedRows() {
        // Rows 0 and 2 are checked and deleted; the file and the list keep only the middle line,
        // and the remaining row is unchecked.
        Window1* w = oeffnen({"11.12.2025=10:00=a", "12.12.2025=10:00=b", "13.12.2025=10:00=c"});
        w->ListBox2->setCellCheck(0, 0, true);
        w->ListBox2->setCellCheck(2, 0, true);
        w->Button6->click();
        QCOMPARE(termineDatei(), QByteArray("12.12.2025=10:00=b\n"));
        QCOMPARE(zeilen(w->ListBox2), QStringList{"12.12.2025   10:00   b"});
        QVERIFY(!w->ListBox2->cellCheck(0, 0));
    }

    // Row 0 is checked under "Alle" and then the filter changes. The handler is called directly
    // even though the button is disabled, and it must delete nothing. Back under "Alle" the checks
    // are gone, so a click deletes nothing as well.
    void deletesNothingUnlessAllRowsAreShown() {
        Window1* w = oeffnen({"10.12.2025=10:00=a", "11.12.2025=10:00=b"});
        const QByteArray vorher = termineDatei();
        w->ListBox2->setCellCheck(0, 0, true);
        w->PopupMenu3->setSelectedRow(2); // "Morgen": one row, which is line 1
        w->ListBox2->setCellCheck(0, 0, true);
        w->Button6_Pressed(); // even when reached past the disabled button
        QCOMPARE(Terminkalender::Termine.size(), 2);
        QCOMPARE(termineDatei(), vorher);
        w->PopupMenu3->setSelectedRow(0);
        w->Button6->click(); // nothing checked after "Alle"
        QCOMPARE(Terminkalender::Termine.size(), 2);
    }

    void deletesPastAppointments() {
        // Today's line is kept although its 04:00 has passed, while the previous day's 23:45 goes,
        // so "past" is decided by date.
        Window1* w = oeffnen({"31.12.2024=10:00=alt", "09.12.2025=23:45=gestern",
                              "10.12.2025=04:00=heute früh", "11.12.2025=10:00=morgen"});
        // The checked row is the future one, and it is kept: this button ignores the check boxes.
        w->ListBox2->setCellCheck(3, 0, true); // check boxes play no part
        w->Button7->click();
        QCOMPARE(termineDatei(),
                 QStringLiteral("10.12.2025=04:00=heute früh\n11.12.2025=10:00=morgen\n").toUtf8());
        QCOMPARE(w->ListBox2->rowCount(), 2);
    }

    // Lone CR line ends (an old editor's): every appointment is its own row, and deleting the past one
    // keeps the others, written back with LF.
    void loneCrFileListsEveryAppointmentAndDeleteKeepsTheOthers() {
        // Only '\r' separates the lines here; each must become its own row.
        fx->base.write("termine.txt", "01.03.2020=10:00=Alt\r15.01.2030=10:00=Eins\r16.01.2030=10:00=Zwei\r");
        Window1* w = oeffnen();
        QCOMPARE(zeilen(w->ListBox2), (QStringList{"01.03.2020   10:00   Alt", "15.01.2030   10:00   Eins",
                                                   "16.01.2030   10:00   Zwei"}));
        w->Button7->click();
        QCOMPARE(termineDatei(), QByteArray("15.01.2030=10:00=Eins\n16.01.2030=10:00=Zwei\n"));
        QCOMPARE(w->ListBox2->rowCount(), 2);
    }

    // The file is deleted after opening; with no past and no checked appointment neither button
    // may write it again.
    void deletingNoPastAppointmentWritesNothing() {
        Window1* w = oeffnen({"10.12.2025=04:00=heute", "11.12.2025=10:00=morgen"});
        QFile::remove(fx->base.file("termine.txt"));
        w->Button7->click();
        w->Button6->click();
        QVERIFY(!QFile::exists(fx->base.file("termine.txt")));
        QCOMPARE(w->ListBox2->rowCount(), 2);
    }

    // ---- reminders

    void timeReminderFires_data() {
        // clang-format off
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("fires");
        QTest::newRow("the current minute") << "1430" << true;
        QTest::newRow("already past") << "0900" << true;
        QTest::newRow("next minute") << "1431" << false;
        // clang-format on
    }
    // Return in the time field arms it as "Start" does and shows the wheel. One tick is run
    // directly: if it fires, one window opens and the wheel hides. Timer1 keeps running either
    // way.
    void timeReminderFires() {
        QFETCH(QString, target);
        QFETCH(bool, fires);
        Window1* w = oeffnen();
        QTest::keyClicks(w->TextField4, target);
        QTest::keyClick(w->TextField4, Qt::Key_Return); // "Start"
        QVERIFY(!w->ProgressWheel1->isHidden());
        w->Timer1_Action();
        QCOMPARE(offeneErinnerungen(), fires ? 1 : 0);
        QCOMPARE(w->ProgressWheel1->isHidden(), fires);
        QVERIFY(w->Timer1->isActive());
    }

    // "Start" arms only a time of day: hours 00 to 23, minutes 00 to 59, all four digits. Any other
    // text is told and arms nothing, so the wheel never turns for a reminder that can't come.
    void startRefusesWhatIsNoTimeOfDay_data() {
        // clang-format off
        QTest::addColumn<int>("at");        // where typing starts in the field
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("armed");
        QTest::newRow("00:00") << 0 << "0000" << true;
        QTest::newRow("23:59") << 0 << "2359" << true;
        QTest::newRow("14:31") << 0 << "1431" << true;
        QTest::newRow("99:99") << 0 << "9999" << false;
        QTest::newRow("24:00") << 0 << "2400" << false;
        QTest::newRow("12:60") << 0 << "1260" << false;
        // The cursor starts at position 1, so the first digit place stays empty.
        QTest::newRow("_1:03, the first digit left out") << 1 << "103" << false;
        QTest::newRow("14:3, the last digit missing") << 0 << "143" << false;
        QTest::newRow("empty") << 0 << "" << false;
        // clang-format on
    }
    // "Start" is pressed first and Return in the field second. A refused time shows the message
    // each time (two in total), and a direct tick then opens no window.
    void startRefusesWhatIsNoTimeOfDay() {
        QFETCH(int, at);
        QFETCH(QString, typed);
        QFETCH(bool, armed);
        Window1* w = oeffnen();
        w->TextField4->setFocus();
        w->TextField4->setCursorPosition(at);
        QTest::keyClicks(w->TextField4, typed);
        w->Button8->click();
        QCOMPARE(fx->messages.texts,
                 armed ? QStringList() : QStringList{"Bitte eine Uhrzeit zwischen 00:00 und 23:59 eingeben"});
        QCOMPARE(w->ProgressWheel1->isHidden(), !armed);
        QTest::keyClick(w->TextField4, Qt::Key_Return); // the same as "Start"
        QCOMPARE(fx->messages.texts.size(), armed ? 0 : 2);
        QCOMPARE(w->ProgressWheel1->isHidden(), !armed);
        if (!armed) {
            w->Timer1_Action();
            QCOMPARE(offeneErinnerungen(), 0);
        }
    }

    // An idle program sleeps: Timer1 runs, but nothing wakes it until a reminder can fire, and then
    // only the wall-clock alarm at the target's minute, planned by the program's clock.
    void idleReminderSleeps() {
        // 350 ms with nothing typed: Timer1 must not time out at all.
        Window1* w = oeffnen();
        QSignalSpy ticks(w->Timer1, &QTimer::timeout);
        QTest::qWait(350);
        QCOMPARE(ticks.count(), 0);
        // "143" is still an incomplete time, so no alarm is planned yet.
        QTest::keyClicks(w->TextField4, "143");
        QVERIFY(w->Timer1->remainingTime() > 3600 * 1000);
        QVERIFY(!w->Timer1Wecker->isActive());
        // The fourth digit makes 14:31. At 14:30:45 that is 15 s away, so the alarm must be due
        // within 14 to 15 s, and Timer1 itself stays asleep.
        QTest::keyClicks(w->TextField4, "1"); // 14:31, 15 s after now: the alarm comes at its minute
        QVERIFY(w->Timer1->isActive());
        QVERIFY(w->Timer1->remainingTime() > 3600 * 1000);
        QVERIFY(w->Timer1Wecker->remainingTime() > 14000);
        QVERIFY(w->Timer1Wecker->remainingTime() <= 15000);
        QCOMPARE(ticks.count(), 0);
    }

    void typedTimeFiresInItsMinute_data() {
        // clang-format off
        QTest::addColumn<bool>("start");
        QTest::newRow("with Start") << true;
        QTest::newRow("without Start") << false;
        // clang-format on
    }
    void typedTimeFiresInItsMinute() {
        QFETCH(bool, start);
        // 14:30:59.700 leaves 300 ms up to 14:31, so the alarm is due within 300 ms.
        FixedClock clock(QDateTime(kJetzt.date(), QTime(14, 30, 59, 700)));
        Window1* w = oeffnen();
        QTest::keyClicks(w->TextField4, "1431");
        // Without "Start" the typed time alone is enough to arm the reminder.
        if (start) w->Button8->click();
        QVERIFY(w->Timer1Wecker->remainingTime() <= 300);
        // The fixed clock does not move on, so when the alarm comes it still reads 14:30 and no
        // window may open.
        QTest::qWait(450); // a look comes, finds 14:30 still, and sleeps again up to the minute
        QCOMPARE(offeneErinnerungen(), 0);
        // The clock is set into the target minute; the window must then open within one second.
        clock.set(QDateTime(kJetzt.date(), QTime(14, 31, 0, 5)));
        QTRY_VERIFY_WITH_TIMEOUT(ZeitpunktFenster::offen(), 1000);
        QCOMPARE(w->ProgressWheel1->isHidden(), true);
        QVERIFY(w->Timer1->isActive());
    }

    // The clock set while a time waits (by the user or NTP; a suspend ends alike): the kernel wakes the
    // alarm, and the reminder looks at once. A clock set past the target opens the window then; one set
    // back waits for the target anew, at its new distance.
    void clockSetWhileATimeWaits_data() {
        // clang-format off
        QTest::addColumn<QTime>("gestellt");
        QTest::addColumn<bool>("fires");
        QTest::addColumn<qint64>("nochMs");
        QTest::newRow("forward past the target") << QTime(10, 45) << true << qint64(-1);
        QTest::newRow("to the target's minute") << QTime(10, 30, 0, 5) << true << qint64(-1);
        QTest::newRow("back an hour") << QTime(9, 0, 10) << false << qint64(90 * 60 - 10) * 1000;
        // clang-format on
    }
    // The clock reads 10:00:10 and the target is 10:30, so the alarm is due in 30 min less 10 s,
    // 1790 s.
    void clockSetWhileATimeWaits() {
        QFETCH(QTime, gestellt);
        QFETCH(bool, fires);
        QFETCH(qint64, nochMs);
        FixedClock clock(QDateTime(kJetzt.date(), QTime(10, 0, 10)));
        Window1* w = oeffnen();
        QTest::keyClicks(w->TextField4, "1030");
        w->Button8->click();
        QVERIFY(w->Timer1Wecker->remainingTime() > (30 * 60 - 11) * 1000);
        QVERIFY(w->Timer1Wecker->remainingTime() <= (30 * 60 - 10) * 1000);
        clock.set(QDateTime(kJetzt.date(), gestellt));
        // Emitting clockSet stands for the alarm reporting that the clock was changed.
        emit w->Timer1Wecker->clockSet(); // as the alarm reports the kernel's cancel
        if (fires) {
            QTRY_VERIFY_WITH_TIMEOUT(ZeitpunktFenster::offen(), 1000);
            QVERIFY(w->ProgressWheel1->isHidden());
            return;
        }
        // Set back to 09:00:10 the target is 90 min less 10 s away, and the new alarm must be due
        // within that last second.
        QTest::qWait(250);
        QCOMPARE(offeneErinnerungen(), 0);
        QVERIFY(w->Timer1Wecker->remainingTime() > nochMs - 1000);
        QVERIFY(w->Timer1Wecker->remainingTime() <= nochMs);
    }

    // A time retyped after "Start": the reminder goes on while the time can still come, and stops with
    // its wheel once the field holds a time no clock shows. Nothing is said while the user types.
    void retypedTimeStopsTheReminderOnlyWhenItCanNeverFire_data() {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stops");
        QTest::newRow("99:99") << "9999" << true;
        QTest::newRow("24:00") << "2400" << true;
        QTest::newRow("12:60") << "1260" << true;
        QTest::newRow("16:00") << "1600" << false;
        QTest::newRow("16:0, still typing") << "160" << false;
        // clang-format on
    }
    // 15:00 is armed with Return; Ctrl+A selects the whole field so the typed digits replace it.
    // No message may appear while typing.
    void retypedTimeStopsTheReminderOnlyWhenItCanNeverFire() {
        QFETCH(QString, typed);
        QFETCH(bool, stops);
        Window1* w = oeffnen();
        w->TextField4->setFocus();
        QTest::keyClicks(w->TextField4, "1500");
        QTest::keyClick(w->TextField4, Qt::Key_Return); // "Start"
        QVERIFY(!w->ProgressWheel1->isHidden());
        QTest::keyClick(w->TextField4, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->TextField4, typed);
        QCOMPARE(fx->messages.texts, QStringList());
        QCOMPARE(w->ProgressWheel1->isHidden(), stops);
        QCOMPARE(w->Timer1->isActive(), !stops);
        // A stop also ends the wall-clock alarm.
        if (stops) QVERIFY(!w->Timer1Wecker->isActive());
        // Stopped, it stays off until "Start", as after "Stopp".
        QTest::keyClick(w->TextField4, Qt::Key_A, Qt::ControlModifier);
        // After a stop a new valid time arms nothing and the wheel stays hidden; without a stop
        // the reminder goes on.
        QTest::keyClicks(w->TextField4, "0900");
        QCOMPARE(w->Timer1->isActive(), !stops);
        QCOMPARE(w->ProgressWheel1->isHidden(), stops);
    }

    // The wheel also stands for a minutes reminder: it turns on while that one is armed.
    void impossibleTimeLeavesTheMinutesReminderItsWheel() {
        // Segment 1 arms the minutes reminder. An impossible time then stops Timer1, yet the wheel
        // keeps turning for the minutes one.
        Window1* w = oeffnen();
        w->SegmentedButton1->pressSegment(1);
        w->TextField4->setFocus();
        QTest::keyClicks(w->TextField4, "9999");
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(w->Timer2->isActive());
        QVERIFY(!w->ProgressWheel1->isHidden());
    }

    // Leaving the field with a time that can't fire says why, once, as "Start" does; a time, an empty
    // field, or "Stopp", which empties it, say nothing.
    void leavingTheFieldWithNoTimeTells_data() {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("to"); // the control clicked next, or Tab pressed
        QTest::addColumn<int>("messages");
        QTest::newRow("99:99, to the appointment text") << "9999" << "TextField3" << 1;
        QTest::newRow("14:3, to the appointment text") << "143" << "TextField3" << 1;
        QTest::newRow("14:3, to Start") << "143" << "Button8" << 1;
        QTest::newRow("14:3, Tab to Start") << "143" << "Tab" << 1;
        QTest::newRow("99:99, Tab to Start") << "9999" << "Tab" << 1;
        QTest::newRow("99:99, to Stopp") << "9999" << "Button9" << 0;
        QTest::newRow("14:31, to the appointment text") << "1431" << "TextField3" << 0;
        QTest::newRow("empty, to the appointment text") << "" << "TextField3" << 0;
        // clang-format on
    }
    // The window is opened with fx->open() because real focus changes are needed; the mouse click
    // gives the time field the focus.
    void leavingTheFieldWithNoTimeTells() {
        QFETCH(QString, typed);
        QFETCH(QString, to);
        QFETCH(int, messages);
        Window1* w = fx->open();
        w->switchPage(Window1::AppointmentsPage);
        QTest::mouseClick(w->TextField4, Qt::LeftButton);
        QVERIFY(w->TextField4->hasFocus());
        QTest::keyClicks(w->TextField4, typed);
        QCOMPARE(fx->messages.texts, QStringList());
        // Tab moves the focus to the next control; the other rows click the named control.
        if (to == u"Tab")
            QTest::keyClick(w->TextField4, Qt::Key_Tab);
        else
            QTest::mouseClick(w->findChild<QWidget*>(to), Qt::LeftButton);
        QVERIFY(!w->TextField4->hasFocus());
        // Waits before counting, so a message that does not come within the click itself is seen
        // as well. QStringList(messages, text) is that text repeated, zero or one times.
        QTest::qWait(100);
        QCOMPARE(
            fx->messages.texts,
            QStringList(messages, QStringLiteral("Bitte eine Uhrzeit zwischen 00:00 und 23:59 eingeben")));
    }

    void pastTimeTypedAfterStartFiresAtOnce() {
        Window1* w = oeffnen();
        // A press on "Start" with an empty field shows the message, but the field is still
        // watched: typing a past time afterwards fires.
        w->Button8->click(); // refused, the field being empty; it is watched all the same
        QCOMPARE(fx->messages.texts.size(), 1);
        QTest::keyClicks(w->TextField4, "0900");
        // The typed past time brings Timer1's next tick within 100 ms.
        QVERIFY(w->Timer1->remainingTime() <= 100);
        QTRY_VERIFY_WITH_TIMEOUT(ZeitpunktFenster::offen(), 1000);
        QVERIFY(w->ProgressWheel1->isHidden());
    }

    void stoppedReminderStaysOffWhileTyping() {
        Window1* w = oeffnen();
        // After "Stopp" a typed time, past or not, does not start Timer1, and no window opens
        // within 250 ms.
        w->Button9->click();
        QTest::keyClicks(w->TextField4, "0900");
        QVERIFY(!w->Timer1->isActive());
        QTest::qWait(250);
        QCOMPARE(offeneErinnerungen(), 0);
        w->Button8->click(); // "Start" arms it again, and the past time fires at once
        QTRY_VERIFY_WITH_TIMEOUT(ZeitpunktFenster::offen(), 1000);
    }

    // Two direct ticks, some real ticks and the minutes reminder firing must leave the one first
    // window open, not a second. Firing the minutes reminder still clears its segment.
    void ticksNeverStackWindows() {
        Window1* w = oeffnen();
        w->TextField4->setText("14:00");
        w->Timer1_Action();
        ZeitpunktFenster* erstes = ZeitpunktFenster::offen();
        QVERIFY(erstes);
        w->Timer1_Action();
        QTest::qWait(250); // real ticks of Timer1 too
        w->SegmentedButton1->setSelectedSegment(1);
        w->Timer2_Action();
        QCOMPARE(offeneErinnerungen(), 1);
        QCOMPARE(ZeitpunktFenster::offen(), erstes);
        QCOMPARE(w->SegmentedButton1->selectedSegment(), -1);
    }

    // Both reminders are running when the time reminder opens its window. Its "Schließen" button
    // must stop both timers, clear the field and leave no reminder window.
    void closeButtonEndsBothReminders() {
        Window1* w = oeffnen();
        w->TextField4->setText("14:00");
        w->Button8->click();
        w->Timer2->start();
        w->Timer1_Action();
        ZeitpunktFenster* fenster = ZeitpunktFenster::offen();
        QVERIFY(fenster);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Wichtige Mitteilung"));
        QCOMPARE(fenster->size(), QSize(600, 284));
        QCOMPARE(fenster->Button1->text(), QStringLiteral("Schließen"));
        fenster->Button1->click();
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(!w->Timer2->isActive());
        QVERIFY(w->TextField4->isEmptyInput());
        QCOMPARE(ZeitpunktFenster::offen(), nullptr);
        QCOMPARE(offeneErinnerungen(), 0);
    }

    // "Schließen" in the window of the minutes reminder ends a time still waiting, its alarm too.
    void closeButtonEndsAWaitingTime() {
        // A time at 18:00 is waiting on its alarm when the minutes reminder opens the window; its
        // button must end the time and the alarm as well.
        Window1* w = oeffnen();
        w->TextField4->setText("18:00");
        w->Button8->click();
        QVERIFY(w->Timer1Wecker->isActive());
        w->SegmentedButton1->setSelectedSegment(1);
        w->Timer2_Action();
        QVERIFY(ZeitpunktFenster::offen());
        ZeitpunktFenster::offen()->Button1->click();
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(!w->Timer1Wecker->isActive());
        QVERIFY(w->TextField4->isEmptyInput());
    }

    // Closing with the close box only hides the time reminder's window: Timer1 keeps running and a
    // later tick opens it again, within 2 s.
    void closeBoxBringsTimeReminderBackAtNextTick() {
        Window1* w = oeffnen();
        w->TextField4->setText("14:00");
        w->Timer1_Action();
        QVERIFY(ZeitpunktFenster::offen());
        ZeitpunktFenster::offen()->close();
        QCOMPARE(ZeitpunktFenster::offen(), nullptr);
        QVERIFY(w->Timer1->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(ZeitpunktFenster::offen(), 2000); // the running 100 ms timer
        QCOMPARE(offeneErinnerungen(), 1);
    }

    // Segment 2 arms ten minutes and a time is armed too; "Stopp" ends Timer1, its alarm and
    // Timer2, hides the wheel and empties the field.
    void stopEndsBoth() {
        Window1* w = oeffnen();
        w->SegmentedButton1->pressSegment(2);
        w->TextField4->setText("18:00");
        w->Button8->click();
        QVERIFY(w->Timer2->isActive());
        w->Button9->click();
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(!w->Timer1Wecker->isActive());
        QVERIFY(!w->Timer2->isActive());
        QVERIFY(w->ProgressWheel1->isHidden());
        QVERIFY(w->TextField4->isEmptyInput());
        // "Stopp" leaves the chosen segment and its minutes alone.
        QCOMPARE(w->SegmentedButton1->selectedSegment(), 2);
        QCOMPARE(Terminkalender::weckzeit, 10);
    }

    // Segment index to minutes as pinned here and in secondSegmentReplacesFirst: 0 is 3, 2 is 10,
    // 4 is 20 and 5 is 30.
    void minutesReminderArms_data() {
        // clang-format off
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("minutes");
        QTest::newRow("3") << 0 << 3;
        QTest::newRow("10") << 2 << 10;
        QTest::newRow("30") << 5 << 30;
        // clang-format on
    }
    // A press arms Timer2 as a single shot of minutes times 60000 ms, for example 10 minutes as
    // 600000, and shows the wheel without any message.
    void minutesReminderArms() {
        QFETCH(int, segment);
        QFETCH(int, minutes);
        Window1* w = oeffnen();
        w->SegmentedButton1->pressSegment(segment);
        QCOMPARE(Terminkalender::weckzeit, qint64(minutes));
        QVERIFY(w->Timer2->isActive());
        QVERIFY(w->Timer2->isSingleShot());
        QCOMPARE(w->Timer2->interval(), minutes * 60000);
        QVERIFY(!w->ProgressWheel1->isHidden());
        QVERIFY(fx->messages.texts.isEmpty());
    }

    // The second press replaces the first: segment 4's 20 minutes, not segment 0's 3, and segment
    // 4 stays selected.
    void secondSegmentReplacesFirst() {
        Window1* w = oeffnen();
        w->SegmentedButton1->pressSegment(0);
        w->SegmentedButton1->pressSegment(4);
        QCOMPARE(w->Timer2->interval(), 20 * 60000);
        QCOMPARE(w->SegmentedButton1->selectedSegment(), 4);
    }

    // One typed digit already counts as a time reminder in progress, so the segment is refused
    // with a message. No minutes are set and the wheel stays hidden, though the pressed segment
    // still shows as selected.
    void minutesReminderRefusedWhileTimeIsTyped() {
        Window1* w = oeffnen();
        QTest::keyClicks(w->TextField4, "1");
        w->SegmentedButton1->pressSegment(1);
        QCOMPARE(fx->messages.texts,
                 QStringList{"Eine Zeitpunkt-Erinnerung läuft noch. Diese muss vorher abgebrochen werden."});
        QVERIFY(!w->Timer2->isActive());
        QCOMPARE(Terminkalender::weckzeit, qint64(0));
        QVERIFY(w->ProgressWheel1->isHidden());
        QCOMPARE(w->SegmentedButton1->selectedSegment(), 1);
    }

    // Firing the minutes reminder directly hides the wheel, stops Timer2, clears the segment and
    // opens the window. After the close box nothing opens again within 250 ms, unlike the time
    // reminder in closeBoxBringsTimeReminderBackAtNextTick.
    void minutesReminderFires() {
        Window1* w = oeffnen();
        w->SegmentedButton1->pressSegment(3);
        w->Timer2_Action();
        QVERIFY(w->ProgressWheel1->isHidden());
        QVERIFY(!w->Timer2->isActive());
        QCOMPARE(w->SegmentedButton1->selectedSegment(), -1);
        QVERIFY(ZeitpunktFenster::offen());
        ZeitpunktFenster::offen()->close(); // the close box: a minutes reminder is over
        QTest::qWait(250);
        QCOMPARE(offeneErinnerungen(), 0);
    }
};

// As in the window tests, main() comes from QTEST_MAIN, and the moc include follows because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestAppointmentsPage)
#include "tst_appointmentspage.moc"
