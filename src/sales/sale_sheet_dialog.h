#pragma once
#include "common/forms.h"
#include "platform/report.h"

#include <QStringList>

class QLabel;
class QPushButton;

// The two small windows of the sale sheet: a title, a few lines of explanation, "Annulla" and the
// action button. Both fill the same sheet from the sale card as it stands, saved or not.
class SaleSheetDialog : public Dialog {
    Q_OBJECT
public:
    SaleSheetDialog(QWidget* parent, const QString& caption, const QString& title, const QStringList& lines,
                    const QString& action);

    QLabel* lblTitolo;
    QPushButton* btnAnnulla;
    QPushButton* btnStampa;

public slots:
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    // What the action does with the filled sheet.
    virtual void produce(const platform::ReportDocument& sheet) = 0;
};
