#pragma once
// The application object's services (the QApplication itself stays Qt's):
//   App::instance()           created on first use, lives until the process ends
//   App::version()            "1.0.0" (the window title carries its own "1.3.1")
//   menuBar()                 the MainMenuBar instance; Window1 takes it as its menu bar
//   showTip(text, x, y, autoHide=false)   the hover tip at screen x, y; stays until hideTip()
//                                          (autoHide: hides itself after 10 s)
//   showTipAtMouse(text)      the hover tip: mouse position with y + 20, never hiding by itself
//   hideTip(), tipText(), isTipShown()
//                             all through the one tip window of platform/HoverTip.h
//   doEvents(waitMs = -1)     processes pending events once; -1 waits up to 10 ms for one to arrive
//   quit(code)                ends the event loop with the exit code (signal quitting(code) first)
//   endInOrder()              from now on SIGTERM, SIGHUP and SIGINT (these two unless ignored at
//                             start) end the run as "Beenden" does, without asking; an ending desktop
//                             session saves the shown note (sessionEnds())
//   endRequested()            such a signal has come
//   App::run()                the program's run once the QApplication exists; main's exit code

#include <QObject>
#include <QPointer>

class MainMenuBar;
namespace platform {
class TerminationSignals;
}

class App : public QObject {
    Q_OBJECT
public:
    static App* instance();
    [[nodiscard]] static QString version() { return QStringLiteral("1.0.0"); }

    MainMenuBar* menuBar();

    void showTip(const QString& text, int x, int y, bool autoHide = false);
    void showTipAtMouse(const QString& text);
    void hideTip();
    [[nodiscard]] QString tipText() const;
    [[nodiscard]] bool isTipShown() const;

    void doEvents(int waitMs = -1);
    void quit(int code);

    void endInOrder();
    [[nodiscard]] bool endRequested() const;
    void sessionEnds();

    static int run();

signals:
    void quitting(int code);

private:
    App();
    QPointer<MainMenuBar> m_menuBar;
    platform::TerminationSignals* m_signals = nullptr;
};
