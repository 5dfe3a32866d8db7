#pragma once
// Pop-up menu (QComboBox, not editable) with the selection rules the program relies on:
//   addRow(text[, tag]) and removeAllRows() select no row and raise nothing (adding keeps a
//   selection that already exists);
//   setSelectedRow(i) raises selectionChanged(i) before it returns, as a user's choice does, but only
//   when i differs from the current row (-1 deselects, and raises it too);
//   selectedRow() (-1 none), selectedText() ("" none), rowText(i), rowTag(i), setRowTag(i, v),
//   count() (Qt), rowCount().
//   signal selectionChanged(int row): the SelectionChanged event
//   signals mouseEnter(), mouseExit(); ContextMenuHooks for its contextual menu.
// Never use Qt's addItem/clear/setCurrentIndex directly: they bypass these rules.

#include "platform/ContextMenu.h"

#include <QComboBox>
#include <QVariant>

namespace platform {

class PopupMenu : public QComboBox, public ContextMenuHooks {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void addRow(const QString& text, const QVariant& tag = QVariant());
    void addRows(const QStringList& texts);
    void removeAllRows();
    [[nodiscard]] int rowCount() const { return count(); }
    [[nodiscard]] QString rowText(int row) const { return itemText(row); }
    [[nodiscard]] QVariant rowTag(int row) const { return itemData(row); }
    void setRowTag(int row, const QVariant& tag) { setItemData(row, tag); }
    [[nodiscard]] int selectedRow() const { return currentIndex(); }
    void setSelectedRow(int row);
    [[nodiscard]] QString selectedText() const;

signals:
    void selectionChanged(int row);
    void mouseEnter();
    void mouseExit();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    bool m_quiet = false;
};

} // namespace platform
