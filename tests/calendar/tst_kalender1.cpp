// Kalender1 in the real main window: the window raises the calendar's opening, so it shows today.
#include "app/Window1.h"
#include "calendar/Kalender.h"
#include "calendar/Monatsblatt.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"

#include <QtTest>
#include <memory>

using namespace testsupport;

class TestKalender1 : public QObject {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private:
    std::unique_ptr<WindowFixture> fx;

private slots:
    void init() {
        fx = std::make_unique<WindowFixture>();
        // Pins the clock to 5 March 2026 at 09:00, so every check below that depends on today sees
        // that date.
        fx->fixClock(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    }
    void cleanup() { fx.reset(); }

    void windowOpensTheCalendarOnToday() {
        Window1* w = Window1::instance();
        Kalender* k = w->Kalender1;
        QVERIFY(k);
        // The year chooser holds 85 entries, as many as the years 2015 through 2099 that
        // jahrImBereich keeps.
        QCOMPARE(k->Jahreswahl->rowCount(), 85);
        QCOMPARE(k->Jahreswahl->selectedText(), QStringLiteral("2026"));
        QCOMPARE(k->Monatswahl->selectedText(), QStringLiteral("März"));
        // March 2026 starts in column 6, so its 5th day falls on button 6 + 4 = 10.
        QCOMPARE(k->datumsknopf(10)->caption(), QStringLiteral("5"));
        // Blue marks the button of today's date.
        QCOMPARE(k->datumsknopf(10)->textColor(), Monatsblatt::Blau);
        QCOMPARE(k->Label8->text(), QStringLiteral("KW 10"));
        // tmj stays empty until a date button has been pressed.
        QCOMPARE(k->tmj, QString());
        QVERIFY(fx->messages.texts.isEmpty());
    }
};

QTEST_MAIN(TestKalender1)
#include "tst_kalender1.moc"
