/*
 * Creates the pages once, shows only the current one, and resizes every page along with the panel.
 */
#include "platform/PagePanel.h"

namespace platform {

PagePanel::PagePanel(QWidget* parent, int pageCount) : QWidget(parent) {
    for (int i = 0; i < pageCount; ++i) {
        auto* p = new QWidget(this);
        p->setObjectName(QStringLiteral("page%1").arg(i));
        p->setGeometry(rect());
        p->setVisible(i == 0);
        m_pages.append(p);
    }
}

void PagePanel::setValue(int i) {
    if (i < 0 || i >= pageCount()) return;
    // changed is taken before the assignment, so setValue with the current index re-applies
    // visibility but emits nothing.
    const bool changed = i != m_current;
    m_current = i;
    for (int k = 0; k < pageCount(); ++k)
        m_pages.at(k)->setVisible(k == i);
    if (changed) emit pageChanged(i);
}

void PagePanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    for (QWidget* p : std::as_const(m_pages))
        p->setGeometry(rect());
}

} // namespace platform
