#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Window1.h"
#include "packages/Paketmanager.h"
#include "platform/HoverTip.h"
#include "platform/QuitWhenShown.h"
#include "platform/Seams.h"
#include "platform/TerminationSignals.h"
#include "util/Programmstart.h"
#include "util/privat.h"

#include <QApplication>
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

void App::endInOrder() {
    if (m_signals) return;
    m_signals = new platform::TerminationSignals(this);
    connect(m_signals, &platform::TerminationSignals::received, this, [this] {
        Window1::saveWithoutAsking();
        quit(0);
    });
    // The session may end the program without a signal it could handle (the display just goes).
    connect(qApp, &QGuiApplication::commitDataRequest, this, &App::sessionEnds);
}

void App::sessionEnds() {
    Window1::saveWithoutAsking();
}

bool App::endRequested() const {
    return m_signals && m_signals->arrived();
}

int App::run() {
    QApplication::setApplicationName(QStringLiteral("Ordavix"));
    QApplication::setApplicationVersion(App::version());
    // Qt gives "" for a folder it can't name (not UTF-8, or the system doesn't say where the program
    // lies), and "" would put every data file into "/". Only a program in "/" itself has "" by right.
    if (privat::Pfad().isEmpty()) {
        const QByteArray ordner = Programmstart::Programmordner();
        if (ordner != "/") {
            seams::message(Programmstart::MeldungOrdnerOhneNamen(ordner));
            return 1;
        }
    }
    // dpkg takes longer than building the window: it starts first (listing packages changes nothing,
    // so also not for a program that the lock turns away), and the window's package list takes its output.
    Paketmanager::Auflistung_starten();
    // A second program on the same data would overwrite the first one's changes: it ends here,
    // before anything is read or written.
    const auto sperre = Programmstart::Basisordner_sperren(privat::Pfad());
    if (!sperre) return 1;
    App* app = instance(); // the application object with its menu bar
    app->endInOrder();
    // Creates, builds, opens and shows the main window; it stays alive because it is open.
    Window1::instance();
    // Only the start-up benchmark passes this: it times start to first paint, whole-process.
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-when-shown")))
        platform::quitWhenShown(Window1::instance());
    // A signal that came while a message of the start was on screen has ended no loop yet.
    const int code = app->endRequested() ? 0 : QCoreApplication::exec();
    Window1::endOfRun();
    return code;
}
