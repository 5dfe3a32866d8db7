// A second X client for the tests: owns the clipboard and the selection with the text of its argument,
// says "owned" on its standard output, answers other clients while it runs and quits when its standard
// input closes. Once it has quit, no client owns them: the clipboard a user has after the program that
// copied has quit.

#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString text = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("fremd");
    QClipboard* c = QGuiApplication::clipboard();
    c->setText(text, QClipboard::Clipboard);
    c->setText(text, QClipboard::Selection);
    if (!c->ownsClipboard() || !c->ownsSelection()) return 1;
    std::fputs("owned\n", stdout);
    std::fflush(stdout);
    QSocketNotifier eingabe(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&eingabe, &QSocketNotifier::activated, &app, [&] {
        char b[64];
        if (read(STDIN_FILENO, b, sizeof b) <= 0) app.quit();
    });
    return app.exec();
}
