#include "platform/HoverTip.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace platform::hoverTip {

namespace {
// Made on first use and kept until the process ends, like the application it serves.
QLabel* s_tip = nullptr;
QTimer* s_hideTimer = nullptr; // a child of the tip window

QLabel* tipWindow() {
    if (s_tip) return s_tip;
    s_tip = new QLabel;
    s_tip->setObjectName(QStringLiteral("HoverTip"));
    s_tip->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    s_tip->setAttribute(Qt::WA_ShowWithoutActivating);
    s_tip->setAttribute(Qt::WA_QuitOnClose, false); // closing the main window still ends the program
    s_tip->setTextFormat(Qt::PlainText);
    s_tip->setForegroundRole(QPalette::ToolTipText);
    s_tip->setBackgroundRole(QPalette::ToolTipBase);
    s_tip->setAutoFillBackground(true);
    s_tip->setFrameShape(QFrame::Box);
    s_tip->setMargin(3);
    s_hideTimer = new QTimer(s_tip);
    s_hideTimer->setSingleShot(true);
    QObject::connect(s_hideTimer, &QTimer::timeout, s_tip, &QWidget::hide);
    return s_tip;
}
} // namespace

void show(const QString& text, int x, int y, bool autoHide) {
    QLabel* tip = tipWindow();
    tip->setText(text);
    tip->adjustSize();
    // A tip at the screen's right or bottom edge is pulled back inside, so it is read whole.
    QPoint at(x, y);
    if (const QScreen* screen = QGuiApplication::screenAt(at)) {
        const QRect room = screen->availableGeometry();
        at.setX(qMax(room.left(), qMin(x, room.right() + 1 - tip->width())));
        at.setY(qMax(room.top(), qMin(y, room.bottom() + 1 - tip->height())));
    }
    tip->move(at);
    tip->show();
    tip->raise();
    if (autoHide)
        s_hideTimer->start(10000);
    else
        s_hideTimer->stop();
}

void showAtMouse(const QString& text) {
    const QPoint p = QCursor::pos();
    show(text, p.x(), p.y() + 20);
}

void hide() {
    if (s_tip) s_tip->hide();
}

QString text() {
    return s_tip ? s_tip->text() : QString();
}

bool isShown() {
    return s_tip && s_tip->isVisible();
}

} // namespace platform::hoverTip
