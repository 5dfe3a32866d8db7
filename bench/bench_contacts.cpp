// The address book at 10,000 contacts: one search keystroke and one add (sort, write, relist).
#include "app/Window1.h"
#include "bench/BenchRegistry.h"
#include "contacts/Kontakte.h"
#include "contacts/myListBox.h"
#include "contacts/myMapView.h"
#include "tests/support/WindowFixture.h"

#include <QtTest>
#include <memory>

using namespace testsupport;

class BenchContacts : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> fx;

    static QByteArray kontakte(int n) {
        static const char* vornamen[] = {"Anna", "Bernd", "Carla",  "Dieter",
                                         "Eva",  "Frank", "Gudrun", "Hans"};
        QStringList zeilen;
        for (int i = 0; i < n; ++i)
            zeilen.append(
                QStringLiteral("%1,%2,Nachname%3,%4,Stadt%5,Strasse %6,030 %7,0170 %8,p%9@example.org")
                    .arg(i % 3 ? QString() : QStringLiteral("Firma %1").arg(i))
                    .arg(QLatin1String(vornamen[i % 8]))
                    .arg(i)
                    .arg(10000 + i % 89999)
                    .arg(i % 500)
                    .arg(i % 97)
                    .arg(i)
                    .arg(i)
                    .arg(i));
        // The file is written sorted by whole line. Lines with no company start with a comma, so
        // they come before the "Firma" lines.
        zeilen.sort();
        return (zeilen.join(u'\n') + u'\n').toUtf8();
    }

private slots:
    void init() {
        fx = std::make_unique<WindowFixture>();
        // The map view's loader gets a lambda that ignores every URL. Cleanup sets it back to
        // nullptr.
        myMapView::setLoaderForTests([](const QUrl&) {});
        fx->base.write("Kontaktdaten.dat", kontakte(10000));
    }
    void cleanup() {
        fx.reset();
        myMapView::setLoaderForTests(nullptr);
    }

    void searchKeystroke_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Each row gives two search texts that the benchmark alternates between, so every round
        // changes the field's text.
        QTest::newRow("few hits") << "Nachname123"
                                  << "Nachname1234";
        QTest::newRow("most hits") << "e"
                                   << "a";
    }
    void searchKeystroke() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        Window1* w = Window1::instance();
        QCOMPARE(w->myListBox1->rowCount(), 10000);
        // Toggling picks a before b and b before a, so no round sets the same text as the round
        // before it.
        bool umschalten = false;
        QBENCHMARK {
            w->TextField5->setText((umschalten = !umschalten) ? a : b);
        }
        QVERIFY(Kontakte::Kontaktsuche);
    }

    void addOne() {
        Window1* w = Window1::instance();
        // i counts the rounds, so each new contact has a distinct name. The final row count must
        // equal 10,000 plus one per round.
        int i = 0;
        QBENCHMARK {
            w->TextField6->setText(QStringLiteral("Neu %1").arg(++i));
            w->TextField8->setText(QStringLiteral("Berg"));
            w->Button12_Pressed();
        }
        QVERIFY(fx->messages.texts.isEmpty());
        QCOMPARE(w->myListBox1->rowCount(), 10000 + i);
    }
};

ORDAVIX_REGISTER_BENCH(BenchContacts)
#include "bench_contacts.moc"
