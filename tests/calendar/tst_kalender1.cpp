// Kalender1 in the real main window: the window raises the calendar's opening, so it shows today.
#include "app/Window1.h"
#include "appointments/Terminkalender.h"
#include "calendar/Kalender.h"
#include "calendar/Monatsblatt.h"
#include "contacts/Kontakte.h"
#include "notes/Karteikasten.h"
#include "packages/Paketmanager.h"
#include "tests/support/Fakes.h"

#include <QtTest>
#include <memory>

using namespace testsupport;

class TestKalender1 : public QObject {
    Q_OBJECT
public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private:
    std::unique_ptr<TempBase> base;
    std::unique_ptr<FakeShell> shell;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<FixedClock> clock;

private slots:
    void init() {
        base = std::make_unique<TempBase>();
        shell = std::make_unique<FakeShell>();
        messages = std::make_unique<MessageRecorder>();
        clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    }
    void cleanup() {
        Window1::destroyInstance();
        Terminkalender::reset();
        Kontakte::reset();
        Karteikasten::reset();
        Paketmanager::reset();
        clock.reset();
        messages.reset();
        shell.reset();
        base.reset();
    }

    void windowOpensTheCalendarOnToday() {
        Window1* w = Window1::instance();
        Kalender* k = w->Kalender1;
        QVERIFY(k);
        QCOMPARE(k->Jahreswahl->rowCount(), 85);
        QCOMPARE(k->Jahreswahl->selectedText(), QStringLiteral("2026"));
        QCOMPARE(k->Monatswahl->selectedText(), QStringLiteral("März"));
        QCOMPARE(k->datumsknopf(10)->caption(), QStringLiteral("5"));
        QCOMPARE(k->datumsknopf(10)->textColor(), Monatsblatt::Blau);
        QCOMPARE(k->Label8->text(), QStringLiteral("KW 10"));
        QCOMPARE(k->tmj, QString());
        QVERIFY(messages->texts.isEmpty());
    }
};

QTEST_MAIN(TestKalender1)
#include "tst_kalender1.moc"
