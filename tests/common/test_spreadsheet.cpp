/*
 * Checks the spreadsheet export from the bytes of the file up to the questions asked around
 * writing it. Cells reach the writer through SheetRows, a row count plus a function that returns
 * one cell, filled either from literal lists or from a DataGrid. buildSpreadsheet returns the file
 * in memory, writeSpreadsheetFile puts it on disk, and exportToSpreadsheet adds the questions, the
 * failure message and the opening of the result. Tests that write files or answer questions use a
 * Harness, whose answers must be set before the export runs.
 */
#include "common/data_grid.h"
#include "common/spreadsheet_export.h"
#include "support/harness.h"
#include "support/spreadsheet_files.h"

#include <QDir>
#include <QTest>

namespace {

// The titles are part of the test: "à" has to become one byte of the code page, and "<1>" has to
// be escaped.
const std::vector<SheetColumn> kColumns = {{QStringLiteral("Città"), 250}, {QStringLiteral("Note <1>"), 300}};

// The function returns views, not copies. It captures the list by value, so the texts behind the
// views live as long as the function does.
SheetRows rowsOf(const QList<QStringList>& cells) {
    return SheetRows{int(cells.size()),
                     [cells](int row, int column) { return QStringView(cells[row][column]); }};
}

} // namespace

class SpreadsheetTest : public QObject {
    Q_OBJECT
private slots:
    void fileIsThePiecesByteForByte();
    void fileHasNoLineBreaksButInsideCells();
    void exportAsksWritesAndOpens();
    void noToTheFirstQuestionLeavesTheFileAlone();
    void failedWriteGivesTheMessageAndNoSuccessQuestion();
    void gridEditsOnlyEditableColumnsAndExportsWhatItHolds();
    void largeGridFileEqualsTheRowByRowFile();
};

void SpreadsheetTest::fileIsThePiecesByteForByte() {
    const QList<QStringList> cells = {
        {QStringLiteral("  Forlì "), QStringLiteral("a < b & c")},
        {QString(), QStringLiteral("x > y, \u20ac 5, \u4e2d")},
    };
    // The expected pieces are already trimmed, escaped and converted: "  Forlì " ends as Forl\xec,
    // the euro sign as \x80, and a character outside the code page as "?". The null cell gives an
    // empty one.
    const QByteArray expected =
        test_sheets::expectedSpreadsheet("Riepilogo &amp; Co.", {{250, "Citt\xe0"}, {300, "Note &lt;1&gt;"}},
                                         {{"Forl\xec", "a &lt; b &amp; c"}, {"", "x &gt; y, \x80 5, ?"}});
    QCOMPARE(buildSpreadsheet(QStringLiteral("Riepilogo & Co."), kColumns, rowsOf(cells)), expected);

    // No rows: the header row alone.
    QCOMPARE(buildSpreadsheet(QStringLiteral("S"), kColumns, SheetRows{}),
             test_sheets::expectedSpreadsheet("S", {{250, "Citt\xe0"}, {300, "Note &lt;1&gt;"}}, {}));
}

void SpreadsheetTest::fileHasNoLineBreaksButInsideCells() {
    const QList<QStringList> cells = {
        {QStringLiteral("\r\nriga uno\r\nriga due\r\n"), QStringLiteral("\tx\t")}};
    const QByteArray file = buildSpreadsheet(QStringLiteral("S"), kColumns, rowsOf(cells));
    // The first cell holds three line breaks; trimming removes the outer two and the middle one
    // stays. A count of 1 therefore also shows that the markup adds none.
    QCOMPARE(file.count('\r'), 1);
    QCOMPARE(file.count('\n'), 1);
    QVERIFY(file.contains("<td style=\"text-align: left;\">riga uno\r\nriga due</td>"
                          "<td style=\"text-align: left;\">x</td>"));
    QVERIFY(file.endsWith("</html>"));
}

