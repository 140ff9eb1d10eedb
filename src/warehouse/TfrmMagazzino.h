#pragma once
#include "common/card_binding.h"
#include "common/commands.h"
#include "core/record.h"
#include "platform/report.h"
#include "shell/card_window.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The article card: the main window of the warehouse. It shows one record of "Magazzino.pro" at a
// time, browses the archive, clears or duplicates the card, saves, works out prices and the stock
// value, and opens the warehouse's dialogs and lists.
class TfrmMagazzino : public CardWindow, public CardAttachments, public CardBrowsing {
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget* parent = nullptr);
    ~TfrmMagazzino() override;

    // Shows the record in the card: all 32 fields, trimmed, and the record number. Used by
    // browsing, the article search and the low-stock list.
    void loadCard(const RecordView& record, int recordNumber);

    // The record the card would save now: every box and hidden label trimmed and cut to its field.
    Record cardRecord() const;

    // Boxes, in the order of the Enter chain (the binding builds them).
    QLineEdit* txtCodice;
    QLineEdit* txtTipologia;
    QLineEdit* txtMarca;
    QLineEdit* txtModello;
    QLineEdit* txtDescrizione;
    QLineEdit* txtAccessori;
    QLineEdit* txtFornitore;
    QLineEdit* txtRecapiti;
    QLineEdit* txtData;
    QLineEdit* txtDocumento;
    QLineEdit* txtOrdine;
    QLineEdit* txtGiacenza;
    QLineEdit* txtSottoscorta;
    QLineEdit* txtCosto;
    QLineEdit* txtValore;
    QLineEdit* txtPrezzo;
    QLineEdit* txtPercIva;
    QLineEdit* txtPrezzo_con_Iva;
    QLineEdit* txtCollocazione;
    QLineEdit* txtNote;

    // The four extra texts, edited in "Altre informazioni", and the folder pair kept as loaded.
    QLabel* memConsumo;
    QLabel* memAderenza;
    QLabel* memRumore;
    QLabel* memOnde;
    QLabel* lblCartella;
    QLabel* lblCartellaDesc;

    QLabel* panInfo;

    QToolButton* cmdNuovo;
    QToolButton* cmdDuplica;
    QToolButton* cmdFile;
    QToolButton* cmdSalva;
    QToolButton* cmdTrova;
    QToolButton* cmdStampa;
    QToolButton* cmdPDF;
    QToolButton* cmdWeb;
    QToolButton* cmdSottoscorta;
    QToolButton* cmdEsporta;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;

    QPushButton* btnAggiungi;
    QPushButton* btnSottrai;
    QPushButton* btnValore;
    QPushButton* btnCalcola;
    QPushButton* btnScorpora;
    QPushButton* btnPneumatici;

public slots:
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdFileClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdWebClick();
    void cmdSottoscortaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void btnCalcolaClick();
    void btnScorporaClick();
    void btnValoreClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnPneumaticiClick();

protected:
    void resetCard() override { ResetArticleCard(); }

private:
    void ResetArticleCard();
    void openStockDialog(const QString& mode);
    // Empty boxes take their default before a computation reads them.
    static void defaultIfEmpty(QLineEdit* box, const char* fallback);
    // The article sheet of the boxes as they stand, saved or not.
    platform::ReportDocument articleSheet() const;

    std::unique_ptr<CardBinding> m_binding;
    std::unique_ptr<CardFile> m_file;
    std::unique_ptr<CommandSet> m_commands;
};

extern TfrmMagazzino* frmMagazzino;
