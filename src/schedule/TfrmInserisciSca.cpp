/*
 * Runs the small dialog that adds one appointment to a year's schedule file. The constructor has
 * CardBinding create the boxes from a table and tie them to record fields, then lays them out.
 * btnChiudiClick() does the work: it finds the year file, lets checkSave() judge the entries,
 * copies date and time into hidden labels, takes the record from the binding and appends it. A
 * refusal or an archive error leaves the dialog open with its entries; a finished append closes
 * it.
 */
#include "schedule/TfrmInserisciSca.h"

#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/archive.h"
#include "core/dates.h"
#include "core/text.h"
#include "platform/messages.h"
#include "schedule/schedule_record.h"
#include "schedule/schedule_rules.h"
#include "schedule/schedule_widgets.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInserisciSca* frmInserisciSca = nullptr;

using namespace schedule;

TfrmInserisciSca::TfrmInserisciSca(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Registrazione nuovo appuntamento"));
    // Of the title bar parts just the title is requested, so there is no close button in it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // The boxes in Enter-chain order.
    using enum CardBox;
    // The captions, not the member names, tell what a box holds: txtNumTessera is the zone,
    // txtAnticipi the operator, txtComplessivo the place and txtBeneficiario the agent. lblData
    // and lblOra are hidden but bound, so their texts reach the record; lblFile has no field and
    // stays out of it.
    m_binding = std::make_unique<CardBinding>(
        kLayout, this,
        std::vector<CardRow>{
            {CARD_CONTROL(txtGiorno), Giorno, "Data:", PickOnly, 0, dayItems()},
            {CARD_CONTROL(txtMese), Mese, "", PickOnly, 0, MonthNames()},
            {CARD_CONTROL(lblAnno), Anno, "", Digits},
            {CARD_CONTROL(txtOreApp), OreApp, "Ora:", PickOnly, 0, hourItems()},
            {CARD_CONTROL(txtMinutiApp), MinutiApp, ":", PickOnly, 0, minuteItems()},
            {CARD_CONTROL(txtAvviso), Avviso, "Avvisa n.", Digits},
            {CARD_CONTROL(txtPagatore), Pagatore, "Cliente:"},
            {CARD_CONTROL(txtCodFisc), CodFisc, "C.F.", TrimmedUpper},
            {CARD_CONTROL(txtNumTessera), NumTessera, "Zona:"},
            {CARD_CONTROL(txtTelCel), TelCel, "Cel."},
            {CARD_CONTROL(txtRecapito), Recapito, "Recapito:"},
            {CARD_CONTROL(txtAnticipi), Anticipi, "Operatore:"},
            {CARD_CONTROL(txtComplessivo), Complessivo, "Luogo app."},
            {CARD_CONTROL(txtBeneficiario), Beneficiario, "Agente:"},
            {CARD_CONTROL(txtDettagli), Dettagli, "Causale:"},
            {CARD_CONTROL(txtNote), Note, "Note:"},
            {CARD_CONTROL(txtCosto), Costo, "Importo in euro:", Amount},
            {CARD_CONTROL(txtOfficina), Officina, "Mod. pagamento:"},
            {CARD_CONTROL(lblData), Data, "", Hidden},
            {CARD_CONTROL(lblOra), Ora, "", Hidden},
            {CARD_CONTROL(lblFile), CardRow::kNoField, "", Hidden},
        });
    m_binding->installBehaviours();
    for (QComboBox* combo : {txtGiorno, txtMese, txtOreApp, txtMinutiApp})
        installItemCheckOnExit(combo);
    // setEditText() changes the text without picking an item. currentText() returns it at save, so
    // an untouched time is checked as "00" and "00".
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
    txtAvviso->setText(QStringLiteral("1"));
    txtCosto->setText(QStringLiteral("0,00"));
    lblAnno->setMaximumWidth(70);
    txtAvviso->setMaximumWidth(60);

    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnChiudi = makeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Applica e chiudi"));

    auto* heading = new QLabel(QStringLiteral("Scadenzario e Appuntamenti"), this);
    QFont font = heading->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    heading->setFont(font);

    auto* grid = new QGridLayout;
    m_binding->captionGrid(grid, 0,
                           {{txtGiorno, txtMese, lblAnno},
                            {txtOreApp, txtMinutiApp},
                            {txtPagatore},
                            {txtCodFisc},
                            {txtNumTessera},
                            {txtTelCel},
                            {txtRecapito}});
    // The number is the first grid column used: captions go to columns 0 and 2, boxes to 1 and 3,
    // which get the stretch below.
    m_binding->captionGrid(grid, 2,
                           {{txtAnticipi},
                            {txtComplessivo},
                            {txtBeneficiario},
                            {txtDettagli},
                            {txtNote},
                            {txtCosto},
                            {txtOfficina}});
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* warning = new QHBoxLayout;
    warning->addWidget(m_binding->caption(txtAvviso, this));
    warning->addWidget(txtAvviso);
    warning->addWidget(new QLabel(QStringLiteral("giorni prima della scadenza"), this));
    warning->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch(1);
    buttons->addWidget(btnChiudi);

    auto* page = new QVBoxLayout(this);
    page->addWidget(heading);
    page->addWidget(new QLabel(
        QStringLiteral("Compila i campi e premi Applica e chiudi per registrare il nuovo appuntamento."),
        this));
    page->addLayout(grid);
    page->addLayout(warning);
    page->addLayout(buttons);
    // Has to follow the filling of the layouts, since the size hint depends on them, and to
    // precede the centring, which needs the final size. The width is at least 860: a hint of 700
    // by 400 gives 860 by 400, one of 900 by 400 stays.
    setFixedSize(sizeHint().expandedTo(QSize(860, 0)));
    centreOnScreen(this);

    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmInserisciSca::btnAnnullaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmInserisciSca::btnChiudiClick);
}

