#pragma once
#include "common/card_binding.h"
#include "common/commands.h"
#include "core/record.h"
#include "platform/report.h"
#include "sales/sale_rules.h"
#include "shell/card_window.h"

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The sale card: one sale of the year file that the year menu opened (held in lblFile). It browses
// the year's sales, enters, duplicates and saves them, imports the customer and the article, prints
// the sale sheet and opens the search, the lists and the export of the year.
class TfrmRegistro : public CardWindow, public CardBrowsing {
    Q_OBJECT
public:
    explicit TfrmRegistro(QWidget* parent = nullptr);
    ~TfrmRegistro() override;

    // What the year menu's "Apri" sets: the file, the caption and the year of new sales.
    void openYear(const QString& year, const QString& path);

    // A sale of the open file into the card (the sales search's return); a following Save
    // overwrites it.
    void loadSale(const RecordView& sale, int recordNumber);

    // The customer picker's return: the customer's boxes, the record number kept.
    void takeCustomer(const RecordView& customer);

    // The article import's return: code, type, description and price with VAT, as they stand.
    void takeArticle(const RecordView& article);

    // The card's texts by sale field, as the boxes and labels hold them.
    sales::SaleTexts saleTexts() const;

    // The sale sheet of frmRegistro as it stands, saved or not; nullopt without the card.
    static std::optional<platform::ReportDocument> currentSheet();

    QComboBox* txtGiornoRit;
    QComboBox* txtMeseRit;
    QComboBox* txtOreRit;
    QComboBox* txtMinutiRit;
    QLineEdit* txtCodice;
    QLineEdit* txtTipologia;
    QLineEdit* txtDescrizione;
    QLineEdit* txtImporto;
    QLineEdit* txtConsegna;
    QLineEdit* txtPagamento;
    QLineEdit* txtCliente;
    QLineEdit* txtCodFisc;
    QLineEdit* txtZona;
    QLineEdit* txtRecapito;
    QLineEdit* txtTelCel;
    QLineEdit* txtEmail;
    QLineEdit* txtNote;
    QLineEdit* txtOperatore;

    QLabel* lblFile;
    QLabel* lblAnnoRit;
    QLabel* lblDataRit;
    QLabel* lblOraRit;
    QLabel* panInfo;

    QToolButton* cmdNuovo;
    QToolButton* cmdDuplica;
    QToolButton* cmdSalva;
    QToolButton* cmdTrova;
    QToolButton* cmdAnteprima;
    QToolButton* cmdStampa;
    QToolButton* cmdEsporta;
    QToolButton* cmdRiepGiornaliero;
    QToolButton* cmdRiepMensile;
    QToolButton* cmdRiepAnnuale;
    QToolButton* cmdEmail;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QToolButton* impRitiro;
    QToolButton* impOraRit;
    QToolButton* impCliente;
    QToolButton* impArticolo;
    QToolButton* btnCodFisc;

public slots:
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdRiepGiornalieroClick();
    void cmdRiepMensileClick();
    void cmdRiepAnnualeClick();
    void cmdEmailClick();
    void cmdGuidaClick();
    void impRitiroClick();
    void impOraRitClick();
    void impClienteClick();
    void impArticoloClick();
    void btnCodFiscClick();

protected:
    void resetCard() override { ResetSaleCard(); }

private:
    void ResetSaleCard();
    void clearComboSelections();
    QWidget* box(sales::Field field) const;
    QString yearFile() const;

    std::unique_ptr<CardBinding> m_binding;
    std::unique_ptr<CommandSet> m_commands;
    std::unique_ptr<CardFile> m_file;
};

extern TfrmRegistro* frmRegistro;
