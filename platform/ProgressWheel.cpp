/*
 * Draws eight spokes whose brightness rotates one step every 100 ms while the widget is shown; the
 * timer starts on show and stops on hide.
 */
#include "platform/ProgressWheel.h"

#include <QPainter>
#include <QTimerEvent>
#include <QtMath>

namespace platform {

ProgressWheel::ProgressWheel(QWidget* parent) : QWidget(parent) {}

void ProgressWheel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    const QPointF c(width() / 2.0, height() / 2.0);
    const qreal outer = side / 2.0 - 0.5, inner = outer * 0.45;
    const int spokes = 8;
    QColor col = palette().color(QPalette::WindowText);
    for (int i = 0; i < spokes; ++i) {
        const qreal a = 2 * M_PI * i / spokes;
        // The spoke at index m_step % 8 gets alpha 0.2 and each following spoke 0.8/7 more; with
        // m_step 3, spoke 3 is the faintest and spoke 2 is opaque.
        col.setAlphaF(0.2 + 0.8 * ((i + spokes - m_step % spokes) % spokes) / (spokes - 1.0));
        p.setPen(QPen(col, qMax<qreal>(1.5, side / 8), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(qCos(a), qSin(a)) * inner, c + QPointF(qCos(a), qSin(a)) * outer);
    }
}

void ProgressWheel::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The guard keeps a repeated show from starting a second timer.
    if (!m_timer) m_timer = startTimer(100);
}

void ProgressWheel::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (m_timer) killTimer(m_timer);
    m_timer = 0;
}

void ProgressWheel::timerEvent(QTimerEvent* e) {
    if (e->timerId() != m_timer) return QWidget::timerEvent(e);
    ++m_step;
    update();
}

} // namespace platform
