#pragma once
#include "common/forms.h"
#include "core/record.h"
#include "core/tag_table.h"

#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ResultList;

// The staff search: up to ten filters, the sorted result list, find-next and print; a double click
// returns the chosen person to the window named by the caller's tag in lblMemory.
class TfrmTrovaIstruttori : public Dialog {
    Q_OBJECT
public:
    explicit TfrmTrovaIstruttori(QWidget* parent = nullptr);

    // What a double click writes for each caller tag; a tag not here writes nothing.
    using PickBranch = std::function<void(const RecordView& record, int recordNumber)>;
    // Registered by the areas whose windows take a person: "istruttori" (the staff card),
    // "scadenzario" and "scadenzario_op" (the appointment card's agent and operator).
    static TagTable<PickBranch>& pickBranches();

    // Filter page.
    QWidget* panAvvio;
    QLineEdit* txtCognome;
    QLineEdit* txtNome;
    QLineEdit* txtCodice;
    QLineEdit* txtCategoria;
    QLineEdit* txtCodFisc;
    QLineEdit* txtIva;
    QLineEdit* txtFamiliari;
    QLineEdit* txtProdotti;
    QLineEdit* txtAcquisto;
    QLineEdit* txtNote;
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
    QLabel* lblConta;
    QLabel* lblAttendere;
    QLabel* lblMemory;

    // Result page.
    QWidget* panContainer;
    ResultList* lstRecords;
    QLabel* lblTrovate;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

public slots:
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::vector<QLineEdit*> filterBoxes() const;
};

extern TfrmTrovaIstruttori* frmTrovaIstruttori;
