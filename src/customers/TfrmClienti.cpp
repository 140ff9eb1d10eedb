#include "customers/TfrmClienti.h"

#include "common/widgets.h"
#include "core/app_folder.h"
#include "core/archive.h"
#include "core/text.h"
#include "customers/TfrmCartella.h"
#include "customers/TfrmExpClienti.h"
#include "customers/TfrmRicontatta.h"
#include "customers/TfrmTrovaClienti.h"
#include "customers/customer_card.h"
#include "customers/customer_help.h"
#include "customers/customer_record.h"
#include "customers/customer_sheet.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "shell/TMisc.h"
#include "shell/TfrmAllegaCartella.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmGuida.h"
#include "shell/check_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmClienti* frmClienti = nullptr;

using namespace customers;

namespace {

QLineEdit* makeBox(QWidget* parent, const QString& name, int capacity) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    limitTyping(box, capacity);
    return box;
}

QComboBox* makeProvinceCombo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Typed freely: no completion that would turn "M" into "MB".
    combo->setCompleter(nullptr);
    combo->addItems(provinceCodes());
    combo->setCurrentIndex(-1);
    combo->setMaximumWidth(80);
    limitTyping(combo, 2);
    return combo;
}

QToolButton* makeCheckPicture(QWidget* parent, const QString& name, const QString& icon) {
    return makeCommandPicture(parent, name, commandIcon(icon), QString(), 20);
}

} // namespace

