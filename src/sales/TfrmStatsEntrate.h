#pragma once
#include "common/forms.h"

#include <array>

class QLabel;
class QPushButton;
class QToolButton;
namespace platform {
class ChartView;
}

// The revenue chart: the income of each month of the year asked for in the request window, as 3D
// bars or a 3D pie, printed in as many copies as asked.
class TfrmStatsEntrate : public Dialog {
    Q_OBJECT
public:
    explicit TfrmStatsEntrate(QWidget* parent = nullptr);

    QLabel* lblTitolo;
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    platform::ChartView* ChartStats;
    QPushButton* btnTorta;
    QPushButton* btnBarre;
    QPushButton* btnStampa;
    QPushButton* btnEsci;
    QToolButton* cmdGuida;
    QLabel* panInfo;
    QLabel* lblFile;
    // memGennaio .. memDicembre: each month's total as text.
    std::array<QLabel*, 12> memMonths;

public slots:
    void btnTortaClick();
    void btnBarreClick();
    void btnStampaClick();
    void btnEsciClick();
    void cmdGuidaClick();

protected:
    void FormShow() override;
};

extern TfrmStatsEntrate* frmStatsEntrate;
