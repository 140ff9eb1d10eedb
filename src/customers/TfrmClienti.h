#pragma once
#include "common/card_binding.h"
#include "common/commands.h"
#include "core/record.h"
#include "core/tag_table.h"
#include "platform/report.h"
#include "shell/card_window.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The customer card: the main window of the customer area. It shows one record of "Clienti.pro" at a
// time, browses the archive, clears itself for a new customer and saves.
class TfrmClienti : public CardWindow, public CardAttachments, public CardBrowsing {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* parent = nullptr);
    ~TfrmClienti() override;

    // Shows the record in the card: its fields, the flag (unchanged when neither "Sì" nor "No"), the
    // six hidden labels and the record number. Used by browsing, the search and the call-back list.
    void loadCard(const RecordView& record, int recordNumber);

    // The record the card would save now: every box trimmed and cut to its field.
    Record cardRecord() const;

    // What the launch buttons open, by caption ("Nuova vendita", "Riepilogo vendite", "Nuovo
    // appuntamento"), registered by the sales and schedule areas; an unregistered launch does nothing.
    static TagTable<std::function<void()>>& launches();

    // Boxes and combos, in the order of the record's fields (the binding builds them).
    QLineEdit* txtCliente;
    QLineEdit* txtDataNasc;
    QLineEdit* txtComuneNasc;
    QComboBox* txtProvNasc;
    QLineEdit* txtSesso;
    QLineEdit* txtRecapito;
    QLineEdit* txtIndirizzoRes;
    QComboBox* txtProvRes;
    QLineEdit* txtComuneRes;
    QLineEdit* txtCapRes;
    QLineEdit* txtEstremi;
    QLineEdit* txtTelCasa;
    QLineEdit* txtTelUff;
    QLineEdit* txtTelCel;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    QLineEdit* txtCodFisc;
    QLineEdit* txtCarta;
    QLineEdit* txtScadeCarta;
    QLineEdit* txtPartitaIva;
    QLineEdit* txtIban;
    QLineEdit* txtDocumento;
    QLineEdit* txtOccupazione;
    QLineEdit* txtCivile;
    QLineEdit* txtTitoli;
    QLineEdit* txtProdotti;
    QLineEdit* txtZona;
    QLineEdit* txtQuestioni;
    QLineEdit* txtNote;
    QCheckBox* chkRicontatta;

    QLabel* panInfo;

    QToolButton* cmdNuovo;
    QToolButton* cmdSalva;
    QToolButton* cmdCartella;
    QToolButton* cmdFile;
    QToolButton* cmdTrova;
    QToolButton* cmdAnteprima;
    QToolButton* cmdStampa;
    QToolButton* cmdPDF;
    QToolButton* cmdRicontatta;
    QToolButton* cmdEsporta;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;

    QPushButton* btnVendita;
    QPushButton* btnRiepVendite;
    QPushButton* btnAppuntamento;
    QToolButton* btnCodFisc;
    QToolButton* btnPartitaIva;
    QToolButton* btnCarta;
    QToolButton* btnIban;
    QToolButton* btnEmail;

public slots:
    void cmdSalvaClick();
    void cmdCartellaClick();
    void cmdFileClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void btnVenditaClick();
    void btnRiepVenditeClick();
    void btnAppuntamentoClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();

protected:
    void resetCard() override { ResetCustomerCard(); }

private:
    void ResetCustomerCard();
    void launch(const QString& caption);
    // The customer sheet of the boxes as they stand, saved or not.
    platform::ReportDocument customerSheet() const;

    std::unique_ptr<CardBinding> m_binding;
    std::unique_ptr<CardFile> m_file;
    std::unique_ptr<CommandSet> m_commands;
};

extern TfrmClienti* frmClienti;
