#pragma once
#include "common/search_window.h"
#include "warehouse/article_filters.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The article import of the sale card: finds an article of the warehouse and copies its code, type,
// description and price with VAT into the window named by the caller's tag ("registro": the sale
// card), lowering its stock by the quantity sold or leaving it alone.
class TfrmImportaMagazzino : public SearchWindow, public ArticleFilters {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget* parent = nullptr);

    // What an import writes for each caller tag: the article record and its number.
    using PickBranch = ::PickBranch;
    static TagTable<PickBranch>& pickBranches();

    // Details of the clicked article and the import.
    QLabel* lblCodice;
    QLabel* lblDescrizione;
    QLabel* lblGiacenza;
    QLineEdit* txtQuant;
    QPushButton* btnAggiorna;
    QPushButton* btnNonAggiornare;
    QLabel* lblPosizione;
    QLabel* lblCosto;
    QLabel* lblValore;
    QPushButton* btnValore;

public slots:
    void lstRecordsClick();
    void btnAggiornaClick();
    void btnNonAggiornareClick();
    void btnValoreClick();

private:
    enum class StockUpdate { Lower, Keep };
    void importArticle(StockUpdate update);
};

extern TfrmImportaMagazzino* frmImportaMagazzino;
