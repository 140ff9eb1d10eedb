#pragma once
#include "core/spreadsheet.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

// The text grid of the export windows and the views: rows of text cells under fixed column headers,
// some columns editable by the user. Each row keeps its cells in one text, so a grid of 100,000 rows
// of 26 columns fills, scrolls and exports without millions of separate allocations.

struct GridColumn {
    QString title;
    int width;
    bool editable = false;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(std::vector<GridColumn> columns, int rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only the cells of editable columns take the user's text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const std::vector<GridColumn>& columns() const { return m_columns; }
    int rows() const { return m_rows; }
    // An empty text outside the grid. The view lasts until the row changes.
    QStringView cell(int row, int column) const;
    // Code may write any cell, editable or not.
    void setCell(int row, int column, QStringView text);
    // `rows` empty rows.
    void setRowCount(int rows);

private:
    friend class GridFill;
    bool inside(int row, int column) const {
        return row >= 0 && row < m_rows && column >= 0 && column < int(m_columns.size());
    }
    // Where the cell ends in its row's text; a cell starts where the one before it ends.
    qsizetype& endOf(int row, int column) { return m_ends[std::size_t(row) * m_columns.size() + column]; }
    qsizetype endOf(int row, int column) const {
        return m_ends[std::size_t(row) * m_columns.size() + column];
    }
    qsizetype startOf(int row, int column) const { return column == 0 ? 0 : endOf(row, column - 1); }
    void replaceCell(int row, int column, QStringView text);
    void reset(int rows);
    void truncate(int rows);

    std::vector<GridColumn> m_columns;
    int m_rows = 0;
    std::vector<QString> m_rowTexts;
    std::vector<qsizetype> m_ends;
};

// Refills a whole grid: it starts with `rows` empty rows, the cells are written through set(), and the
// views learn of the new content once, when the fill ends (also when the filling stops on an error, so
// that the rows written so far show).
class GridFill {
public:
    GridFill(GridModel& model, int rows);
    ~GridFill();
    GridFill(const GridFill&) = delete;
    GridFill& operator=(const GridFill&) = delete;

    void set(int row, int column, QStringView text) {
        if (m_model.inside(row, column))
            m_model.replaceCell(row, column, text);
    }
    // Drops the rows from `rows` on, keeping the ones before (a fill that listed fewer rows than it
    // made room for).
    void keepRows(int rows) { m_model.truncate(rows); }

private:
    GridModel& m_model;
};

// The view of a GridModel, named as its window names it. Typing, F2 or a double click edits a cell of
// an editable column; what is typed reaches the cell at once, as the user sees it.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    DataGrid(QWidget* parent, const QString& name, std::vector<GridColumn> columns, int designRows);

    GridModel* grid() const { return m_grid; }
    int rows() const { return m_grid->rows(); }
    QStringView cell(int row, int column) const { return m_grid->cell(row, column); }

    // Every row of the grid for an export, the exported columns being the grid's columns from
    // `firstColumn` on.
    SheetRows sheetRows(int firstColumn) const;

private:
    GridModel* m_grid;
};
