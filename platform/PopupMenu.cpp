#include "platform/PopupMenu.h"

#include <QContextMenuEvent>

namespace platform {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!m_quiet) emit selectionChanged(row);
    });
}

void PopupMenu::addRow(const QString& text, const QVariant& tag) {
    // QComboBox selects the first row added to an empty box; rows are no choice here.
    const bool hadNone = currentIndex() < 0;
    m_quiet = true;
    addItem(text, tag);
    if (hadNone) setCurrentIndex(-1);
    m_quiet = false;
}

void PopupMenu::addRows(const QStringList& texts) {
    if (texts.isEmpty()) return;
    // In one insertion: the drop-down list hears of its new rows once, not once a row.
    const bool hadNone = currentIndex() < 0;
    m_quiet = true;
    insertItems(count(), texts);
    if (hadNone) setCurrentIndex(-1);
    m_quiet = false;
}

void PopupMenu::removeAllRows() {
    m_quiet = true;
    clear();
    m_quiet = false;
}

void PopupMenu::setSelectedRow(int row) {
    if (row < -1 || row >= count()) return;
    setCurrentIndex(row); // raises selectionChanged only when the row changes
}

QString PopupMenu::selectedText() const {
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

void PopupMenu::contextMenuEvent(QContextMenuEvent* e) {
    if (!run(this, e->pos())) QComboBox::contextMenuEvent(e);
}

void PopupMenu::enterEvent(QEnterEvent* e) {
    QComboBox::enterEvent(e);
    emit mouseEnter();
}

void PopupMenu::leaveEvent(QEvent* e) {
    QComboBox::leaveEvent(e);
    emit mouseExit();
}

} // namespace platform
