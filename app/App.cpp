#include "app/App.h"
#include "app/MainMenuBar.h"

#include "platform/HoverTip.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

App* App::instance() {
    static App* app = new App; // lives as long as the process, like the application it serves
    return app;
}

App::App() {
    m_menuBar = new MainMenuBar;
}

MainMenuBar* App::menuBar() {
    // The window owns the bar it shows; a window built after that one was deleted gets a new bar.
    if (!m_menuBar) m_menuBar = new MainMenuBar;
    return m_menuBar;
}

void App::showTip(const QString& text, int x, int y, bool autoHide) {
    platform::hoverTip::show(text, x, y, autoHide);
}

void App::showTipAtMouse(const QString& text) {
    platform::hoverTip::showAtMouse(text);
}

void App::hideTip() {
    platform::hoverTip::hide();
}

QString App::tipText() const {
    return platform::hoverTip::text();
}

bool App::isTipShown() const {
    return platform::hoverTip::isShown();
}

void App::doEvents(int waitMs) {
    if (waitMs >= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, waitMs);
        return;
    }
    // Wait for something to happen, but never longer than 10 ms, so a caller polling a running
    // command neither spins nor hangs.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(10);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void App::quit(int code) {
    emit quitting(code);
    QCoreApplication::exit(code);
}
