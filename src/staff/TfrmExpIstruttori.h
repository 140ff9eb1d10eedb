#pragma once
#include "common/export_window.h"

#include <vector>

namespace staff {

// The exported columns: grid columns 1 to 25 (column 0 is the row number).
std::span<const ExportColumn> exportColumns();
std::vector<SheetColumn> exportSheetColumns();

inline const QString kExportFileName = QStringLiteral("Personale_Interno.xls");
inline const QString kExportSheetName = QStringLiteral("Personale Interno");

} // namespace staff

// The staff export: the whole archive in a grid, some columns editable, written to
// "Personale_Interno.xls". The archive is only read.
class TfrmExpIstruttori : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpIstruttori(QWidget* parent = nullptr);
};

extern TfrmExpIstruttori* frmExpIstruttori;
