/*
 * Holds a table of texts in compact form and shows it in a Qt view. GridModel keeps one string per
 * row plus the end offset of each cell, and replaceCell() is the one place that changes text and
 * offsets together. The user's typing arrives through LiveCellDelegate and setData(), code writes
 * single cells with setCell(), and a GridFill wraps bulk writes in one model reset. DataGrid joins
 * model, delegate and view, and hands the cells to an export through sheetRows().
 */
#include "common/data_grid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <functional>

GridModel::GridModel(std::vector<GridColumn> columns, int rows, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)) {
    reset(rows);
}

// Clearing before resizing matters: resize() alone would keep the old texts and offsets. A
// negative count becomes 0. Views are not told, so once a view is attached this must run inside a
// model reset, as GridFill does.
void GridModel::reset(int rows) {
    m_rows = std::max(0, rows);
    m_rowTexts.clear();
    m_rowTexts.resize(std::size_t(m_rows));
    m_ends.clear();
    m_ends.resize(std::size_t(m_rows) * m_columns.size(), 0);
}

// Offsets are stored row after row, so cutting the tail leaves the kept rows' offsets right. A
// negative count, or one not below the present count, changes nothing. Like reset() it tells no
// view; GridFill's reset covers it.
void GridModel::truncate(int rows) {
    if (rows < 0 || rows >= m_rows)
        return;
    m_rows = rows;
    m_rowTexts.resize(std::size_t(m_rows));
    m_ends.resize(std::size_t(m_rows) * m_columns.size());
}

// Callers must have checked that the cell is inside the grid. Example: the cells "ab", "cde", "f"
// are stored as "abcdef" with ends 2, 5, 6; putting "x" in column 1 gives "abxf" with ends 2, 3,
// 4.
void GridModel::replaceCell(int row, int column, QStringView text) {
    QString& rowText = m_rowTexts[std::size_t(row)];
    // std::less orders pointers into unrelated strings too, where a plain < promises nothing. A
    // view into this row would be spoiled by the edit itself, so the text is copied first; the
    // copy lies elsewhere, so the second call goes straight on.
    const std::less<const QChar*> before;
    if (!text.isEmpty() && !before(text.data(), rowText.constData()) &&
        before(text.data(), rowText.constData() + rowText.size())) {
        replaceCell(row, column, text.toString()); // a piece of this very row
        return;
    }
    const qsizetype start = startOf(row, column);
    const qsizetype oldLength = endOf(row, column) - start;
    // Starting at the end of the text means that this cell and those after it are empty, so there
    // is nothing to replace.
    if (start == rowText.size())
        rowText.append(text); // filling left to right, the usual case
    else
        rowText.replace(start, oldLength, text.toString());
    const qsizetype shift = text.size() - oldLength;
    // The cell's own end and all later ends in the row move by the same amount; starts need no
    // update, being read from the end before them.
    if (shift != 0)
        for (int c = column; c < int(m_columns.size()); ++c)
            endOf(row, c) += shift;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !inside(index.row(), index.column()))
        return QVariant();
    return cell(index.row(), index.column()).toString();
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !inside(index.row(), index.column()) || !m_columns[index.column()].editable)
        return false;
    const QString text = value.toString();
    // Unchanged text counts as success but sends no signal, so the views are not refreshed for
    // nothing.
    if (cell(index.row(), index.column()) != text) {
        replaceCell(index.row(), index.column(), text);
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    }
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!inside(index.row(), index.column()))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_columns[index.column()].editable)
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers, other roles and sections out of range get the base class's answer.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= int(m_columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_columns[section].title;
}

QStringView GridModel::cell(int row, int column) const {
    if (!inside(row, column))
        return QStringView();
    const qsizetype start = startOf(row, column);
    return QStringView(m_rowTexts[std::size_t(row)]).sliced(start, endOf(row, column) - start);
}

// Signals a change on every call, even for equal text; for many cells a GridFill is cheaper, as it
// notifies once.
void GridModel::setCell(int row, int column, QStringView text) {
    if (!inside(row, column))
        return;
    replaceCell(row, column, text);
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void GridModel::setRowCount(int rows) {
    // The fill's constructor and destructor do all the work: begin the reset, empty the rows, end
    // the reset.
    GridFill fill(*this, rows);
}

GridFill::GridFill(GridModel& model, int rows) : m_model(model) {
    // Must come before the data changes, and is matched by endResetModel() in the destructor, so a
    // fill should be short-lived and not nested on one model.
    m_model.beginResetModel();
    m_model.reset(rows);
}

GridFill::~GridFill() {
    m_model.endResetModel();
}

namespace {

// Hands every keystroke of the cell editor to the model, so the cell always holds what the user sees,
// also when a command picture (which takes no focus) is clicked while the editor is still open.
class LiveCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            auto* self = const_cast<LiveCellDelegate*>(this);
            // textEdited is sent for the user's edits, not for setText(), so filling the editor
            // from the model commits nothing. Typing "ab" commits "a" and then "ab". commitData is
            // a non-const signal, hence the const_cast above in this const method.
            connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
        }
        return editor;
    }
};

} // namespace

DataGrid::DataGrid(QWidget* parent, const QString& name, std::vector<GridColumn> columns, int designRows)
    : QTableView(parent) {
    setObjectName(name);
    // The grid is the model's parent and so deletes it, as it does the delegate below.
    m_grid = new GridModel(std::move(columns), designRows, this);
    setModel(m_grid);
    setItemDelegate(new LiveCellDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One fixed height for all rows, taken from the font, spares the view from measuring each row.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    // The columns were moved into the model, so the widths are read back from there. They can be
    // set only after setModel(), when the header has its sections.
    const std::vector<GridColumn>& shown = m_grid->columns();
    for (int column = 0; column < int(shown.size()); ++column)
        setColumnWidth(column, shown[column].width);
}

// With firstColumn 2, export column 0 reads grid column 2; columns past the last give empty text.
// The row count is taken now and the function keeps a plain pointer to the model, so the result
// must not outlive the grid, nor the grid change while it is being read.
SheetRows DataGrid::sheetRows(int firstColumn) const {
    const GridModel* grid = m_grid;
    // Reading cells changes nothing, so a large export may read rows from several threads.
    return SheetRows{
        grid->rows(),
        [grid, firstColumn](int row, int column) { return grid->cell(row, firstColumn + column); }, true};
}
