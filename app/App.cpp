#include "app/App.h"
#include "app/MainMenuBar.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QLabel>
#include <QScreen>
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
    if (!m_tip) {
        m_tip = new QLabel;
        m_tip->setObjectName(QStringLiteral("HoverTip"));
        m_tip->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_tip->setAttribute(Qt::WA_ShowWithoutActivating);
        m_tip->setAttribute(Qt::WA_QuitOnClose, false); // closing the main window still ends the program
        m_tip->setTextFormat(Qt::PlainText);
        m_tip->setForegroundRole(QPalette::ToolTipText);
        m_tip->setBackgroundRole(QPalette::ToolTipBase);
        m_tip->setAutoFillBackground(true);
        m_tip->setFrameShape(QFrame::Box);
        m_tip->setMargin(3);
        m_tipTimer = new QTimer(m_tip);
        m_tipTimer->setSingleShot(true);
        connect(m_tipTimer, &QTimer::timeout, m_tip, &QWidget::hide);
    }
    m_tip->setText(text);
    m_tip->adjustSize();
    // A tip at the screen's right or bottom edge is pulled back inside, so it is read whole.
    QPoint at(x, y);
    if (const QScreen* screen = QGuiApplication::screenAt(at)) {
        const QRect room = screen->availableGeometry();
        at.setX(qMax(room.left(), qMin(x, room.right() + 1 - m_tip->width())));
        at.setY(qMax(room.top(), qMin(y, room.bottom() + 1 - m_tip->height())));
    }
    m_tip->move(at);
    m_tip->show();
    m_tip->raise();
    if (autoHide)
        m_tipTimer->start(10000);
    else
        m_tipTimer->stop();
}

void App::showTipAtMouse(const QString& text) {
    const QPoint p = QCursor::pos();
    showTip(text, p.x(), p.y() + 20, false);
}

void App::hideTip() {
    if (m_tip) m_tip->hide();
}

QString App::tipText() const {
    return m_tip ? m_tip->text() : QString();
}

bool App::isTipShown() const {
    return m_tip && m_tip->isVisible();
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
