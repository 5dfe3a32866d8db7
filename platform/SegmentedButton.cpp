#include "platform/SegmentedButton.h"

#include <QToolButton>

namespace platform {

SegmentedButton::SegmentedButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void SegmentedButton::addSegment(const QString& caption, int width) {
    auto* b = new QToolButton(this);
    b->setText(caption);
    b->setCheckable(true);
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const int index = segmentCount();
    // Our own handling instead of an exclusive QButtonGroup, which could never return to "none".
    connect(b, &QToolButton::clicked, this, [this, index] { pressSegment(index); });
    m_segments.append(b);
    m_widths.append(width);
    // Placed before it is shown: a child shown without a size of its own is first sized to its hint.
    relayout();
    b->show();
}

void SegmentedButton::fitToWidth() {
    m_fit = true;
    relayout();
}

QString SegmentedButton::segmentCaption(int i) const {
    const QToolButton* b = m_segments.value(i);
    return b ? b->text() : QString();
}

int SegmentedButton::selectedSegment() const {
    for (int i = 0; i < segmentCount(); ++i)
        if (m_segments.at(i)->isChecked()) return i;
    return -1;
}

void SegmentedButton::setSelectedSegment(int i) {
    for (int k = 0; k < segmentCount(); ++k)
        m_segments.at(k)->setChecked(k == i);
}

void SegmentedButton::pressSegment(int i) {
    if (i < 0 || i >= segmentCount()) return;
    setSelectedSegment(i);
    emit pressed(i);
}

void SegmentedButton::relayout() {
    const int n = segmentCount();
    if (n == 0) return;
    int x = 0;
    for (int i = 0; i < n; ++i) {
        int w = m_widths.at(i);
        if (m_fit) // spread the width evenly, the last segment takes what is left
            w = i == n - 1 ? width() - x : width() / n;
        m_segments.at(i)->setGeometry(x, 0, w, height());
        x += w;
    }
}

void SegmentedButton::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

void SegmentedButton::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    emit mouseEnter();
}

void SegmentedButton::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    emit mouseExit();
}

} // namespace platform
