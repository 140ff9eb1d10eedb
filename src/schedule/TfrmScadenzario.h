#pragma once
#include "common/card_binding.h"
#include "common/commands.h"
#include "common/forms.h"
#include "core/record.h"
#include "platform/report.h"
#include "schedule/schedule_sheet.h"

#include <memory>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace platform {
class MediaPlayer;
}

// The schedule window: the start panel (the year to open, the calendar with its day and month
// views, the alarm for imminent items) and, once a year is open, the appointment card over that
// year's file.
class TfrmScadenzario : public Form, public CardBrowsing {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget* parent = nullptr);
    ~TfrmScadenzario() override;

    // Shows the record in the card: every field trimmed, the flags (each unchanged when neither "Sì"
    // nor "No"), lblAnno, lblData, lblOra and the record number. Used by browsing, the search and the
    // lists.
    void loadCard(const RecordView& record, int recordNumber);

    // The record Salva would write now.
    Record cardRecord() const;

    // Start panel.
    QWidget* panAvvio;
    QCalendarWidget* calAppuntamenti;
    QToolButton* btnGiorno;
    QToolButton* btnMese;
    QLineEdit* txtAnno;
    QPushButton* btnApri;
    QPushButton* btnOK;
    QLabel* imgPresenti;
    QLabel* imgAssenti;
    QToolButton* imgGuida;
    QToolButton* imgEsci;
    QLabel* lblFile;
    platform::MediaPlayer* MediaPlayer;

    // Card panel.
    QWidget* panContainer;
    QComboBox* txtGiorno;
    QComboBox* txtMese;
    QLabel* lblAnno;
    QLabel* lblData;
    QComboBox* txtOreApp;
    QComboBox* txtMinutiApp;
    QLabel* lblOra;
    QLineEdit* txtAvviso;
    QLineEdit* txtPagatore;
    QLineEdit* txtCodFisc;
    QLineEdit* txtNumTessera;
    QLineEdit* txtCarica;
    QLineEdit* txtTelCel;
    QLineEdit* txtRecapito;
    QLineEdit* txtAnticipi;
    QLineEdit* txtComplessivo;
    QLineEdit* txtRateazione;
    QLineEdit* txtBeneficiario;
    QLineEdit* txtDettagli;
    QLineEdit* txtOfficina;
    QLineEdit* txtCosto;
    QLineEdit* txtContatto;
    QLineEdit* txtNote;
    QCheckBox* chkDaConfermare;
    QCheckBox* chkEffettuata;
    QLabel* panInfo;

    QToolButton* cmdNuovo;
    QToolButton* cmdDuplica;
    QToolButton* cmdSalva;
    QToolButton* cmdTrova;
    QToolButton* cmdImporta;
    QToolButton* cmdStampa;
    QToolButton* cmdEsporta;
    QToolButton* cmdDaConfermare;
    QToolButton* cmdDaEffettuare;
    QToolButton* cmdEffettuate;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QToolButton* impPag;
    QToolButton* impAgente;
    QToolButton* impOperatore;
    QToolButton* btnCodFisc;

public slots:
    void btnApriClick();
    void btnGiornoClick();
    void btnMeseClick();
    void btnOKClick();
    void imgGuidaClick();
    void imgEsciClick();
    void cmdEsciClick();

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdImportaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void impPagClick();
    void impAgenteClick();
    void impOperatoreClick();
    void btnCodFiscClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QWidget* buildStartPanel();
    QWidget* buildCardPanel();
    void ResetScheduleCard();
    // The alarm: the current year's file scanned, the pictures, OK and the sound.
    void runAlarm();
    // The four combos lose their list selection; their texts stay.
    void dropComboSelections();
    schedule::CardTexts cardTexts() const;
    platform::ReportDocument scheduleSheet() const;

    std::unique_ptr<CardBinding> m_binding;
    std::unique_ptr<CardFile> m_file;
    std::unique_ptr<CommandSet> m_commands;
};

extern TfrmScadenzario* frmScadenzario;
