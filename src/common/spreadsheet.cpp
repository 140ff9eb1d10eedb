/*
 * Builds an HTML page with one table, plus the XML settings with which Excel shows it as a named
 * worksheet. produceSheet emits the whole page in order into a SheetOutput, which either keeps the
 * bytes or passes them to a sink. buildSpreadsheet uses it without a sink and returns the bytes;
 * writeSpreadsheetFile gives it a sink that writes to a QFile. exportToSpreadsheet puts the user's
 * questions and the failure message around the file variant.
 */
#include "common/spreadsheet.h"

#include "common/cp1252.h"
#include "common/text.h"
#include "platform/app_folder.h"
#include "platform/messages.h"

#include <QFile>
#include <string_view>

const QString kExportQuestionText =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                   "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kExportDoneQuestionText = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kExportFailureText =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file "
                   "di Excel non sia già aperto.");

namespace {

// Stops inside the worksheet name, which produceSheet writes next. The charset declared here has
// to agree with the bytes putText makes through toCp1252, or accented letters would show wrongly.
constexpr std::string_view kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";

// Ends with an open row, so the title cells follow directly and produceSheet closes that row
// without having opened it.
constexpr std::string_view kAfterSheetName = "</x:Name>"
                                             "<x:WorksheetOptions>"
                                             "<x:Selected/>"
                                             "<x:Panes>"
                                             "<x:Pane>"
                                             "<x:Number>1</x:Number>"
                                             "<x:ActiveRow>3</x:ActiveRow>"
                                             "</x:Pane>"
                                             "</x:Panes>"
                                             "<x:ProtectContents>False</x:ProtectContents>"
                                             "<x:ProtectObjects>False</x:ProtectObjects>"
                                             "<x:ProtectScenarios>False</x:ProtectScenarios>"
                                             "</x:WorksheetOptions>"
                                             "</x:ExcelWorksheet>"
                                             "</x:ExcelWorksheets>"
                                             "</x:ExcelWorkbook>"
                                             "</xml><![endif]-->"
                                             "</head>"
                                             "<body>"
                                             "<table x:str>"
                                             "<tr>";

// Left open after the equals sign: a column width of 80 completes it as width=80 and the closing
// bracket.
constexpr std::string_view kTitleCellStart = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr std::string_view kCellStart = "<td style=\"text-align: left;\">";
constexpr std::string_view kCellEnd = "</td>";
constexpr std::string_view kRowStart = "<tr>";
constexpr std::string_view kRowEnd = "</tr>";
constexpr std::string_view kTail = "</table>"
                                   "</body>"
                                   "</html>";

// Collects the file's bytes and hands them on in large pieces, so that a file of any size is
// written with few system calls and never held whole in memory.
class SheetOutput {
public:
    using Sink = std::function<bool(const QByteArray&)>;
    static constexpr qsizetype kPieceSize = 1 << 20;

    // With a sink, room is reserved for one piece and some excess, because pass() looks at the
    // size only between rows and the last row may go over the limit.
    explicit SheetOutput(Sink sink = {}) : m_sink(std::move(sink)) {
        if (m_sink)
            m_bytes.reserve(kPieceSize + 4096);
    }

    // Adds the text unchanged, so it suits mark-up only; titles, names and cell values have to go
    // through putText.
    void put(std::string_view text) { m_bytes.append(text.data(), qsizetype(text.size())); }
    void putBytes(const QByteArray& bytes) { m_bytes.append(bytes); }

    // Trimmed, in Windows-1252, with the three mark-up characters as entities.
    void putText(const QString& text) {
        const QString cell = trimText(text);
        for (const QChar c : cell) {
            const char16_t code = c.unicode();
            // Below 0x80 a character has the same single byte in Windows-1252, so only the others
            // need the converter.
            if (code >= 0x80) {
                putBytes(toCp1252(QString(c)));
                continue;
            }
            switch (code) {
            case '&':
                put("&amp;");
                break;
            case '<':
                put("&lt;");
                break;
            case '>':
                put("&gt;");
                break;
            default:
                m_bytes.append(char(code));
            }
        }
    }

