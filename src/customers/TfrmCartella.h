#pragma once
#include "common/forms.h"

class QLabel;
class QPushButton;

// The document folder of a saved customer: "Cliente_" and the record number, next to the executable.
class TfrmCartella : public Dialog {
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget* parent = nullptr);

    QPushButton* btnApriCartella;
    QPushButton* btnChiudi;
    // The record number of the customer.
    QLabel* lblMemory;

public slots:
    void btnApriCartellaClick();
    void btnChiudiClick();
};

extern TfrmCartella* frmCartella;

namespace customers {
// The folder of the customer with that record number.
QString customerFolderPath(const QString& recordNumber);
} // namespace customers
