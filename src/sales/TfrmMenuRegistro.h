#pragma once
#include "common/forms.h"
#include "core/tag_table.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The year menu: the main window of the sales area. The user opens a year's register in the sale
// card or goes to the profit statement; where the menu hands over when it closes is its own
// lblMemory.
class TfrmMenuRegistro : public Form {
    Q_OBJECT
public:
    explicit TfrmMenuRegistro(QWidget* parent = nullptr);

    // What closing the menu shows, by the trimmed lblMemory ("avvio", "registro", "stat_profitti"),
    // registered from program/. A route nobody registered goes back to the start window, so the
    // user is never left without a window.
    static TagTable<std::function<void()>>& routes();

    QLabel* lblInformazioni;
    QLabel* intAnnoFatture;
    QLabel* titAnnoFatture;
    QLineEdit* txtAnnoFatture;
    QPushButton* btnApriFatture;
    QLabel* intAnnoRiepStats;
    QPushButton* btnApriRiepStats;
    QToolButton* imgGuida;
    QToolButton* imgEsci;
    QLabel* lblMemory;

public slots:
    void btnApriFattureClick();
    void btnApriRiepStatsClick();
    void imgEsciClick();
    void imgGuidaClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TfrmMenuRegistro* frmMenuRegistro;
