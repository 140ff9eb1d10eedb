#pragma once
#include "core/search.h"

#include <QAbstractListModel>
#include <QListView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

// The lines of a result list, each with the record it was built from.
class ResultListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setLines(std::vector<ListLine> lines);
    void clear();
    const std::vector<ListLine>& lines() const { return m_lines; }

private:
    std::vector<ListLine> m_lines;
};

// The list of every search and list window (lstRecords): one line per record in a fixed-pitch
// font, items 1600 units wide so long lines scroll sideways, fast for very long lists.
class ResultList : public QListView {
    Q_OBJECT
public:
    static constexpr int kItemWidth = 1600;

    explicit ResultList(QWidget* parent = nullptr, const QString& name = QStringLiteral("lstRecords"));

    void setLines(std::vector<ListLine> lines);
    void clearLines();
    const std::vector<ListLine>& lines() const { return m_model->lines(); }
    int count() const { return int(lines().size()); }
    QString lineText(int row) const { return lines().at(std::size_t(row)).text; }
    int lineRecord(int row) const { return lines().at(std::size_t(row)).record; }
    // Every line's text, in list order (what a print shows).
    QStringList texts() const;
    // The record numbers the list was filled with.
    QSet<int> listedRecords() const;

    // -1 when no line is selected.
    int selectedRow() const;
    // Selects the line and scrolls to it; a row outside the list changes nothing.
    void selectRow(int row);
    std::optional<QString> selectedText() const;

signals:
    // A double click anywhere in the list, after it has selected the line under the pointer.
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ResultListModel* m_model;
};

// Find-next in a result list, for the find box beside it: looks for the box's text (only A to Z
// folded, not trimmed) in the lines. A new text starts at the first line, the same text again goes
// on after the selected line and wraps; an empty text finds nothing. The last text is kept per
// window class; an empty list gives a message instead.
void FindNextInList(QWidget* window, ResultList* list, const QString& findText);
// Forgets the last text of the window's class, so the next search starts at the first line.
void forgetFindKey(const QWidget* window);

inline const QString kEmptyListText =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// The row find-next moves to, or nullopt when no line matches. `selected` is the selected row
// (0 or more), `sameKey` whether the key is the one used last.
std::optional<int> findNextRow(const std::vector<ListLine>& lines, int selected, const QString& key,
                               bool sameKey);
