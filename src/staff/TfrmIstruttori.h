#pragma once
#include "common/card_binding.h"
#include "common/commands.h"
#include "core/record.h"
#include "platform/report.h"
#include "shell/card_window.h"
#include "staff/staff_rules.h"

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The staff card: the main window of the staff area. It shows one record of "Dipendenti.pro" at a
// time, browses the archive, clears itself for a new person and saves.
class TfrmIstruttori : public CardWindow, public CardAttachments, public CardBrowsing {
    Q_OBJECT
public:
    explicit TfrmIstruttori(QWidget* parent = nullptr);
    ~TfrmIstruttori() override;

    // Shows the record in the card: its 45 fields, the six hidden labels and the record number. Used
    // by browsing, the search and the renewal list.
    void loadCard(const RecordView& record, int recordNumber);

    // The texts of the boxes as they stand, saved or not.
    staff::CardTexts cardTexts() const;

    // The staff sheet of frmIstruttori as it stands, saved or not; nullopt without the card.
    static std::optional<platform::ReportDocument> currentSheet();

    // Boxes and combos in the order of the record's fields (the binding builds them).
    QLineEdit* txtCognome;
    QLineEdit* txtNome;
    QLineEdit* txtCodFisc;
    QLineEdit* txtSesso;
    QLineEdit* txtDataNasc;
    QLineEdit* txtComuneNasc;
    QComboBox* txtProvNasc;
    QLineEdit* txtIva;
    QLineEdit* txtIndirizzo;
    QLineEdit* txtCap;
    QLineEdit* txtComuneRes;
    QComboBox* txtProvRes;
    QLineEdit* txtStato;
    QLineEdit* txtFamiliari;
    QLineEdit* txtRecapito;
    QLineEdit* txtTelCasa;
    QLineEdit* txtTelCel;
    QLineEdit* txtTelUff;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    QLineEdit* txtQualifiche;
    QLineEdit* txtProfessione;
    QLineEdit* txtIban;
    QLineEdit* txtIntestatario;
    QLineEdit* txtBanca;
    QLineEdit* txtCarta;
    QLineEdit* txtScadeCarta;
    QLineEdit* txtProdotti;
    QLineEdit* txtPagamento;
    QLineEdit* txtNote;
    QLineEdit* txtTipoDoc;
    QLineEdit* txtNumDoc;
    QLineEdit* txtEnteRil;
    QLineEdit* txtDataRil;
    QLineEdit* txtDataSca;
    QLineEdit* txtCodice;
    QLineEdit* txtCategoria;
    QLineEdit* txtZona;
    QLineEdit* txtAcquisto;
    QLineEdit* txtDecorrenza;
    QLineEdit* txtScadenza;
    QLineEdit* txtPreavviso;
    QLineEdit* txtTotale;
    QLineEdit* txtFrazionamento;
    QLineEdit* txtRata;

    QLabel* panInfo;

    QToolButton* cmdNuovo;
    QToolButton* cmdSalva;
    QToolButton* cmdTrova;
    QToolButton* cmdFile;
    QToolButton* cmdAnteprima;
    QToolButton* cmdStampa;
    QToolButton* cmdEsporta;
    QToolButton* cmdScaduti;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QToolButton* btnCodFisc;
    QToolButton* btnIva;
    QToolButton* btnEmail;
    QToolButton* btnIban;
    QToolButton* btnCarta;

public slots:
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdScadutiClick();
    void cmdGuidaClick();
    void btnCodFiscClick();
    void btnIvaClick();
    void btnEmailClick();
    void btnIbanClick();
    void btnCartaClick();

protected:
    void resetCard() override { ResetStaffCard(); }

private:
    void ResetStaffCard();

    std::unique_ptr<CardBinding> m_binding;
    std::unique_ptr<CardFile> m_file;
    std::unique_ptr<CommandSet> m_commands;
};

extern TfrmIstruttori* frmIstruttori;
