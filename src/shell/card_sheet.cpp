/*
 * Passes a card's finished sheet to the platform's report functions and tells the user about the
 * outcome. Both functions take the sheet read-only and return nothing, so a caller cannot learn
 * from them whether the work succeeded.
 */
#include "shell/card_sheet.h"

#include "core/app_folder.h"
#include "platform/messages.h"
#include "shell/TMisc.h"

namespace card_sheet {

void print(const platform::ReportDocument& sheet, QWidget* parent) {
    if (!platform::printReport(sheet, parent))
        platform::showError(kFailureText);
}

void writePdf(const platform::ReportDocument& sheet, const QString& fileName) {
    // The two parts are joined with no separator added here, so the folder's text has to end with
    // one.
    const QString path = core::executableFolder() + fileName;
    if (!platform::writeReportPdf(sheet, path)) {
        platform::showError(kFailureText);
        return;
    }
    if (platform::askQuestion(QStringLiteral(
            "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?")))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

} // namespace card_sheet
