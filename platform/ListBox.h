#pragma once
// List box: rows of text cells (QTableWidget without edit, vertical header or horizontal scroll bar).
// Layout settings
//   ListBox(parent, columns)             columns fixed at creation (setColumnCount works too)
//   setColumnWidths("40%,*")             comma list: pixels, "N%" of the width, "*" the rest;
//                                        "" = equal shares; kept on every resize
//   setHeading(QStringList)              shows a header with these texts; setHeading({}) hides it
//   setGridLines(style)                  0 none, 3 between rows and columns
//   setDefaultRowHeight(px)              -1 = automatic from the font; defaultRowHeight() reads it
//   setMultipleSelection(bool)           false: one row at a time (default)
// Rows
//   addRow(text) / addRow(cells) -> index, removeRow(row) (Qt), removeAllRows(), rowCount() (Qt)
//   addRows(rows)                        appends one row per cell list in one step (thousands of rows)
//   setRows(rows) / setRows(texts)       replaces all rows in one step: one per cell list, or one per
//                                        text in column 0
//   cellText(row, col), setCellText(row, col, text)
//   setColumnType(col, ColumnType::CheckBox | Text), columnType(col)
//   cellCheck(row, col), setCellCheck(row, col, on)  the state survives a switch to a text column
//   setCheckBoxesToggleByClick(bool)     default true; false when a MouseDown hook toggles the boxes
//   selectedRow() (-1 none), setSelectedRow(row) (-1 deselects all), selectedText() ("" none),
//   isRowSelected(row), setRowSelected(row, on)
//   rowFromXY(x, y) -> row or -1         x, y in the list's own coordinates (header included)
//   setSortDirection(col, dir)           0 none (the only value the program uses)
// Events
//   onMouseDown(x, y) -> bool            list coordinates; true consumes the press (no selection).
//                                        Each press counts, the second one of a double-click too
//   onCellPressed(row, col, x, y) -> bool  x, y inside the cell; true consumes the press
//   onPaintCellBackground(g, row, col, size) -> bool
//       g is translated and clipped to the cell: fill QRect(QPoint(0,0), size). Called for every
//       visible row, also the empty rows below the last one (row >= rowCount()). true = background
//       painted (the selection highlight is skipped); the text and check box are drawn after it
//   ContextMenuHooks, Openable (onOpening)
//   signal rowSelectionChanged()         on every selection change, by the user or by code

#include "platform/ContextMenu.h"
#include "platform/Openable.h"

#include <QTableWidget>
#include <functional>

class QPainter;

namespace platform {

class ListBox : public QTableWidget, public Openable, public ContextMenuHooks {
    Q_OBJECT
public:
    enum class ColumnType { Text, CheckBox };

    explicit ListBox(QWidget* parent = nullptr, int columns = 1);

    void setColumnWidths(const QString& widths);
    [[nodiscard]] QString columnWidths() const { return m_widthSpec; }
    void setHeading(const QStringList& texts);
    void setGridLines(int style);
    void setDefaultRowHeight(int px);
    [[nodiscard]] int defaultRowHeight() const { return m_defaultRowHeight; }
    void setMultipleSelection(bool on);

    int addRow(const QString& text);
    int addRow(const QStringList& cells);
    void addRows(const QList<QStringList>& rows);
    void setRows(const QList<QStringList>& rows);
    void setRows(const QStringList& texts);
    void removeAllRows();
    [[nodiscard]] QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);

    void setColumnType(int column, ColumnType type);
    [[nodiscard]] ColumnType columnType(int column) const;
    [[nodiscard]] bool cellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool on);
    void setCheckBoxesToggleByClick(bool on);

    [[nodiscard]] int selectedRow() const;
    void setSelectedRow(int row);
    [[nodiscard]] QString selectedText() const;
    [[nodiscard]] bool isRowSelected(int row) const;
    void setRowSelected(int row, bool on);
    [[nodiscard]] int rowFromXY(int x, int y) const;
    void setSortDirection(int column, int direction);

    std::function<bool(int x, int y)> onMouseDown;
    std::function<bool(int row, int column, int x, int y)> onCellPressed;
    std::function<bool(QPainter& g, int row, int column, const QSize& size)> onPaintCellBackground;

    // Used by the cell delegate and by paintEvent.
    bool paintCellBackground(QPainter& p, const QRect& cell, int row, int column);

signals:
    void rowSelectionChanged();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QTableWidgetItem* itemAt(int row, int column) const;
    QTableWidgetItem* newItem(int column, const QString& text) const;
    void applyColumnWidths();
    void applyRowHeight();
    bool pressConsumed(QMouseEvent* e);

    QString m_widthSpec;
    int m_defaultRowHeight = -1;
    bool m_toggleByClick = true;
    bool m_pressHandled = false; // a double-click's press already ran the hooks
    QList<ColumnType> m_types;
};

} // namespace platform