TfrmInserisciSca::~TfrmInserisciSca() = default;

void TfrmInserisciSca::FormShow() {
    txtAvviso->setFocus(Qt::OtherFocusReason);
}

void TfrmInserisciSca::btnAnnullaClick() {
    close();
}

void TfrmInserisciSca::btnChiudiClick() {
    for (QComboBox* combo : {txtGiorno, txtMese, txtOreApp, txtMinutiApp})
        dropSelection(combo);
    // The year comes first because it decides the file; without a path there is nowhere to store
    // the appointment.
    const std::optional<QString> path = yearFilePath(lblAnno->text());
    if (!path) {
        platform::showWarning(kQuickYearDigitsWarning);
        lblAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    txtCosto->setText(defaultedAmount(txtCosto->text()));
    // The nine texts are passed by position. They are all strings, so swapping two would still
    // compile and have the wrong box checked.
    const SaveCheck check =
        checkSave({txtGiorno->currentText(), txtMese->currentText(), lblAnno->text(),
                   txtOreApp->currentText(), txtMinutiApp->currentText(), txtAvviso->text(),
                   txtPagatore->text(), txtCodFisc->text(), txtDettagli->text()});
    // Date and time are put into their labels before record() runs, because the binding reads Data
    // and Ora from there. This also happens when the entry is refused just below, as far as
    // checkSave() returned them.
    if (!check.ora.isEmpty())
        lblOra->setText(check.ora);
    if (!check.data.isEmpty())
        lblData->setText(check.data);
    if (check.refusal) {
        if (check.refusal->plainBox)
            platform::showPlain(check.refusal->message);
        else
            platform::showWarning(check.refusal->message);
        m_binding->control(check.refusal->focus)->setFocus(Qt::OtherFocusReason);
        return;
    }
    lblFile->setText(*path);
    Record record = m_binding->record();
    // The dialog has no boxes for these two flags, so the binding cannot supply them.
    record.setText(DaConfermare, kFlagNo);
    record.setText(Effettuata, kFlagNo);
    try {
        Archive archive(*path, kLayout);
        archive.append(record);
        // Closing inside the try block means that an ArchiveError raised here is reported too,
        // before the success message can appear.
        archive.close();
    } catch (const ArchiveError&) {
        platform::showError(kArchiveErrorText);
        return;
    }
    platform::showInformation(QStringLiteral("L'appuntamento corrente è stato salvato nello scadenzario."));
    accept();
}