void SpreadsheetTest::exportAsksWritesAndOpens() {
    Harness harness;
    QStringList opened;
    const ShellOpener open = [&opened](const QString& target) { opened << target; };
    const QList<QStringList> cells = {{QStringLiteral("a"), QStringLiteral("b")}};
    const QByteArray expected = buildSpreadsheet(QStringLiteral("S"), kColumns, rowsOf(cells));

    // The old file is much longer than the new one, so any of its bytes left behind would show in
    // the comparison below.
    harness.writeFile(QStringLiteral("Prova.xls"), QByteArray(100000, 'z'));
    // Answers are used in the order of the questions: first whether to export, then the one asked
    // after writing, where yes opens the file.
    harness.answers = {true, true};
    QVERIFY(
        exportToSpreadsheet(QStringLiteral("Prova.xls"), QStringLiteral("S"), kColumns, rowsOf(cells), open));
    QCOMPARE(harness.questions, QStringList({kExportQuestionText, kExportDoneQuestionText}));
    QVERIFY(harness.messages.isEmpty());
    QCOMPARE(harness.fileBytes(QStringLiteral("Prova.xls")), expected);
    // The opener gets the full path in double quotes, although the export was given a bare name.
    QCOMPARE(opened,
             QStringList{QLatin1Char('"') + harness.pathOf(QStringLiteral("Prova.xls")) + QLatin1Char('"')});

    // No to the second question: the file stays written, nothing is opened.
    harness.clearMessages();
    opened.clear();
    harness.answers = {true, false};
    QVERIFY(
        exportToSpreadsheet(QStringLiteral("Prova.xls"), QStringLiteral("S"), kColumns, rowsOf(cells), open));
    QCOMPARE(harness.questions.size(), 2);
    QVERIFY(opened.isEmpty());
    QCOMPARE(harness.fileBytes(QStringLiteral("Prova.xls")), expected);
}

void SpreadsheetTest::noToTheFirstQuestionLeavesTheFileAlone() {
    Harness harness;
    bool opened = false;
    harness.writeFile(QStringLiteral("Prova.xls"), "earlier export");
    harness.answers = {false};
    // A refusal returns false, like a failed write, but without a message.
    QVERIFY(!exportToSpreadsheet(QStringLiteral("Prova.xls"), QStringLiteral("S"), kColumns,
                                 rowsOf({{QStringLiteral("a"), QStringLiteral("b")}}),
                                 [&opened](const QString&) { opened = true; }));
    QCOMPARE(harness.questions, QStringList{kExportQuestionText});
    QVERIFY(harness.messages.isEmpty());
    QVERIFY(!opened);
    QCOMPARE(harness.fileBytes(QStringLiteral("Prova.xls")), QByteArray("earlier export"));
}

void SpreadsheetTest::failedWriteGivesTheMessageAndNoSuccessQuestion() {
    Harness harness;
    bool opened = false;
    // A folder of that name cannot be opened for writing, which makes the write fail.
    QVERIFY(QDir(harness.folder()).mkdir(QStringLiteral("Prova.xls")));
    harness.answers = {true, true};
    QVERIFY(!exportToSpreadsheet(QStringLiteral("Prova.xls"), QStringLiteral("S"), kColumns,
                                 rowsOf({{QStringLiteral("a"), QStringLiteral("b")}}),
                                 [&opened](const QString&) { opened = true; }));
    // The second yes stays unused, because the question about success follows a successful write
    // only.
    QCOMPARE(harness.questions, QStringList{kExportQuestionText});
    const RecordedMessage message = harness.onlyMessage();
    QCOMPARE(message.kind, platform::MessageKind::Plain);
    QCOMPARE(message.text, QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                          "Accertarsi che il file di Excel non sia gi\u00e0 aperto."));
    QVERIFY(!opened);
    // A missing folder is not created; the writer returns false and leaves telling the user to its
    // caller.
    QVERIFY(!writeSpreadsheetFile(harness.folder() + QStringLiteral("missing/Prova.xls"), QStringLiteral("S"),
                                  kColumns, SheetRows{}));
}

