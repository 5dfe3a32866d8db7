/*
 * Tests the process runner behind seams::shell() against real programs, and the test fakes that
 * stand in for the shell, messages, the clock and the base folder. The runner cases check that
 * arguments pass literally, that error output is merged or kept apart, that a timeout works, and
 * how started jobs hand over output when result() is called. The fake case checks that each fake
 * answers while it lives and that real behaviour returns once it goes out of scope.
 */
#include "platform/Seams.h"
#include "tests/support/Fakes.h"

#include <QFile>
#include <QtTest>

using namespace testsupport;

class TestSeams : public QObject {
    Q_OBJECT
private slots:
    void realRunnerPassesArgumentsLiterally() {
        // A path full of shell syntax must reach the program as one untouched argument.
        const QString hostile = QStringLiteral("a b$(x)`y`\\z;*");
        const seams::Result r =
            seams::shell().run({QStringLiteral("printf"), {QStringLiteral("%s"), hostile}});
        QCOMPARE(r.output, hostile);
    }
    void realRunnerMergesOrSeparatesErrorOutput() {
        seams::Command c{QStringLiteral("sh"),
                         {QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2")}};
        // By default error output is merged into output, so both lines appear in the order the
        // shell wrote them.
        QCOMPARE(seams::shell().run(c).output, QStringLiteral("out\nerr\n"));
        c.mergeErrorOutput = false;
        QCOMPARE(seams::shell().run(c).output, QStringLiteral("out\n"));
    }
    void realRunnerKillsOnTimeout() {
        seams::Command c{QStringLiteral("sleep"), {QStringLiteral("5")}};
        // The 200 ms timeout must end a five-second sleep; the 2000 ms bound on elapsed time shows
        // the process was killed rather than awaited.
        c.timeoutMs = 200;
        QElapsedTimer t;
        t.start();
        QVERIFY(seams::shell().run(c).timedOut);
        QVERIFY(t.elapsed() < 2000);
    }
    void realJobReportsRunning() {
        auto job = seams::shell().start({QStringLiteral("sleep"), {QStringLiteral("0.2")}});
        QVERIFY(job->isRunning());
        // Polls with an event loop for up to 3 seconds until the 0.2-second sleep has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!job->isRunning(), 3000);
    }
    // A job started ahead hands over everything the command printed, however much and however long
    // ago, and only standard output when asked so.
    void realJobHandsOverItsOutput_data() {
        // clang-format off
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("askWhenEnded");
        QTest::addColumn<QString>("expected");
        const QString big = QString(200000, u'x') + u'\n';
        QTest::newRow("asked while running") << "sleep 0.1; echo out; echo err >&2" << false << "out\n";
        QTest::newRow("asked after the end") << "echo out; echo err >&2" << true << "out\n";
        // 200000 x characters plus a newline, more than a pipe's buffer holds, must still arrive
        // whole.
        QTest::newRow("more than a pipe holds") << "printf '%200000s\\n' '' | tr ' ' x" << false << big;
        // clang-format on
    }
    void realJobHandsOverItsOutput() {
        QFETCH(QString, script);
        QFETCH(bool, askWhenEnded);
        QFETCH(QString, expected);
        seams::Command c{QStringLiteral("sh"), {QStringLiteral("-c"), script}};
        c.mergeErrorOutput = false;
        auto job = seams::shell().start(c);
        if (askWhenEnded) QTRY_VERIFY_WITH_TIMEOUT(!job->isRunning(), 3000);
        const seams::Result r = job->result();
        QVERIFY(r.started);
        // Sizes are compared first, so a mismatch in the 200001-character row reports lengths
        // before the full strings are compared.
        QCOMPARE(r.output.size(), expected.size());
        QCOMPARE(r.output, expected);
        QVERIFY(!job->isRunning());
    }
    // Nobody reads a started command's output until its result is asked for; a listing larger than
    // the usual pipe still runs to its end meanwhile (the marker is written after the output).
    void realJobRunsToItsEndUnread() {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("fertig"));
        // The marker path is passed as $0 to sh -c, so the script creates it only after printing
        // 300000 blanks and a newline.
        const QString script = QStringLiteral("printf '%300000s\\n' ''; : > \"$0\"");
        auto job = seams::shell().start({QStringLiteral("sh"), {QStringLiteral("-c"), script, marker}});
        // No event loop meanwhile: it would read the output.
        QDeadlineTimer frist(5000);
        while (!QFileInfo::exists(marker) && !frist.hasExpired())
            QThread::msleep(10);
        QVERIFY(QFileInfo::exists(marker));
        QCOMPARE(job->result().output.size(), 300001);
    }
    void realJobTellsItNeverStarted() {
        auto job = seams::shell().start({QStringLiteral("/nonexistent/ordavix-no-such-program"), {}});
        const seams::Result r = job->result();
        // A program that cannot be executed gives started false and no output.
        QVERIFY(!r.started);
        QVERIFY(r.output.isEmpty());
    }
    void stubsComeFirstOnPath() {
        // The last three path segments show that the shutdown found on PATH is the test stub.
        QCOMPARE(QStandardPaths::findExecutable(QStringLiteral("shutdown")).section(u'/', -3),
                 QStringLiteral("support/stubs/shutdown"));
    }
    void fakesReplaceAndRestore() {
        {
            FakeShell shell;
            shell.outputs[QStringLiteral("dpkg")] = QStringLiteral("canned");
            QCOMPARE(seams::shell().run({QStringLiteral("dpkg"), {QStringLiteral("--list")}}).output,
                     QStringLiteral("canned"));
            // calls records each command as its program followed by its arguments.
            QCOMPARE(shell.calls.value(0), (QStringList{QStringLiteral("dpkg"), QStringLiteral("--list")}));
            MessageRecorder messages;
            seams::message(QStringLiteral("Hallo"));
            QCOMPARE(messages.texts, QStringList{QStringLiteral("Hallo")});
            FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 5)));
            QCOMPARE(seams::now().date(), QDate(2026, 3, 1));
            TempBase base;
            QCOMPARE(seams::baseFolder(), base.path());
        }
        // The fakes are destroyed at the end of the block: the clock reports the real date again,
        // and the base folder is no longer empty.
        QVERIFY(seams::now().date().year() >= 2024);
        QVERIFY(seams::baseFolder() != QString());
    }
};

QTEST_GUILESS_MAIN(TestSeams)
#include "tst_seams.moc"
