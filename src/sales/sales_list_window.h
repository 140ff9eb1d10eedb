#pragma once
#include "common/export_window.h"
#include "sales/sales_grid.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// The daily, monthly and yearly sales lists and the register export: the sales of the year open on
// the sale card in a grid, exported as a spreadsheet. The daily and monthly lists first ask for the
// day and month on a panel that covers the window until "Visualizza" has filled the grid.
class SalesListWindow : public ExportWindow {
    Q_OBJECT
public:
    struct Kind {
        sales::SalesSelection::Period period;
        QString caption;
        QString fileName;
        QString sheetName;
        QString helpTitle;
        QStringList helpParagraphs;
    };
    SalesListWindow(QWidget* parent, const Kind& kind);

    // The selection panel (daily and monthly lists only; nullptr otherwise).
    QWidget* panAnno = nullptr;
    QComboBox* cboSelezione = nullptr;
    QComboBox* cboGiorno = nullptr; // daily list only
    QLabel* lblAnno = nullptr;
    QLabel* lblApri = nullptr;
    QPushButton* btnVisualizza = nullptr;
    QToolButton* icoGuida = nullptr;
    QToolButton* icoEsci = nullptr;

public slots:
    void btnVisualizzaClick();

protected:
    void FormShow() override;
    void fillGrid() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Fills the grid with the chosen sales; true when the year file held any record.
    bool fillWith(const sales::SalesSelection& selection);

    sales::SalesSelection::Period m_period;
};
