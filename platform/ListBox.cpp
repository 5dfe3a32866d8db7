/*
 * Single-selection, read-only list built on QTableWidget, with columns that show text or check
 * boxes. A text column keeps each cell's check state in a hidden role. Column widths come from a
 * spec string and are recomputed from the viewport width on every resize. The row height follows
 * the font unless a height is set. Optional hooks paint cell backgrounds (the delegate asks
 * first), intercept presses and build context menus. addRows fills large lists with model signals
 * blocked and then announces all new cells at once.
 */
#include "platform/ListBox.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace platform {

namespace {
// Where a cell's check state lives while its column shows no box.
constexpr int kHiddenCheckRole = Qt::UserRole + 1;

// Lets the list's background hook paint under each cell before the normal item painting.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        // When the hook painted the background, the selection highlight is dropped so the hook's
        // colours stay visible.
        if (m_list->paintCellBackground(*p, option.rect, index.row(), index.column()))
            opt.state &= ~QStyle::State_Selected;
        opt.state &= ~QStyle::State_HasFocus; // no dotted focus frame around a single cell
        QStyledItemDelegate::paint(p, opt, index);
    }

private:
    ListBox* m_list;
};
} // namespace

// Every column starts as Text. The headers are hidden and fixed, and cells are never edited;
// selection changes are forwarded as rowSelectionChanged.
ListBox::ListBox(QWidget* parent, int columns) : QTableWidget(0, columns, parent) {
    m_types.fill(ColumnType::Text, columns);
    setItemDelegate(new CellDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    // Column widths are computed to fill the viewport, so no horizontal scrolling is offered.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    // Sets the default row height before any row exists, so rows added later get it.
    applyRowHeight();
    connect(this, &QTableWidget::itemSelectionChanged, this, &ListBox::rowSelectionChanged);
}

void ListBox::setColumnWidths(const QString& widths) {
    m_widthSpec = widths;
    applyColumnWidths();
}

// Example: viewport 500, spec "100,20%,*,*" gives fixed 100 and 100, leaving rest 300 for two
// stars: 150 and 150; with rest 301 the last star gets 151.
void ListBox::applyColumnWidths() {
    const int n = columnCount();
    if (n == 0) return;
    const int total = viewport()->width();
    // Empty entries are dropped, so "100,,*" counts as two entries, not three.
    QStringList parts = m_widthSpec.split(u',', Qt::SkipEmptyParts);
    if (parts.isEmpty()) parts = QStringList(n, QStringLiteral("*"));
    // Missing entries become stars; entries past the column count are ignored.
    while (parts.size() < n)
        parts.append(QStringLiteral("*"));
    QList<int> widths(n, -1);
    int used = 0, stars = 0;
    for (int c = 0; c < n; ++c) {
        const QString p = parts.at(c).trimmed();
        if (p.endsWith(u'%'))
            widths[c] = qRound(total * p.chopped(1).toDouble() / 100.0);
        else if (p != QLatin1String("*"))
            widths[c] = p.toInt();
        // A negative number counts as a star; text that is not a number gives width 0.
        if (widths[c] < 0)
            ++stars;
        else
            used += widths[c];
    }
    // When the fixed widths exceed the viewport, stars get 0.
    const int rest = qMax(0, total - used);
    int given = 0, seen = 0;
    for (int c = 0; c < n; ++c) {
        if (widths[c] >= 0) continue;
        ++seen;
        // Only reached when a star exists, so stars is never 0 here.
        widths[c] = seen == stars ? rest - given : rest / stars; // the last star takes the remainder
        given += widths[c];
    }
    for (int c = 0; c < n; ++c)
        setColumnWidth(c, widths[c]);
}

// An empty list only hides the header; the old labels stay.
void ListBox::setHeading(const QStringList& texts) {
    if (texts.isEmpty()) {
        horizontalHeader()->hide();
        return;
    }
    setHorizontalHeaderLabels(texts);
    horizontalHeader()->show();
}

// Any non-zero style shows the grid.
void ListBox::setGridLines(int style) {
    setShowGrid(style != 0);
}

void ListBox::setDefaultRowHeight(int px) {
    m_defaultRowHeight = px;
    applyRowHeight();
}

void ListBox::applyRowHeight() {
    // A height of 0 or below means font height plus 6.
    const int h = m_defaultRowHeight > 0 ? m_defaultRowHeight : fontMetrics().height() + 6;
    // The minimum is at most 8, so a smaller explicit height is not raised.
    verticalHeader()->setMinimumSectionSize(qMin(h, 8));
    verticalHeader()->setDefaultSectionSize(h);
    // Rows already in the list are resized too.
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, h);
}

