#pragma once
#include "common/forms.h"

class QLabel;

// The sale card: one sale of the year file that the year menu opened.
class TfrmRegistro : public Form {
    Q_OBJECT
public:
    explicit TfrmRegistro(QWidget* parent = nullptr);

    // What the year menu's "Apri" sets: the file, the caption and the year of new sales.
    void openYear(const QString& year, const QString& path);

    QLabel* lblFile;
    QLabel* lblAnnoRit;

protected:
    void FormClose() override;
};

extern TfrmRegistro* frmRegistro;
