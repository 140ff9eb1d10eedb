#pragma once
#include "core/spreadsheet.h"

#include <QString>
#include <functional>
#include <vector>

// Hands a text (here a quoted path) to the desktop, as TMisc::Open does.
using ShellOpener = std::function<void(const QString& sCommand)>;

// The export command of every export window: the question before, the file `fileName` next to the
// executable, the failure message, the question that offers to open the file and the opening.
// true when the file was written.
bool exportToSpreadsheet(const QString& fileName, const QString& sheetName,
                         const std::vector<SheetColumn>& columns, const SheetRows& rows,
                         const ShellOpener& open);

extern const QString kExportQuestionText;
extern const QString kExportDoneQuestionText;
extern const QString kExportFailureText;