TfrmClienti::TfrmClienti(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral(" Corvinaro - Anagrafica Clienti"));
    setWindowState(Qt::WindowMaximized);
    resize(1280, 720);

    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("panScheda"));

    txtCliente = makeBox(card, QStringLiteral("txtCliente"), 50);
    txtDataNasc = makeBox(card, QStringLiteral("txtDataNasc"), 30);
    txtComuneNasc = makeBox(card, QStringLiteral("txtComuneNasc"), 50);
    txtProvNasc = makeProvinceCombo(card, QStringLiteral("txtProvNasc"));
    txtSesso = makeBox(card, QStringLiteral("txtSesso"), 1);
    txtRecapito = makeBox(card, QStringLiteral("txtRecapito"), 50);
    txtIndirizzoRes = makeBox(card, QStringLiteral("txtIndirizzoRes"), 50);
    txtProvRes = makeProvinceCombo(card, QStringLiteral("txtProvRes"));
    txtComuneRes = makeBox(card, QStringLiteral("txtComuneRes"), 50);
    txtCapRes = makeBox(card, QStringLiteral("txtCapRes"), 5);
    txtEstremi = makeBox(card, QStringLiteral("txtEstremi"), 250);
    txtTelCasa = makeBox(card, QStringLiteral("txtTelCasa"), 30);
    txtTelUff = makeBox(card, QStringLiteral("txtTelUff"), 30);
    txtTelCel = makeBox(card, QStringLiteral("txtTelCel"), 30);
    txtFax = makeBox(card, QStringLiteral("txtFax"), 30);
    txtEmail = makeBox(card, QStringLiteral("txtEmail"), 50);
    txtCodFisc = makeBox(card, QStringLiteral("txtCodFisc"), 16);
    txtCarta = makeBox(card, QStringLiteral("txtCarta"), 30);
    txtScadeCarta = makeBox(card, QStringLiteral("txtScadeCarta"), 30);
    txtPartitaIva = makeBox(card, QStringLiteral("txtPartitaIva"), 11);
    txtIban = makeBox(card, QStringLiteral("txtIban"), 27);
    txtDocumento = makeBox(card, QStringLiteral("txtDocumento"), 120);
    txtOccupazione = makeBox(card, QStringLiteral("txtOccupazione"), 50);
    txtCivile = makeBox(card, QStringLiteral("txtCivile"), 50);
    txtTitoli = makeBox(card, QStringLiteral("txtTitoli"), 120);
    txtProdotti = makeBox(card, QStringLiteral("txtProdotti"), 120);
    txtZona = makeBox(card, QStringLiteral("txtZona"), 50);
    txtQuestioni = makeBox(card, QStringLiteral("txtQuestioni"), 250);
    txtNote = makeBox(card, QStringLiteral("txtNote"), 250);
    chkRicontatta = new QCheckBox(QStringLiteral("Da ricontattare"), card);
    chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));

    lblFile01 = makeHiddenLabel(this, QStringLiteral("lblFile01"));
    lblFile02 = makeHiddenLabel(this, QStringLiteral("lblFile02"));
    lblFile03 = makeHiddenLabel(this, QStringLiteral("lblFile03"));
    lblDesc01 = makeHiddenLabel(this, QStringLiteral("lblDesc01"));
    lblDesc02 = makeHiddenLabel(this, QStringLiteral("lblDesc02"));
    lblDesc03 = makeHiddenLabel(this, QStringLiteral("lblDesc03"));

    btnCodFisc = makeCheckPicture(card, QStringLiteral("btnCodFisc"), QStringLiteral("controlla"));
    btnPartitaIva = makeCheckPicture(card, QStringLiteral("btnPartitaIva"), QStringLiteral("controlla"));
    btnCarta = makeCheckPicture(card, QStringLiteral("btnCarta"), QStringLiteral("controlla"));
    btnIban = makeCheckPicture(card, QStringLiteral("btnIban"), QStringLiteral("controlla"));
    btnEmail = makeCheckPicture(card, QStringLiteral("btnEmail"), QStringLiteral("email"));

    // The card: caption and box pairs in the order of the record, in two columns.
    auto* grid = new QGridLayout(card);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    auto withPicture = [card](QWidget* box, QWidget* picture) {
        auto* holder = new QWidget(card);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(box, 1);
        row->addWidget(picture);
        return holder;
    };
    auto withProvince = [card](QWidget* box, QComboBox* province) {
        auto* holder = new QWidget(card);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(box, 1);
        row->addWidget(new QLabel(QStringLiteral("Prov."), holder));
        row->addWidget(province);
        return holder;
    };
    const std::vector<std::pair<QString, QWidget*>> left = {
        {QStringLiteral("Cognome e nome:"), txtCliente},
        {QStringLiteral("Data di nascita:"), txtDataNasc},
        {QStringLiteral("Comune di nascita:"), withProvince(txtComuneNasc, txtProvNasc)},
        {QStringLiteral("Sesso:"), txtSesso},
        {QStringLiteral("Recapito preferenziale:"), txtRecapito},
        {QStringLiteral("Residente in Via / Piazza e numero civico:"), txtIndirizzoRes},
        {QStringLiteral("Comune di residenza:"), withProvince(txtComuneRes, txtProvRes)},
        {QStringLiteral("CAP:"), txtCapRes},
        {QStringLiteral("Modalità di pagamento:"), txtEstremi},
        {QStringLiteral("Tel. casa:"), txtTelCasa},
        {QStringLiteral("Tel. ufficio:"), txtTelUff},
        {QStringLiteral("Tel. cellulare:"), txtTelCel},
        {QStringLiteral("Fax:"), txtFax},
        {QStringLiteral("E-mail:"), withPicture(txtEmail, btnEmail)},
        {QStringLiteral("Codice fiscale:"), withPicture(txtCodFisc, btnCodFisc)},
    };
    const std::vector<std::pair<QString, QWidget*>> right = {
        {QStringLiteral("Carta di credito n."), withPicture(txtCarta, btnCarta)},
        {QStringLiteral("Scadenza:"), txtScadeCarta},
        {QStringLiteral("Partita IVA:"), withPicture(txtPartitaIva, btnPartitaIva)},
        {QStringLiteral("IBAN:"), withPicture(txtIban, btnIban)},
        {QStringLiteral("Estremi documento:"), txtDocumento},
        {QStringLiteral("Occupazione:"), txtOccupazione},
        {QStringLiteral("Stato civile:"), txtCivile},
        {QStringLiteral("Titoli e qualifiche:"), txtTitoli},
        {QStringLiteral("Prodotti o servizi di interesse:"), txtProdotti},
        {QStringLiteral("Zona di appartenenza:"), txtZona},
        {QStringLiteral("Questioni in sospeso:"), txtQuestioni},
        {QStringLiteral("Note:"), txtNote},
        {QString(), chkRicontatta},
    };
    for (std::size_t i = 0; i < left.size(); ++i) {
        grid->addWidget(new QLabel(left[i].first, card), int(i), 0);
        grid->addWidget(left[i].second, int(i), 1);
    }
    for (std::size_t i = 0; i < right.size(); ++i) {
        grid->addWidget(new QLabel(right[i].first, card), int(i), 2);
        grid->addWidget(right[i].second, int(i), 3);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(int(left.size()), 1);

    // Commands: a column of pictures on the right, top to bottom.
    auto command = [this](const QString& name, const QString& icon, const QString& caption) {
        return makeCommandPicture(this, name, commandIcon(icon), caption, 28);
    };
    cmdNuovo = command(QStringLiteral("cmdNuovo"), QStringLiteral("nuovo"), QStringLiteral("Nuovo"));
    cmdSalva = command(QStringLiteral("cmdSalva"), QStringLiteral("salva"), QStringLiteral("Salva"));
    cmdCartella =
        command(QStringLiteral("cmdCartella"), QStringLiteral("cartella"), QStringLiteral("Apri cartella"));
    cmdFile = command(QStringLiteral("cmdFile"), QStringLiteral("file"), QStringLiteral("Allega file"));
    cmdTrova = command(QStringLiteral("cmdTrova"), QStringLiteral("trova"), QStringLiteral("Trova"));
    cmdAnteprima =
        command(QStringLiteral("cmdAnteprima"), QStringLiteral("anteprima"), QStringLiteral("Anteprima"));
    cmdStampa = command(QStringLiteral("cmdStampa"), QStringLiteral("stampa"), QStringLiteral("Stampa"));
    cmdPDF = command(QStringLiteral("cmdPDF"), QStringLiteral("pdf"), QStringLiteral("PDF"));
    cmdRicontatta =
        command(QStringLiteral("cmdRicontatta"), QStringLiteral("ricontatta"), QStringLiteral("Ricontatta"));
    cmdEsporta = command(QStringLiteral("cmdEsporta"), QStringLiteral("esporta"), QStringLiteral("Esporta"));
    cmdGuida = command(QStringLiteral("cmdGuida"), QStringLiteral("guida"), QStringLiteral("Guida"));
    cmdEsci = command(QStringLiteral("cmdEsci"), QStringLiteral("esci"), QStringLiteral("Esci"));
    cmdPrimo = command(QStringLiteral("cmdPrimo"), QStringLiteral("primo"), QString());
    cmdIndietro = command(QStringLiteral("cmdIndietro"), QStringLiteral("indietro"), QString());
    cmdAvanti = command(QStringLiteral("cmdAvanti"), QStringLiteral("avanti"), QString());
    cmdUltimo = command(QStringLiteral("cmdUltimo"), QStringLiteral("ultimo"), QString());

    // Two columns of commands keep the whole card within a 1366 x 768 screen.
    auto* commands = new QWidget(this);
    commands->setObjectName(QStringLiteral("panComandi"));
    auto* commandGrid = new QGridLayout(commands);
    commandGrid->setSpacing(4);
    QToolButton* const order[] = {cmdNuovo,  cmdSalva, cmdCartella,   cmdFile,    cmdTrova, cmdAnteprima,
                                  cmdStampa, cmdPDF,   cmdRicontatta, cmdEsporta, cmdGuida, cmdEsci};
    for (int i = 0; i < 12; ++i) {
        order[i]->setMinimumWidth(92);
        commandGrid->addWidget(order[i], i / 2, i % 2);
    }
    commandGrid->setRowStretch(6, 1);

    btnVendita = makeButton(this, QStringLiteral("btnVendita"), QStringLiteral("Nuova vendita"));
    btnRiepVendite = makeButton(this, QStringLiteral("btnRiepVendite"), QStringLiteral("Riepilogo vendite"));
    btnAppuntamento =
        makeButton(this, QStringLiteral("btnAppuntamento"), QStringLiteral("Nuovo appuntamento"));

    lblPosizione = makeLabel(this, QStringLiteral("lblPosizione"), QString());
    lblPosizione->setMinimumWidth(70);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFrameShape(QFrame::StyledPanel);
    panInfo = makeHintLine(this, QStringLiteral("Pronto per archiviare una nuova scheda..."));

    auto* launches = new QHBoxLayout;
    launches->addWidget(btnVendita);
    launches->addWidget(btnRiepVendite);
    launches->addWidget(btnAppuntamento);
    launches->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(panInfo, 1);
    bottom->addSpacing(20);
    bottom->addWidget(cmdPrimo);
    bottom->addWidget(cmdIndietro);
    bottom->addWidget(lblPosizione);
    bottom->addWidget(cmdAvanti);
    bottom->addWidget(cmdUltimo);

    auto* middle = new QHBoxLayout;
    middle->addWidget(card, 1);
    middle->addWidget(commands);

    auto* page = new QVBoxLayout(this);
    page->addLayout(middle, 1);
    page->addLayout(launches);
    page->addLayout(bottom);

    // Input behaviours.
    const auto controls = recordControls();
    const std::vector<QWidget*> chain(controls.begin(), controls.end());
    for (QWidget* box : chain)
        installHighlight(box);
    installEnterChain(chain, ChainEnd::Wrap);
    FilterDigitKeys(txtCarta);
    FilterDigitKeys(txtPartitaIva);
    installRewrite(txtSesso, Rewrite::Upper);
    installRewrite(txtCapRes, Rewrite::Upper);
    installRewrite(txtCodFisc, Rewrite::TrimmedUpper);
    installRewrite(txtIban, Rewrite::TrimmedUpper);
    installRewrite(txtProvNasc, Rewrite::TrimmedUpper, RewriteMoment::AlsoOnExit);
    installRewrite(txtProvRes, Rewrite::TrimmedUpper, RewriteMoment::AlsoOnExit);
    installRewrite(txtEmail, Rewrite::Trimmed, RewriteMoment::AlsoOnExit);

    m_hints = std::make_unique<HintLine>(panInfo);
    const std::vector<std::pair<QWidget*, QString>> hints = {
        {cmdNuovo, QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {cmdSalva, QStringLiteral("Salva in archivio la scheda corrente.")},
        {cmdCartella, QStringLiteral("Apri la cartella abbinata alla scheda corrente.")},
        {cmdFile, QStringLiteral("Allega file alla scheda corrente.")},
        {cmdTrova, QStringLiteral("Trova una scheda in archivio.")},
        {cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente.")},
        {cmdStampa, QStringLiteral("Stampa la scheda corrente.")},
        {cmdPDF, QStringLiteral("Esporta la scheda corrente in formato PDF.")},
        {cmdRicontatta, QStringLiteral("Visualizza il riepilogo dei clienti da ricontattare.")},
        {cmdEsporta, QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {cmdGuida,
         QStringLiteral("Visualizza la pagina della guida riferita all'ambiente di lavoro corrente.")},
        {cmdEsci, QStringLiteral("Esci dalla schermata di lavoro corrente.")},
        {cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio.")},
        {cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {btnVendita, QStringLiteral("Registra una nuova vendita conclusa con il cliente corrente.")},
        {btnRiepVendite,
         QStringLiteral(
             "Visualizza il riepilogo delle vendite concluse con il cliente corrente in un anno solare.")},
        {btnAppuntamento, QStringLiteral("Fissa un nuovo appuntamento con il cliente corrente.")},
        {btnCodFisc, QStringLiteral("Controlla il codice fiscale.")},
        {btnPartitaIva, QStringLiteral("Controlla il numero di partita IVA.")},
        {btnCarta, QStringLiteral("Controlla il numero di carta di credito.")},
        {btnIban, QStringLiteral("Controlla l'IBAN.")},
        {btnEmail, QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
        {chkRicontatta, QStringLiteral("Annota che il cliente è da ricontattare per questioni in sospeso.")},
    };
    for (const auto& [control, hint] : hints)
        m_hints->add(control, hint);
    m_hints->clearOver(this);
    m_hints->clearOver(card);
    m_hints->clearOver(commands);

    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmClienti::cmdNuovoClick);
    connect(cmdSalva, &QToolButton::clicked, this, &TfrmClienti::cmdSalvaClick);
    connect(cmdPrimo, &QToolButton::clicked, this, &TfrmClienti::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &TfrmClienti::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &TfrmClienti::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &TfrmClienti::cmdUltimoClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmClienti::cmdEsciClick);
    connect(cmdCartella, &QToolButton::clicked, this, &TfrmClienti::cmdCartellaClick);
    connect(cmdFile, &QToolButton::clicked, this, &TfrmClienti::cmdFileClick);
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmClienti::cmdTrovaClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmClienti::cmdAnteprimaClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmClienti::cmdStampaClick);
    connect(cmdPDF, &QToolButton::clicked, this, &TfrmClienti::cmdPDFClick);
    connect(cmdRicontatta, &QToolButton::clicked, this, &TfrmClienti::cmdRicontattaClick);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmClienti::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmClienti::cmdGuidaClick);
    connect(btnVendita, &QPushButton::clicked, this, &TfrmClienti::btnVenditaClick);
    connect(btnRiepVendite, &QPushButton::clicked, this, &TfrmClienti::btnRiepVenditeClick);
    connect(btnAppuntamento, &QPushButton::clicked, this, &TfrmClienti::btnAppuntamentoClick);
    connect(btnCodFisc, &QToolButton::clicked, this, &TfrmClienti::btnCodFiscClick);
    connect(btnPartitaIva, &QToolButton::clicked, this, &TfrmClienti::btnPartitaIvaClick);
    connect(btnCarta, &QToolButton::clicked, this, &TfrmClienti::btnCartaClick);
    connect(btnIban, &QToolButton::clicked, this, &TfrmClienti::btnIbanClick);
    connect(btnEmail, &QToolButton::clicked, this, &TfrmClienti::btnEmailClick);
}

TfrmClienti::~TfrmClienti() = default;

std::array<QWidget*, TfrmClienti::kTextFields> TfrmClienti::recordControls() const {
    static_assert(kTextFields == Note + 1);
    return {
        txtCliente,      txtDataNasc,   txtComuneNasc, txtProvNasc,  txtSesso,       txtRecapito,
        txtIndirizzoRes, txtProvRes,    txtComuneRes,  txtCapRes,    txtEstremi,     txtTelCasa,
        txtTelUff,       txtTelCel,     txtFax,        txtEmail,     txtCodFisc,     txtCarta,
        txtScadeCarta,   txtPartitaIva, txtIban,       txtDocumento, txtOccupazione, txtCivile,
        txtTitoli,       txtProdotti,   txtZona,       txtQuestioni, txtNote,
    };
}

QString TfrmClienti::boxText(int field) const {
    QWidget* control = recordControls()[std::size_t(field)];
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    return static_cast<QLineEdit*>(control)->text();
}

void TfrmClienti::setBoxText(int field, const QString& text) {
    QWidget* control = recordControls()[std::size_t(field)];
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setEditText(text);
    else
        static_cast<QLineEdit*>(control)->setText(text);
}

std::array<QLabel*, 6> TfrmClienti::attachmentLabels() const {
    return {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03};
}

void TfrmClienti::loadCard(const RecordView& record, int recordNumber) {
    for (int field = Cliente; field <= Note; ++field)
        setBoxText(field, record.trimmed(field));
    if (record.flagIs(Ricontatta, kFlagYes))
        chkRicontatta->setChecked(true);
    else if (record.flagIs(Ricontatta, kFlagNo))
        chkRicontatta->setChecked(false);
    const auto labels = attachmentLabels();
    for (int i = 0; i < 6; ++i)
        labels[i]->setText(record.trimmed(File01 + i));
    lblPosizione->setText(QString::number(recordNumber));
}

Record TfrmClienti::cardRecord() const {
    Record record(kLayout);
    for (int field = Cliente; field <= Note; ++field)
        record.setText(field, trimText(boxText(field)));
    record.setText(Ricontatta, chkRicontatta->isChecked() ? kFlagYes : kFlagNo);
    const auto labels = attachmentLabels();
    for (int i = 0; i < 6; ++i)
        record.setText(File01 + i, trimText(labels[i]->text()));
    return record;
}

void TfrmClienti::ResetCustomerCard() {
    for (int field = Cliente; field <= Note; ++field)
        setBoxText(field, QString());
    txtProvNasc->setCurrentIndex(-1);
    txtProvRes->setCurrentIndex(-1);
    chkRicontatta->setChecked(false);
    for (QLabel* label : attachmentLabels())
        label->clear();
    lblPosizione->clear();
    txtCliente->setFocus(Qt::OtherFocusReason);
}

void TfrmClienti::FormShow() {
    ResetCustomerCard();
}

void TfrmClienti::FormClose() {
    showStartWindow();
    hide();
}

void TfrmClienti::cmdNuovoClick() {
    ResetCustomerCard();
}

void TfrmClienti::cmdEsciClick() {
    close();
}

void TfrmClienti::browse(BrowseCommand command) {
    try {
        Archive archive(kArchiveName, kLayout);
        const BrowseStep step = browseStep(command, archive.count(), positionNumber(lblPosizione->text()));
        switch (step.action) {
        case BrowseStep::Action::Load: {
            const Record record = archive.read(step.record);
            archive.close();
            loadCard(record.view(), step.record);
            break;
        }
        case BrowseStep::Action::EmptyArchive:
            archive.close();
            if (step.clearPosition)
                lblPosizione->clear();
            platform::showInformation(kEmptyArchiveText);
            break;
        case BrowseStep::Action::Nothing:
            archive.close();
            break;
        }
    } catch (const ArchiveError&) {
        platform::showError(kArchiveErrorText);
    }
}

void TfrmClienti::cmdPrimoClick() {
    browse(BrowseCommand::First);
}

void TfrmClienti::cmdIndietroClick() {
    // At record 1 back does nothing, without even opening the archive.
    if (trimText(lblPosizione->text()) == QStringLiteral("1"))
        return;
    browse(BrowseCommand::Back);
}

void TfrmClienti::cmdAvantiClick() {
    browse(BrowseCommand::Forward);
}

void TfrmClienti::cmdUltimoClick() {
    browse(BrowseCommand::Last);
}

void TfrmClienti::cmdSalvaClick() {
    if (trimText(txtCliente->text()).isEmpty()) {
        platform::showWarning(
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente."));
        txtCliente->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (trimText(txtCodFisc->text()).isEmpty()) {
        platform::showWarning(QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente."));
        txtCodFisc->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        Archive archive(kArchiveName, kLayout);
        const Record record = cardRecord();
        const std::optional<int> position = positionNumber(lblPosizione->text());
        if (position) {
            archive.write(*position, record);
            archive.close();
            lblPosizione->setText(QString::number(*position));
            platform::showInformation(QStringLiteral(
                "Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        } else {
            const int number = archive.append(record);
            archive.close();
            lblPosizione->setText(QString::number(number));
            platform::showInformation(QStringLiteral("La scheda corrente è stata inserita in archivio."));
        }
    } catch (const ArchiveError&) {
        platform::showError(kArchiveErrorText);
    }
}

void TfrmClienti::cmdCartellaClick() {
    const QString position = trimText(lblPosizione->text());
    if (position.isEmpty()) {
        platform::showWarning(
            QStringLiteral("Attenzione: l'abbinamento di una cartella ad un cliente può avvenire "
                           "soltanto dopo che la scheda è stata inserita in archivio."));
        return;
    }
    auto* dialog = new TfrmCartella(this);
    dialog->lblMemory->setText(position);
    platform::showModal(dialog);
    delete dialog;
}

platform::ReportDocument TfrmClienti::customerSheet() const {
    CardBoxTexts texts;
    for (int field = Cliente; field <= Note; ++field)
        texts[field] = boxText(field);
    return buildCustomerSheet(customerSheetRows(texts), QDateTime::currentDateTime());
}

namespace {
const QString kSheetFailureText = QStringLiteral(
    "Attenzione: non è stato possibile completare la stampa o l'esportazione in PDF della scheda.");
}

void TfrmClienti::cmdAnteprimaClick() {
    platform::previewReport(customerSheet(), this);
}

void TfrmClienti::cmdStampaClick() {
    if (!platform::printReport(customerSheet(), this))
        platform::showError(kSheetFailureText);
}

void TfrmClienti::cmdPDFClick() {
    const QString path = core::executableFolder() + kCustomerSheetPdfName;
    if (!platform::writeReportPdf(customerSheet(), path)) {
        platform::showError(kSheetFailureText);
        return;
    }
    if (platform::askQuestion(QStringLiteral(
            "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?")))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

// Commands of the card whose windows come from other parts of the program.
void TfrmClienti::cmdFileClick() {
    openAttachments(this, QStringLiteral("clienti"));
}
void TfrmClienti::cmdTrovaClick() {
    auto* dialog = new TfrmTrovaClienti(this);
    dialog->lblMemory->setText(QStringLiteral("clienti"));
    platform::showModal(dialog);
    delete dialog;
}
void TfrmClienti::cmdRicontattaClick() {
    auto* dialog = new TfrmRicontatta(this);
    platform::showModal(dialog);
    delete dialog;
}
void TfrmClienti::cmdEsportaClick() {
    auto* dialog = new TfrmExpClienti(this);
    platform::showModal(dialog);
    delete dialog;
}
void TfrmClienti::cmdGuidaClick() {
    showHelp(this, kCustomerHelpTitle, customerHelpParagraphs());
}
TagTable<std::function<void()>>& TfrmClienti::launches() {
    static TagTable<std::function<void()>> table;
    return table;
}

void TfrmClienti::launch(const QString& caption) {
    if (const auto* open = launches().find(caption))
        (*open)();
}

void TfrmClienti::btnVenditaClick() {
    launch(QStringLiteral("Nuova vendita"));
}
void TfrmClienti::btnRiepVenditeClick() {
    launch(QStringLiteral("Riepilogo vendite"));
}
void TfrmClienti::btnAppuntamentoClick() {
    launch(QStringLiteral("Nuovo appuntamento"));
}
void TfrmClienti::btnCodFiscClick() {
    openTaxCodeCheck(this, txtCodFisc->text());
}
void TfrmClienti::btnPartitaIvaClick() {
    openVatCheck(this, txtPartitaIva->text());
}
void TfrmClienti::btnCartaClick() {
    openCardCheck(this, txtCarta->text());
}
void TfrmClienti::btnIbanClick() {
    openIbanCheck(this, txtIban->text());
}

void TfrmClienti::btnEmailClick() {
    // An empty box still opens an empty message.
    TMisc::Open(QLatin1Char('"') + TMisc::mailLink(trimText(txtEmail->text())) + QLatin1Char('"'));
}
