#pragma once
// Checks of the tables of the search and export windows, against the expected table a test writes
// out: a swapped, changed or missing row of a window's table fails them. Header only: include it in
// tests that link common/ (the support library itself stays below it).
#include "common/data_grid.h"
#include "common/result_list.h"
#include "common/search_window.h"
#include "core/archive.h"
#include "core/record.h"
#include "support/harness.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <span>

namespace window_tables {

struct ExpectedFilter {
    const char* box;
    const char* caption;
    int field;
};

// A short text that no other needle contains.
inline QString needleOf(int i) {
    return QStringLiteral("@%1q").arg(QChar(u'a' + i));
}

// Writes one record per filter, record i holding needleOf(i) in the field of filter i only.
inline void writeNeedleRecords(const QString& archive, const RecordLayout& layout,
                               std::span<const ExpectedFilter> expected) {
    QFile::remove(archivePath(archive));
    Archive file(archive, layout);
    for (int i = 0; i < int(expected.size()); ++i) {
        Record record(layout);
        record.setText(expected[std::size_t(i)].field, needleOf(i));
        file.append(record);
    }
    file.close();
}

// The window's filter boxes, in order, are the expected ones with their captions; Enter moves from
// each to the next and from the last to the first. Then for every filter: its needle typed into its
// own box lists exactly its record, and typed into the next box lists nothing. `open` makes a new
// search window (one search per opening), `archive` is the file it reads.
inline void checkSearchFilters(const std::function<SearchWindow*()>& open, const QString& archive,
                               const RecordLayout& layout, std::span<const ExpectedFilter> expected) {
    const int n = int(expected.size());
    {
        std::unique_ptr<SearchWindow> window(open());
        const auto& filters = window->filters();
        QCOMPARE(int(filters.size()), n);
        for (int i = 0; i < n; ++i) {
            const ExpectedFilter& row = expected[std::size_t(i)];
            QCOMPARE(filters[std::size_t(i)].box->objectName(), QString::fromUtf8(row.box));
            QCOMPARE(filters[std::size_t(i)].caption->text(), QString::fromUtf8(row.caption));
            QCOMPARE(filters[std::size_t(i)].field, row.field);
        }
        showForTest(window.get());
        QCOMPARE(QApplication::focusWidget(), filters.front().box);
        for (int i = 0; i < n; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), filters[std::size_t((i + 1) % n)].box);
        }
    }
    writeNeedleRecords(archive, layout, expected);
    auto search = [&](int box, const QString& text) {
        std::unique_ptr<SearchWindow> window(open());
        showForTest(window.get());
        QTest::keyClicks(window->findChild<QLineEdit*>(QString::fromUtf8(expected[std::size_t(box)].box)),
                         text);
        QTest::mouseClick(window->btnCerca, Qt::LeftButton);
        QList<int> records;
        for (int row = 0; row < window->lstRecords->count(); ++row)
            records.append(window->lstRecords->lineRecord(row));
        return records;
    };
    for (int i = 0; i < n; ++i) {
        const QString needle = needleOf(i);
        QVERIFY2(search(i, needle) == QList<int>{i + 1}, expected[std::size_t(i)].box);
        if (n > 1)
            QVERIFY2(search((i + 1) % n, needle).isEmpty(), expected[std::size_t((i + 1) % n)].box);
    }
}

struct ExpectedColumn {
    const char* title;
    int width;
    bool editable;
};

// The grid's headers, widths and editable set are the expected ones. Each cell of row 0 is edited
// as a user does (a double click, then typing): only the editable columns take the text. The
// window must be showing, with a first row to edit.
inline void checkGridColumns(DataGrid* grid, std::span<const ExpectedColumn> expected) {
    const GridModel& model = *grid->grid();
    QCOMPARE(model.columnCount(), int(expected.size()));
    QVERIFY(model.rowCount() > 0);
    for (int column = 0; column < int(expected.size()); ++column) {
        const ExpectedColumn& row = expected[std::size_t(column)];
        QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), QString::fromUtf8(row.title));
        QCOMPARE(grid->columnWidth(column), row.width);

        const QString before = grid->cell(0, column).toString();
        const QModelIndex index = model.index(0, column);
        grid->scrollTo(index);
        const QPoint centre = grid->visualRect(index).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, QStringLiteral("zq"));
        const QString after = grid->cell(0, column).toString();
        if (row.editable)
            QVERIFY2(after != before && after.contains(QStringLiteral("zq")), row.title);
        else
            QVERIFY2(after == before, row.title);
    }
}

} // namespace window_tables
