// The reminder's time field on a real X server: a click into it, where X puts it, and digits typed
// through the window. Its mask ("99:99") shows ":" while empty, so a click lands beside the literal.

#include "app/Window1.h"
#include "platform/TextField.h"
#include "tests/support/Fixtures.h"
#include "tests/support/WindowFixture.h"

#include <QWindow>
#include <QtTest>
#include <memory>

using namespace testsupport;

class TestZeitfeldX11 : public QObject {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private:
    std::unique_ptr<WindowFixture> fx;

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    // A click into the empty field starts typing at its first place, wherever it lands; in a field
    // that holds digits the click places the cursor as in any field.
    void clickThenDigitsFillTheMask_data() {
        // clang-format off
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("x"); // from the field's left edge; negative: from its right edge
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty, far right") << "" << -6 << "1030" << "10:30";
        QTest::newRow("empty, beside the colon") << "" << 40 << "1030" << "10:30";
        QTest::newRow("empty, 6 px from the left") << "" << 6 << "1030" << "10:30";
        QTest::newRow("12:34, at the end") << "12:34" << -6 << "5" << "12:34";
        QTest::newRow("12:34, at the start") << "12:34" << 3 << "0" << "02:34";
        // clang-format on
    }
    void clickThenDigitsFillTheMask() {
        QFETCH(QString, before);
        QFETCH(int, x);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        Window1* w = fx->open();
        w->AnwendungenTermine_Action();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        platform::TextField* feld = w->TextField4;
        if (!before.isEmpty()) feld->setText(before);
        QWindow* fenster = w->windowHandle();
        const QPoint stelle(x < 0 ? feld->width() + x : x, feld->height() / 2);
        QTest::mouseClick(fenster, Qt::LeftButton, {}, fenster->mapFromGlobal(feld->mapToGlobal(stelle)));
        QTRY_VERIFY(feld->hasFocus());
        for (QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, fenster, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c),
                                Qt::NoModifier);
        QCOMPARE(feld->text(), after);
    }
};

QTEST_MAIN(TestZeitfeldX11)
#include "tst_zeitfeld_x11.moc"
