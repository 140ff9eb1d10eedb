#pragma once
#include "common/export_window.h"

#include <QStringList>
#include <vector>

namespace customers {

// The exported columns: grid columns 1 to 25 (column 0 is the row number).
std::span<const ExportColumn> exportColumns();
std::vector<SheetColumn> exportSheetColumns();

inline const QString kExportFileName = QStringLiteral("Clienti.xls");
inline const QString kExportSheetName = QStringLiteral("Riepilogo Clienti");

} // namespace customers

// The customer export: the whole archive in a grid, some columns editable, written to "Clienti.xls".
// The archive is only read.
class TfrmExpClienti : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget* parent = nullptr);

    static QString helpTitle();
    static QStringList helpParagraphs();
};

extern TfrmExpClienti* frmExpClienti;
