/*
 * Paints a box with an optional border and rounded corners and repaints after each setter;
 * negative thickness and corner sizes are clamped to 0.
 */
#include "platform/Rectangle.h"

#include <QPainter>

namespace platform {

Rectangle::Rectangle(QWidget* parent) : QWidget(parent) {}

void Rectangle::setFillColor(const QColor& c) {
    m_fill = c;
    update();
}
void Rectangle::setBorderColor(const QColor& c) {
    m_border = c;
    update();
}
void Rectangle::setBorderThickness(int px) {
    m_thickness = qMax(0, px);
    update();
}
void Rectangle::setCornerSize(int px) {
    m_corner = qMax(0, px);
    update();
}

void Rectangle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // The border is the whole rect in the border colour; the inset inner area is painted over it
    // with the fill.
    if (m_thickness > 0) p.fillRect(r, m_border);
    const QRect inner = r.adjusted(m_thickness, m_thickness, -m_thickness, -m_thickness);
    // With rounded corners the rounded shape is drawn with the border as its pen, using half the
    // corner size as radius, so 10 gives 5 px.
    if (m_corner > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(m_thickness > 0 ? QPen(m_border, m_thickness) : Qt::NoPen);
        p.setBrush(m_fill);
        p.fillRect(r, palette().window()); // rounded corners show the parent's background
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), m_corner / 2.0, m_corner / 2.0);
        return;
    }
    p.fillRect(inner, m_fill);
}

void Rectangle::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    emit mouseEnter();
}

void Rectangle::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    emit mouseExit();
}

} // namespace platform
