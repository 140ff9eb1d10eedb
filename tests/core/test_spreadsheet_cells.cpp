/*
 * Builds one-column spreadsheets and compares them byte for byte with sheets put together by the
 * test support code. The cells go in as Unicode text, while the expected rows are given as
 * Windows-1252 bytes, with a question mark for each character the code page lacks. The same text
 * is also stored in a record, or passed through toCp1252, so that exports and records cannot drift
 * apart.
 */
#include "core/cp1252.h"
#include "core/record.h"
#include "core/spreadsheet.h"
#include "support/spreadsheet_files.h"

#include <QTest>
#include <algorithm>

namespace {

// The expected sheets repeat this title and width as {300, "Note"}; change them together.
const std::vector<SheetColumn> kColumns = {{QStringLiteral("Note"), 300}};

// The callback hands out views into cells, without copying, so the list must outlive the call. It
// only reads a const list, so overlapping calls do not disturb each other.
QByteArray sheetOf(const QStringList& cells, bool concurrent = false) {
    return buildSpreadsheet(
        QStringLiteral("S"), kColumns,
        SheetRows{int(cells.size()), [&cells](int row, int) { return QStringView(cells[row]); }, concurrent});
}

// Makes one row of one cell from each entry. The bytes are given as the sheet should hold them,
// entities included.
QList<test_sheets::Row> rowsOf(const QList<QByteArray>& cells) {
    QList<test_sheets::Row> rows;
    for (const QByteArray& cell : cells)
        rows.append({cell});
    return rows;
}

} // namespace

// Characters outside the code page in a spreadsheet cell come out as in the records.
class SpreadsheetCellsTest : public QObject {
    Q_OBJECT
private slots:
    void charactersBeyondTheCodePageAreOneQuestionMark_data();
    void charactersBeyondTheCodePageAreOneQuestionMark();
    void largeConcurrentExportEncodesAlike();
    void everyCharacterIsWrittenAsInTheRecords();
};

void SpreadsheetCellsTest::charactersBeyondTheCodePageAreOneQuestionMark_data() {
    QTest::addColumn<QString>("cell");
    // Rows wrap their bytes in QByteArray because Qt Test turns a bare literal into a QString,
    // which would not fit this column.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("emoji") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    // Four UTF-16 units but two characters, so two marks and not four.
    QTest::newRow("two in a row") << QStringLiteral("\U0001F600\U00010348") << QByteArray("??");
    QTest::newRow("at the end") << QStringLiteral("caff\u00e8 \U0001F600") << QByteArray("caff\xe8 ?");
    QTest::newRow("outside the code page, inside the first plane")
        << QStringLiteral("\u0142") << QByteArray("?");
    // A high half with no low half after it gives one mark, and the "x" that follows must not be
    // swallowed with it.
    QTest::newRow("lone high half") << QString(QChar(0xD83D)) + QStringLiteral("x") << QByteArray("?x");
    QTest::newRow("lone low half") << QStringLiteral("x") + QChar(0xDE00) << QByteArray("x?");
}

void SpreadsheetCellsTest::charactersBeyondTheCodePageAreOneQuestionMark() {
    QFETCH(QString, cell);
    QFETCH(QByteArray, bytes);
    QCOMPARE(sheetOf({cell}), test_sheets::expectedSpreadsheet("S", {{300, "Note"}}, rowsOf({bytes})));
    // The same text saved in a record field.
    static constexpr FieldSpec kFields[] = {{"Note", 250}};
    static constexpr RecordLayout kLayout{kFields};
    Record record(kLayout);
    record.setText(0, cell);
    QCOMPARE(QByteArray(record.view().storedBytes(0).data(), record.view().storedBytes(0).size()), bytes);
}

// With 3000 numbered rows, a row lost, repeated or out of order changes the bytes, just as a wrong
// encoding would.
void SpreadsheetCellsTest::largeConcurrentExportEncodesAlike() {
    QStringList cells;
    QList<QByteArray> expected;
    for (int i = 0; i < 3000; ++i) {
        cells.append(QStringLiteral("%1 \U0001F600").arg(i));
        expected.append(QByteArray::number(i) + " ?");
    }
    QCOMPARE(sheetOf(cells, true), test_sheets::expectedSpreadsheet("S", {{300, "Note"}}, rowsOf(expected)));
}

void SpreadsheetCellsTest::everyCharacterIsWrittenAsInTheRecords() {
    // Each character of the first plane between two letters, one row each; the three mark-up
    // characters are written as entities.
    QStringList cells;
    QList<QByteArray> expected;
    // The counter is an int: a char16_t would wrap from 0xFFFF to 0 and the loop would never end.
    for (int code = 0; code < 0x10000; ++code) {
        const QChar c{char16_t(code)};
        cells.append(QStringLiteral("x") + c + QStringLiteral("x"));
        // Surrogate halves stand alone between the letters, so each is expected as one mark. Code
        // 0 stays a byte of its own, since QByteArray keeps its length.
        QByteArray bytes = toCp1252(QString(c));
        if (c == u'&')
            bytes = "&amp;";
        else if (c == u'<')
            bytes = "&lt;";
        else if (c == u'>')
            bytes = "&gt;";
        expected.append("x" + bytes + "x");
    }
    const QByteArray sheet = sheetOf(cells);
    const QByteArray wanted = test_sheets::expectedSpreadsheet("S", {{300, "Note"}}, rowsOf(expected));
    if (sheet != wanted) {
        // With both ends given, std::mismatch stops at the shorter sheet, so sheets of different
        // lengths are compared without reading past either.
        const qsizetype at =
            std::mismatch(sheet.begin(), sheet.end(), wanted.begin(), wanted.end()).first - sheet.begin();
        // Shows up to 60 bytes from 40 before the difference: for byte 1000, bytes 960 to 1019.
        // Near the beginning the start is held at 0.
        QFAIL(qPrintable(QStringLiteral("differs at byte %1: %2")
                             .arg(at)
                             .arg(QString::fromLatin1(sheet.mid(std::max<qsizetype>(0, at - 40), 60)))));
    }
}

QTEST_GUILESS_MAIN(SpreadsheetCellsTest)
#include "test_spreadsheet_cells.moc"
