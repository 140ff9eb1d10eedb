#pragma once
// The bytes an export must write, built piece by piece as the file format lists them, independently
// of the program's own writer. Texts are given already encoded (Windows-1252, entities written out).
#include <QByteArray>
#include <QList>

namespace test_sheets {

struct HeaderCell {
    int width;
    QByteArray title;
};

using Row = QList<QByteArray>;

inline QByteArray expectedSpreadsheet(const QByteArray& sheet, const QList<HeaderCell>& header,
                                      const QList<Row>& rows) {
    QByteArray out =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">";
    out += "<head>";
    out += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
    out += "<!--[if gte mso 9]><xml>";
    out += "<x:ExcelWorkbook>";
    out += "<x:ExcelWorksheets>";
    out += "<x:ExcelWorksheet>";
    out += "<x:Name>" + sheet + "</x:Name>";
    out += "<x:WorksheetOptions>";
    out += "<x:Selected/>";
    out += "<x:Panes>";
    out += "<x:Pane>";
    out += "<x:Number>1</x:Number>";
    out += "<x:ActiveRow>3</x:ActiveRow>";
    out += "</x:Pane>";
    out += "</x:Panes>";
    out += "<x:ProtectContents>False</x:ProtectContents>";
    out += "<x:ProtectObjects>False</x:ProtectObjects>";
    out += "<x:ProtectScenarios>False</x:ProtectScenarios>";
    out += "</x:WorksheetOptions>";
    out += "</x:ExcelWorksheet>";
    out += "</x:ExcelWorksheets>";
    out += "</x:ExcelWorkbook>";
    out += "</xml><![endif]-->";
    out += "</head>";
    out += "<body>";
    out += "<table x:str>";
    out += "<tr>";
    for (const HeaderCell& cell : header)
        out += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(cell.width) +
               ">" + cell.title + "</td>";
    out += "</tr>";
    for (const Row& row : rows) {
        out += "<tr>";
        for (const QByteArray& cell : row)
            out += "<td style=\"text-align: left;\">" + cell + "</td>";
        out += "</tr>";
    }
    out += "</table>";
    out += "</body>";
    out += "</html>";
    return out;
}

// `count` rows of `columns` empty cells (a grid left as designed).
inline QList<Row> emptyRows(int count, int columns) {
    return QList<Row>(count, Row(columns));
}

} // namespace test_sheets
