#pragma once
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The stock dialog of the article card: adds a quantity to the card's stock or subtracts one, in
// the mode its caller writes into lblAggiunta, and writes the new stock into the card.
class TfrmGiacenza : public Dialog {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* parent = nullptr);

    static inline const QString kAddMode = QStringLiteral("Quantità da aggiungere:");
    static inline const QString kSubtractMode = QStringLiteral("Quantità da sottrarre:");

    QLineEdit* txtGiacenza;
    QLabel* lblAggiunta;
    QLineEdit* txtAggiunta;
    QPushButton* btnTotale;
    QLineEdit* txtTotale;
    QPushButton* btnAggiorna;
    QPushButton* btnChiudi;

public slots:
    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();
};

extern TfrmGiacenza* frmGiacenza;