void SpreadsheetTest::gridEditsOnlyEditableColumnsAndExportsWhatItHolds() {
    // A column is a title, a width and whether the user may edit it; the grid starts with 10 rows.
    GridModel grid({{QStringLiteral("N."), 60, false},
                    {QStringLiteral("A"), 100, false},
                    {QStringLiteral("B"), 100, true}},
                   10);
    QCOMPARE(grid.rowCount(), 10);
    QCOMPARE(grid.headerData(2, Qt::Horizontal).toString(), QStringLiteral("B"));
    QVERIFY(!(grid.flags(grid.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(grid.flags(grid.index(0, 2)) & Qt::ItemIsEditable);
    QVERIFY(!grid.setData(grid.index(0, 1), QStringLiteral("x")));
    QVERIFY(grid.setData(grid.index(0, 2), QStringLiteral("y")));
    QCOMPARE(grid.cell(0, 1), QString());
    QCOMPARE(grid.cell(0, 2), QStringLiteral("y"));

    {
        // A fill sets the new row count and starts from empty cells: 10 rows become 2 and the "y"
        // typed above is gone. Row 5 lies outside and is dropped. The checks come after the block,
        // when the fill has been destroyed.
        GridFill fill(grid, 2);
        fill.set(0, 0, QStringLiteral("1"));
        fill.set(1, 1, QStringLiteral("b"));
        fill.set(5, 1, QStringLiteral("outside"));
    }
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.cell(0, 2), QString());
    QCOMPARE(grid.data(grid.index(1, 1)).toString(), QStringLiteral("b"));

    DataGrid view(nullptr, QStringLiteral("grdRecords"), grid.columns(), 3);
    QCOMPARE(view.objectName(), QStringLiteral("grdRecords"));
    QCOMPARE(view.columnWidth(1), 100);
    // Column 1 is not editable, yet setCell writes to it: the flag limits edits through setData,
    // not those made by the program.
    view.grid()->setCell(2, 1, QStringLiteral("c"));
    view.grid()->setCell(2, 2, QStringLiteral("d"));
    // The argument is the first grid column to export, so sheet column 0 is grid column 1 and the
    // "N." column is left out.
    const SheetRows rows = view.sheetRows(1);
    QCOMPARE(rows.count, 3);
    QCOMPARE(rows.cell(2, 0).toString(), QStringLiteral("c"));
    QCOMPARE(rows.cell(2, 1).toString(), QStringLiteral("d"));
    // Sheet column 2 would be grid column 3, which does not exist; it reads as empty.
    QCOMPARE(rows.cell(2, 2).toString(), QString());
}

void SpreadsheetTest::largeGridFileEqualsTheRowByRowFile() {
    // Enough rows for the file to be produced in blocks on several threads.
    Harness harness;
    DataGrid view(nullptr, QStringLiteral("grdRecords"),
                  {{QStringLiteral("N."), 60, false},
                   {QStringLiteral("A"), 100, false},
                   {QStringLiteral("B"), 100, true}},
                  10);
    const QStringList texts = {QStringLiteral("Forlì & Cantù"), QStringLiteral(" <x> "), QString(),
                               QStringLiteral("plain text of some length"), QStringLiteral("\u20ac\u4e2d")};
    {
        GridFill fill(*view.grid(), 5000);
        for (int row = 0; row < 5000; ++row) {
            fill.set(row, 0, QString::number(row + 1));
            fill.set(row, 1, texts[row % texts.size()] + QString::number(row));
            // Changes every 7 rows while column A changes at each row, so the two columns go
            // through different pairings of the texts.
            fill.set(row, 2, texts[(row / 7) % texts.size()]);
        }
    }
    const SheetRows concurrent = view.sheetRows(1);
    QVERIFY(concurrent.concurrent);
    // A copy with the flag off reads the same cells one row after another and gives the reference
    // for the concurrent result.
    SheetRows oneByOne = concurrent;
    oneByOne.concurrent = false;
    const QByteArray expected = buildSpreadsheet(QStringLiteral("S"), kColumns, oneByOne);
    QCOMPARE(buildSpreadsheet(QStringLiteral("S"), kColumns, concurrent), expected);
    QVERIFY(writeSpreadsheetFile(harness.pathOf(QStringLiteral("Grande.xls")), QStringLiteral("S"), kColumns,
                                 concurrent));
    QCOMPARE(harness.fileBytes(QStringLiteral("Grande.xls")), expected);
    // Ties the comparison to real content, as two equal but wrong files would pass above. Row 4995
    // takes text 0, since 4995 is a multiple of 5, followed by its own number.
    QVERIFY(expected.contains("<td style=\"text-align: left;\">Forl\xec &amp; Cant\xf9"
                              "4995</td>"));
}

QTEST_MAIN(SpreadsheetTest)
#include "test_spreadsheet.moc"