void ListBox::setMultipleSelection(bool on) {
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// Cells are enabled and selectable but never editable; a check-box cell starts unchecked and can
// be clicked only while toggle-by-click is on.
QTableWidgetItem* ListBox::newItem(int column, const QString& text) const {
    auto* it = new QTableWidgetItem(text);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (columnType(column) == ColumnType::CheckBox) {
        it->setData(Qt::CheckStateRole, Qt::Unchecked);
        if (m_toggleByClick) f |= Qt::ItemIsUserCheckable;
    }
    it->setFlags(f);
    return it;
}

QTableWidgetItem* ListBox::itemAt(int row, int column) const {
    // Out-of-range coordinates give nullptr, so the getters and setters below quietly do nothing.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return item(row, column);
}

int ListBox::addRow(const QString& text) {
    return addRow(QStringList{text});
}

int ListBox::addRow(const QStringList& cells) {
    const int row = rowCount();
    insertRow(row);
    // Missing cells become empty strings; cells past the column count are ignored.
    for (int c = 0; c < columnCount(); ++c)
        setItem(row, c, newItem(c, cells.value(c)));
    return row;
}

void ListBox::addRows(const QList<QStringList>& rows) {
    if (rows.isEmpty()) return;
    // Sized once and painted once: inserting row by row costs twice as much for 5,000 rows.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    const int first = rowCount();
    // One setRowCount instead of one insertRow per row.
    setRowCount(first + int(rows.size()));
    const int columns = columnCount();
    {
        // Each cell would announce itself with a signal of its own, which costs as much as making the
        // cell: the new cells are announced once, together, below.
        const QSignalBlocker still(model());
        for (int i = 0; i < rows.size(); ++i)
            for (int c = 0; c < columns; ++c)
                setItem(first + i, c, newItem(c, rows.at(i).value(c)));
    }
    // One dataChanged from the first new row to the last; nothing is announced for a list without
    // columns.
    if (columns > 0)
        emit model()->dataChanged(model()->index(first, 0), model()->index(rowCount() - 1, columns - 1));
    // Restores the earlier state, so a caller that had updates off keeps them off.
    setUpdatesEnabled(updates);
}

void ListBox::setRows(const QList<QStringList>& rows) {
    removeAllRows();
    addRows(rows);
}

void ListBox::setRows(const QStringList& texts) {
    QList<QStringList> rows;
    rows.reserve(texts.size());
    for (const QString& t : texts)
        rows.append(QStringList{t});
    setRows(rows);
}

void ListBox::removeAllRows() {
    // Deletes every item along with the rows.
    setRowCount(0);
}

QString ListBox::cellText(int row, int column) const {
    const QTableWidgetItem* it = itemAt(row, column);
    return it ? it->text() : QString();
}

void ListBox::setCellText(int row, int column, const QString& text) {
    if (QTableWidgetItem* it = itemAt(row, column)) it->setText(text);
}

void ListBox::setColumnType(int column, ColumnType type) {
    if (column < 0 || column >= columnCount()) return;
    // Columns added after construction have no entry yet; they are filled with Text.
    if (m_types.size() < columnCount()) m_types.resize(columnCount(), ColumnType::Text);
    if (m_types[column] == type) return;
    const bool on = type == ColumnType::CheckBox;
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem* it = item(r, column);
        if (!it) continue;
        // m_types still holds the old type here, so cellCheck reads the state from where it was
        // stored until now; updating m_types first would lose it.
        const bool checked = cellCheck(r, column);
        if (on) {
            it->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
            if (m_toggleByClick) it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        } else {
            // Moving the state to the hidden role and clearing the check role removes the visible
            // box but keeps the state.
            it->setData(kHiddenCheckRole, checked);
            it->setData(Qt::CheckStateRole, QVariant());
            it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    m_types[column] = type;
}

ListBox::ColumnType ListBox::columnType(int column) const {
    // Columns beyond m_types count as Text.
    return m_types.value(column, ColumnType::Text);
}

bool ListBox::cellCheck(int row, int column) const {
    const QTableWidgetItem* it = itemAt(row, column);
    if (!it) return false;
    if (columnType(column) == ColumnType::CheckBox)
        return it->data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // A text cell whose state was never set reads false.
    return it->data(kHiddenCheckRole).toBool();
}

void ListBox::setCellCheck(int row, int column, bool on) {
    QTableWidgetItem* it = itemAt(row, column);
    if (!it) return;
    if (columnType(column) == ColumnType::CheckBox)
        it->setData(Qt::CheckStateRole, on ? Qt::Checked : Qt::Unchecked);
    else
        it->setData(kHiddenCheckRole, on);
}

void ListBox::setCheckBoxesToggleByClick(bool on) {
    m_toggleByClick = on;
    // Updates existing check-box cells; cells made later get the flag from newItem.
    for (int c = 0; c < columnCount(); ++c) {
        if (columnType(c) != ColumnType::CheckBox) continue;
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem* it = item(r, c))
                it->setFlags(on ? it->flags() | Qt::ItemIsUserCheckable
                                : it->flags() & ~Qt::ItemIsUserCheckable);
    }
}

int ListBox::selectedRow() const {
    // The lowest top row among all selected ranges; -1 when nothing is selected.
    int best = -1;
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    for (const QTableWidgetSelectionRange& r : ranges)
        if (best < 0 || r.topRow() < best) best = r.topRow();
    return best;
}

void ListBox::setSelectedRow(int row) {
    // Any out-of-range row, including -1, clears the selection.
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    selectRow(row);
}

QString ListBox::selectedText() const {
    // No selection gives row -1, so itemAt returns nullptr and the text is empty.
    return cellText(selectedRow(), 0);
}

bool ListBox::isRowSelected(int row) const {
    // A row counts as selected by its first cell.
    const QTableWidgetItem* it = itemAt(row, 0);
    return it && it->isSelected();
}

void ListBox::setRowSelected(int row, bool on) {
    if (row < 0 || row >= rowCount()) return;
    const QItemSelection sel(model()->index(row, 0), model()->index(row, columnCount() - 1));
    selectionModel()->select(sel, on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int ListBox::rowFromXY(int x, int y) const {
    // x and y are in the list's coordinates. Points above the viewport or outside it horizontally
    // give -1, and rowAt gives -1 below the last row.
    const QPoint v = viewport()->mapFrom(this, QPoint(x, y));
    if (v.y() < 0 || v.x() < 0 || v.x() >= viewport()->width()) return -1;
    return rowAt(v.y());
}

void ListBox::setSortDirection(int column, int direction) {
    Q_UNUSED(column);
    // 0 turns sorting off and hides the indicator; the rows keep their current order. A positive
    // direction sorts ascending, a negative one descending.
    if (direction == 0) {
        setSortingEnabled(false);
        horizontalHeader()->setSortIndicatorShown(false);
    } else {
        sortItems(column, direction > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
}

bool ListBox::paintCellBackground(QPainter& p, const QRect& cell, int row, int column) {
    if (!onPaintCellBackground) return false;
    p.save();
    // The hook draws from (0,0) to the cell's size and cannot paint outside the cell; save/restore
    // hands the painter back unchanged.
    p.translate(cell.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), cell.size()), Qt::IntersectClip);
    const bool done = onPaintCellBackground(p, row, column, cell.size());
    p.restore();
    return done;
}

void ListBox::paintEvent(QPaintEvent* e) {
    if (onPaintCellBackground) {
        // The rows below the last one are painted too, so stripes and colours fill the whole list.
        const int h = verticalHeader()->defaultSectionSize();
        // Row numbers continue past rowCount, so the hook also sees rows that do not exist.
        // Example: 3 rows of 20 px in a 100 px viewport, so y starts at 60 and rows 3 and 4 are
        // painted at 60 and 80.
        int y = 0, row = rowCount();
        if (row > 0) y = rowViewportPosition(row - 1) + rowHeight(row - 1);
        QPainter p(viewport());
        // Requiring h > 0 keeps a zero height from looping forever.
        for (; y < viewport()->height() && h > 0; y += h, ++row)
            for (int c = 0; c < columnCount(); ++c)
                paintCellBackground(p, QRect(columnViewportPosition(c), y, columnWidth(c), h), row, c);
    }
    // The base paint runs afterwards, drawing the real cells over the filled area.
    QTableWidget::paintEvent(e);
}

// Runs the press hooks; true when one of them consumed the press.
bool ListBox::pressConsumed(QMouseEvent* e) {
    // onMouseDown gets list coordinates; onCellPressed below gets coordinates inside the pressed
    // cell.
    const QPoint p = viewport()->mapTo(this, e->position().toPoint());
    // A consumed press goes no further: the cell hook is not asked and the base class does not
    // select.
    if (onMouseDown && onMouseDown(p.x(), p.y())) {
        e->accept();
        return true;
    }
    if (onCellPressed) {
        const QModelIndex idx = indexAt(e->position().toPoint());
        if (idx.isValid()) {
            const QRect cell = visualRect(idx);
            const QPoint in = e->position().toPoint() - cell.topLeft();
            if (onCellPressed(idx.row(), idx.column(), in.x(), in.y())) {
                e->accept();
                return true;
            }
        }
    }
    return false;
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    // m_pressHandled is true only while the base double-click handling runs, so the hooks are not
    // asked twice for the same press.
    if (!m_pressHandled && pressConsumed(e)) return;
    QTableWidget::mousePressEvent(e);
}

// Qt delivers the second press of a double-click here, never to mousePressEvent; it is a press all
// the same, and the hooks see each one.
void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (pressConsumed(e)) return;
    // Qt's own handling may pass the event on to mousePressEvent, which must not count it again.
    const QScopedValueRollback<bool> guard(m_pressHandled, true);
    QTableWidget::mouseDoubleClickEvent(e);
}

void ListBox::contextMenuEvent(QContextMenuEvent* e) {
    // The context-menu hooks get list coordinates; without a construct hook the base handling
    // runs.
    const QPoint p = viewport()->mapTo(this, e->pos());
    if (!run(this, p)) QTableWidget::contextMenuEvent(e);
}

void ListBox::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    // Percent and star widths depend on the viewport width, so they are recomputed on every
    // resize.
    applyColumnWidths();
}

void ListBox::changeEvent(QEvent* e) {
    QTableWidget::changeEvent(e);
    // A new font changes the automatic row height; with an explicit height set, this reapplies the
    // same value.
    if (e->type() == QEvent::FontChange) applyRowHeight();
}

} // namespace platform
