/*
 * Draws a centred two-pixel groove, a dark palette line followed by a light one, horizontal unless
 * the widget is taller than wide, and reports the mouse entering and leaving.
 */
#include "platform/Separator.h"

#include <QPainter>

namespace platform {

Separator::Separator(QWidget* parent) : QWidget(parent) {}

void Separator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor dark = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    if (width() >= height()) {
        // Centres the pair of lines: a height of 10 gives y = 4, so the lines fill rows 4 and 5.
        const int y = (height() - 2) / 2;
        p.fillRect(0, y, width(), 1, dark);
        p.fillRect(0, y + 1, width(), 1, light);
    } else {
        const int x = (width() - 2) / 2;
        p.fillRect(x, 0, 1, height(), dark);
        p.fillRect(x + 1, 0, 1, height(), light);
    }
}

void Separator::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    emit mouseEnter();
}

void Separator::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    emit mouseExit();
}

} // namespace platform
