#pragma once
#include "common/data_grid.h"
#include "common/forms.h"
#include "common/input_behaviours.h"
#include "common/spreadsheet_export.h"

#include <memory>
#include <vector>

class QLabel;
class QToolButton;

namespace staff {

// Grid column 0 is the row number; columns 1 to 25 are the exported ones.
std::vector<GridColumn> exportGridColumns();
std::vector<SheetColumn> exportSheetColumns();

// Fills the grid with every person of the archive, one row each. With nobody the grid keeps its
// rows; a failed access to the archive stops the filling silently, keeping the rows read so far.
void fillExportGrid(GridModel& grid);

inline const QString kExportFileName = QStringLiteral("Personale_Interno.xls");
inline const QString kExportSheetName = QStringLiteral("Personale Interno");

} // namespace staff

// The staff export: the whole archive in a grid, some columns editable, written to
// "Personale_Interno.xls". The archive is only read.
class TfrmExpIstruttori : public Dialog {
    Q_OBJECT
public:
    explicit TfrmExpIstruttori(QWidget* parent = nullptr);
    ~TfrmExpIstruttori() override;

    DataGrid* grdRecords;
    QToolButton* cmdEsporta;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QLabel* panInfo;

public slots:
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void FormShow() override;

private:
    std::unique_ptr<HintLine> m_hints;
};

extern TfrmExpIstruttori* frmExpIstruttori;
