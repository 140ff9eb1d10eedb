#pragma once
#include "common/export_window.h"

#include <span>
#include <vector>

namespace warehouse {

// The exported columns: grid columns 1 to 23 (column 0 is the row number).
std::span<const ExportColumn> exportColumns();

inline const QString kExportFileName = QStringLiteral("Magazzino.xls");
inline const QString kExportSheetName = QStringLiteral("Magazzino");

} // namespace warehouse

// The warehouse export: the whole archive in a grid, a few columns editable, written to
// "Magazzino.xls". The archive is only read.
class TfrmExpMagazzino : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget* parent = nullptr);
};

extern TfrmExpMagazzino* frmExpMagazzino;
