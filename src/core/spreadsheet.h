#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

// The spreadsheet export of every area: an HTML table with spreadsheet mark-up, in Windows-1252, on
// one line, saved under a ".xls" name next to the executable.

// One exported column: the header text and the width written for it.
struct SheetColumn {
    QString title;
    int width;
};

// The rows to export: how many, and the text of each cell. `column` counts the exported columns
// from 0, in the order of the column list. The text must stay valid while the export runs.
// `concurrent` tells that cell() only reads data that nothing changes during the export, so that a
// large export may produce its rows on several threads at once.
struct SheetRows {
    int count = 0;
    std::function<QStringView(int row, int column)> cell;
    bool concurrent = false;
};

// The whole file. Cells are trimmed; "&", "<" and ">" in cells and in the sheet name are written as
// entities, so that the spreadsheet shows the text as it stands.
QByteArray buildSpreadsheet(const QString& sheetName, const std::vector<SheetColumn>& columns,
                            const SheetRows& rows);

// Creates or empties the file at `path` and writes the spreadsheet into it, checking every write.
// false when the file could not be created or written; what was written before stays.
bool writeSpreadsheetFile(const QString& path, const QString& sheetName,
                          const std::vector<SheetColumn>& columns, const SheetRows& rows);
