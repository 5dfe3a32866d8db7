// Reads this machine's real package list: dpkg is only asked, never changed.
#include "packages/Paketmanager.h"

#include <QProcess>
#include <QtTest>

class TestPackagesDpkg : public QObject {
    Q_OBJECT
private slots:
    void listsEveryInstalledPackageWithWholeNames() {
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-query")).isEmpty())
            QSKIP("no dpkg on this machine");
        QProcess query;
        query.start(QStringLiteral("dpkg-query"),
                    {QStringLiteral("-W"), QStringLiteral("-f"), QStringLiteral("${binary:Package}\\n")});
        QVERIFY(query.waitForFinished());
        const QStringList expected =
            QString::fromUtf8(query.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!expected.isEmpty());

        // A narrow terminal must not cut names in the listing.
        qputenv("COLUMNS", "40");
        Paketmanager::Pakete_einlesen();
        qunsetenv("COLUMNS");

        QCOMPARE(Paketmanager::pname.size(), expected.size());
        QCOMPARE(Paketmanager::pname.constFirst(), expected.constFirst());
        QCOMPARE(Paketmanager::pname, expected);
    }
};

QTEST_GUILESS_MAIN(TestPackagesDpkg)
#include "tst_packages_dpkg.moc"
