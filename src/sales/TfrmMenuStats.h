#pragma once
#include "common/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The revenue chart request, the main window of its area: the year whose monthly income the chart
// shows.
class TfrmMenuStats : public Form {
    Q_OBJECT
public:
    explicit TfrmMenuStats(QWidget* parent = nullptr);

    QLabel* lblInformazioni;
    QLabel* intAnnoPreventivi;
    QLabel* titAnnoPreventivi;
    QLineEdit* txtAnnoPreventivi;
    QPushButton* btnApriPreventivi;
    QLabel* lblFile;
    QToolButton* imgGuida;
    QToolButton* imgEsci;

public slots:
    void btnApriPreventiviClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TfrmMenuStats* frmMenuStats;

// The help of the revenue chart, shown by the request and by the chart.
void showRevenueChartHelp(QWidget* owner);
