/*
 * Holds the lines of a result list in a model, shows them in a fixed-pitch view and finds text in
 * them. Lines go in as one batch through a model reset, which also drops the selection; printing,
 * picking and find-next read them back from the model. FindNextInList combines the selected row
 * with the last key of the window's class, kept in one table for the whole program, and leaves the
 * choice of row to findNextRow, which touches no widget.
 */
#include "common/result_list.h"

#include "core/text.h"
#include "platform/messages.h"

#include <QFont>
#include <QHash>
#include <QMouseEvent>
#include <QPalette>
#include <QStyledItemDelegate>

namespace {

// Every item has the same size, so the view measures one instead of all of them.
class WideItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the height comes from the base class, so it follows the font; the width is the same for
    // short and long lines.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(ResultList::kItemWidth, QStyledItemDelegate::sizeHint(option, index).height());
    }
};

QHash<QString, QString>& lastFindKeys() {
    static QHash<QString, QString> keys;
    return keys;
}

// className() names the nearest class that declares Q_OBJECT, so windows that share it also share
// one find key.
QString windowClassOf(const QWidget* window) {
    return QString::fromLatin1(window->metaObject()->className());
}

} // namespace

int ResultListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a line, and lines have no children.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_lines.size()))
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_lines[std::size_t(index.row())].text;
    return QVariant();
}

void ResultListModel::setLines(std::vector<ListLine> lines) {
    // The reset tells the view that every index is void. Until a row is selected again,
    // selectedRow() returns -1.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void ResultListModel::clear() {
    setLines({});
}

// The model and the delegate are children of the list and are deleted with it.
ResultList::ResultList(QWidget* parent, const QString& name)
    : QListView(parent), m_model(new ResultListModel(this)) {
    setObjectName(name);
    setModel(m_model);
    setItemDelegate(new WideItemDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);

    // Fixed pitch, so the columns of the lines stand one under the other.
    QFont font(QStringLiteral("Courier New"));
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(12);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
}

void ResultList::setLines(std::vector<ListLine> lines) {
    m_model->setLines(std::move(lines));
}

void ResultList::clearLines() {
    m_model->clear();
}

QStringList ResultList::texts() const {
    QStringList result;
    result.reserve(count());
    for (const ListLine& line : lines())
        result.append(line.text);
    return result;
}

// Holds record numbers, not rows: sorting can put record 7 in row 0, and a pick needs the 7.
QSet<int> ResultList::listedRecords() const {
    QSet<int> records;
    records.reserve(count());
    for (const ListLine& line : lines())
        records.insert(line.record);
    return records;
}

int ResultList::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ResultList::selectRow(int row) {
    if (row < 0 || row >= count())
        return;
    const QModelIndex index = m_model->index(row);
    // Sets the current line and the selection together, so keyboard movement goes on from the same
    // line.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

std::optional<QString> ResultList::selectedText() const {
    const int row = selectedRow();
    if (row < 0)
        return std::nullopt;
    return lineText(row);
}

void ResultList::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class goes first because the slots read the selection and may close the window.
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

// With 5 lines and row 3 selected, the same key tests rows 4, 0, 1, 2, 3, while a new key tests 0,
// 1, 2, 3, 4. If the selected line is the only match, the same key returns it again. `key` must
// already be lowercase in A to Z, since only the line text is folded here.
std::optional<int> findNextRow(const std::vector<ListLine>& lines, int selected, const QString& key,
                               bool sameKey) {
    const int count = int(lines.size());
    if (count == 0 || key.isEmpty())
        return std::nullopt;
    auto matches = [&](int row) { return containsFolded(lines[std::size_t(row)].text, key); };
    // A new key tests the first line at once and stops when it comes round to it again; the same
    // key goes on after the selected line and tests it last.
    const int start = sameKey ? std::clamp(selected, 0, count - 1) : 0;
    if (!sameKey && matches(start))
        return start;
    // Running up to and including `count` brings the modulo back to `start`, which is how the
    // selected line gets its turn at the end.
    for (int step = 1; step <= count; ++step) {
        const int row = (start + step) % count;
        if (matches(row))
            return row;
    }
    return std::nullopt;
}

void FindNextInList(QWidget* window, ResultList* list, const QString& findText) {
    if (list->count() == 0) {
        platform::showPlain(kEmptyListText);
        return;
    }
    // A freshly filled list has no selection; row 0 gives the search a valid starting row.
    if (list->selectedRow() < 0)
        list->selectRow(0);
    const QString key = lowerAZ(findText);
    QHash<QString, QString>& keys = lastFindKeys();
    const QString windowClass = windowClassOf(window);
    const auto last = keys.constFind(windowClass);
    const bool sameKey = last != keys.constEnd() && *last == key;
    if (const std::optional<int> row = findNextRow(list->lines(), list->selectedRow(), key, sameKey))
        list->selectRow(*row);
    // Stored even when nothing matched, so a second click with the same text counts as the same
    // key. It comes after the comparison above, which needs the old value.
    keys.insert(windowClass, key);
}

void forgetFindKey(const QWidget* window) {
    lastFindKeys().remove(windowClassOf(window));
}
