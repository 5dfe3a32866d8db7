// Reads this machine's real package list: dpkg is only asked, never changed.
#include "app/Window1.h"
#include "packages/Paketmanager.h"
#include "tests/support/Fakes.h"
#include "tests/support/Fixtures.h"

#include <QProcess>
#include <QtTest>

class TestPackagesDpkg : public QObject {
    Q_OBJECT
public:
    static void initMain() { testsupport::initMain(); }

private slots:
    // Asks dpkg-query for one binary package name per line and expects the window's row count, its
    // first row and Paketmanager::pname to match that output exactly, so every name keeps its
    // architecture suffix whole; the test is skipped where dpkg-query is absent.
    void windowListsEveryInstalledPackageWithWholeNames() {
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-query")).isEmpty())
            QSKIP("no dpkg on this machine");
        QProcess query;
        query.start(QStringLiteral("dpkg-query"),
                    {QStringLiteral("-W"), QStringLiteral("-f"), QStringLiteral("${binary:Package}\\n")});
        QVERIFY(query.waitForFinished());
        const QStringList expected =
            QString::fromUtf8(query.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!expected.isEmpty());

        testsupport::TempBase base;
        testsupport::MessageRecorder messages;
        // A narrow terminal must not cut names in the listing.
        qputenv("COLUMNS", "40");
        Window1* w = Window1::instance();
        qunsetenv("COLUMNS");

        QCOMPARE(w->ListBox3->rowCount(), expected.size());
        QCOMPARE(w->ListBox3->cellText(0, 0), expected.constFirst());
        QCOMPARE(Paketmanager::pname, expected);
        // Every stored description starts with two blanks, the prefix the list shows before each
        // description.
        for (const QString& d : std::as_const(Paketmanager::pdesc))
            QVERIFY(d.startsWith(QLatin1String("  ")));
        QVERIFY(messages.texts.isEmpty());
        // Destroys the instance so no window outlives the test.
        Window1::destroyInstance();
    }
};

QTEST_MAIN(TestPackagesDpkg)
#include "tst_packages_dpkg.moc"
