#include "tests/support/X11Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTest>

namespace testsupport {

namespace {

// Asking for the formats is safe in every state of the clipboard; asking for the data isn't.
bool leer(QClipboard::Mode mode) {
    const QMimeData* m = QGuiApplication::clipboard()->mimeData(mode);
    return !m || m->formats().isEmpty();
}

} // namespace

bool clipboardLeftByItsOwner() {
    if (qEnvironmentVariable("ORDAVIX_PRIVATE_X_SERVER") != u"1") {
        qWarning("the clipboard is emptied only on the tests' own X server: run this test through ctest");
        return false;
    }
    const QString text = QStringLiteral("vom anderen Programm");
    QProcess owner;
    owner.start(QStringLiteral(ORDAVIX_CLIPBOARD_OWNER), {text});
    if (!owner.waitForReadyRead(10000) || !owner.readLine().startsWith("owned")) {
        qWarning("the clipboard's owner did not start: %s", qPrintable(owner.errorString()));
        return false;
    }
    // The other client's text reaches this one: the clipboard really was the other's.
    QClipboard* c = QGuiApplication::clipboard();
    const bool geteilt = QTest::qWaitFor(
        [&] { return c->text(QClipboard::Clipboard) == text && c->text(QClipboard::Selection) == text; });
    owner.closeWriteChannel();
    if (!owner.waitForFinished(10000)) owner.kill();
    if (!geteilt) {
        qWarning("the other client's clipboard never reached the test");
        return false;
    }
    if (!QTest::qWaitFor([] { return leer(QClipboard::Clipboard) && leer(QClipboard::Selection); })) {
        qWarning("the clipboard kept its formats after its owner quit");
        return false;
    }
    return true;
}

} // namespace testsupport
