/*
 * Runs the export as a dialogue with the user: ask, write the file through writeSpreadsheetFile,
 * then report a failure or offer to open the result.
 */
#include "common/spreadsheet_export.h"

#include "core/app_folder.h"
#include "platform/messages.h"

const QString kExportQuestionText =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                   "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kExportDoneQuestionText = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kExportFailureText =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file "
                   "di Excel non sia già aperto.");

bool exportToSpreadsheet(const QString& fileName, const QString& sheetName,
                         const std::vector<SheetColumn>& columns, const SheetRows& rows,
                         const ShellOpener& open) {
    // A refusal returns false without a message, before any file is touched.
    if (!platform::askQuestion(kExportQuestionText))
        return false;
    // The folder already ends with a slash, so the name can follow directly.
    const QString path = core::executableFolder() + fileName;
    if (!writeSpreadsheetFile(path, sheetName, columns, rows)) {
        platform::showPlain(kExportFailureText);
        return false;
    }
    // An empty opener is skipped, as calling it would throw.
    if (platform::askQuestion(kExportDoneQuestionText) && open)
        open(QLatin1Char('"') + path + QLatin1Char('"'));
    return true;
}