    // Passes the collected bytes on when enough have gathered; false once a write has failed.
    bool pass() {
        // Without a sink nothing is ever passed on and the result stays true; below the limit the
        // result of the earlier writes is repeated.
        if (!m_sink || m_bytes.size() < kPieceSize)
            return m_ok;
        return flush();
    }

    bool flush() {
        // Once m_ok is false the sink is not called again, so a later piece cannot land after a
        // gap and hide the failure.
        if (m_sink && m_ok && !m_bytes.isEmpty())
            m_ok = m_sink(m_bytes);
        // Without a sink these bytes are the result itself and must survive the flush.
        if (m_sink)
            m_bytes.clear();
        return m_ok;
    }

    // A modifiable reference, so that buildSpreadsheet can move the bytes out instead of copying
    // them.
    QByteArray& bytes() { return m_bytes; }

private:
    // Empty when the sheet is built in memory.
    Sink m_sink;
    QByteArray m_bytes;
    bool m_ok = true;
};

// Returns false when a write failed; without a sink it returns true. With no columns or rows it
// still writes a complete page.
bool produceSheet(SheetOutput& out, const QString& sheetName, const std::vector<SheetColumn>& columns,
                  const SheetRows& rows) {
    out.put(kHead);
    out.putText(sheetName);
    out.put(kAfterSheetName);
    for (const SheetColumn& column : columns) {
        out.put(kTitleCellStart);
        out.putBytes(QByteArray::number(column.width));
        out.put(">");
        out.putText(column.title);
        out.put(kCellEnd);
    }
    out.put(kRowEnd);
    const int columnCount = int(columns.size());
    for (int row = 0; row < rows.count; ++row) {
        out.put(kRowStart);
        for (int column = 0; column < columnCount; ++column) {
            out.put(kCellStart);
            out.putText(rows.cell(row, column));
            out.put(kCellEnd);
        }
        out.put(kRowEnd);
        // Checked once per row: after a failed write no more cells are fetched.
        if (!out.pass())
            return false;
    }
    out.put(kTail);
    // Sends what is left, including the tail, which a sheet smaller than one piece needs to reach
    // the file at all.
    return out.flush();
}

} // namespace

QByteArray buildSpreadsheet(const QString& sheetName, const std::vector<SheetColumn>& columns,
                            const SheetRows& rows) {
    SheetOutput out;
    // The result can be ignored, since without a sink no write can fail.
    produceSheet(out, sheetName, columns, rows);
    return std::move(out.bytes());
}

bool writeSpreadsheetFile(const QString& path, const QString& sheetName,
                          const std::vector<SheetColumn>& columns, const SheetRows& rows) {
    QFile file(path);
    // Truncating empties an existing file at once, so a failure later on leaves a partial file and
    // not the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The sink refers to file, which therefore has to outlive out. A write of fewer bytes than
    // asked counts as failed.
    SheetOutput out([&file](const QByteArray& bytes) { return file.write(bytes) == bytes.size(); });
    bool written = produceSheet(out, sheetName, columns, rows);
    // The flush stands first so that it runs even when an earlier write has failed.
    written = file.flush() && written;
    file.close();
    // The error is read after closing, so that a failure while closing counts too.
    return written && file.error() == QFileDevice::NoError;
}

// Returns false both when the user declines and when writing fails, but only the failure shows a
// message. Declining to open the finished file still returns true.
bool exportToSpreadsheet(const QString& fileName, const QString& sheetName,
                         const std::vector<SheetColumn>& columns, const SheetRows& rows,
                         const ShellOpener& open) {
    if (!platform::askQuestion(kExportQuestionText))
        return false;
    const QString path = platform::executableFolder() + fileName;
    if (!writeSpreadsheetFile(path, sheetName, columns, rows)) {
        platform::showPlain(kExportFailureText);
        return false;
    }
    // Calling an empty std::function would throw, hence the test. The quotes keep a path with
    // spaces together as one argument.
    if (platform::askQuestion(kExportDoneQuestionText) && open)
        open(QLatin1Char('"') + path + QLatin1Char('"'));
    return true;
}
