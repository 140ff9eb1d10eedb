/*
 * Runs the customer card: its boxes, its commands and the record shown in it. The constructor
 * first builds the binding between boxes and record fields, then the file object that shows and
 * saves records through it, then the commands, and lays them out last. The click handlers work on
 * what the boxes hold at that moment, saved or not. Windows of other areas are reached through a
 * table of actions registered under a tag, so this code does not depend on them.
 */
#include "customers/TfrmClienti.h"

#include "common/widgets.h"
#include "core/text.h"
#include "customers/TfrmCartella.h"
#include "customers/TfrmExpClienti.h"
#include "customers/TfrmRicontatta.h"
#include "customers/TfrmTrovaClienti.h"
#include "customers/customer_help.h"
#include "customers/customer_record.h"
#include "customers/customer_sheet.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "shell/TMisc.h"
#include "shell/TfrmAllegaCartella.h"
#include "shell/TfrmGuida.h"
#include "shell/card_sheet.h"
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

TfrmClienti::TfrmClienti(QWidget* parent)
    : CardWindow(parent, QStringLiteral(" Corvinaro - Anagrafica Clienti")) {
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("panScheda"));

    // The card's boxes in Enter-chain order, which here is the record's order.
    using enum CardBox;
    // Each row ties a box member to its record field, its caption and, where one is given, an
    // input rule such as Upper or Digits. The hints and grids below use these members, so the
    // binding has to be built before them.
    m_binding = std::make_unique<CardBinding>(
        kLayout, card,
        std::vector<CardRow>{
            {CARD_CONTROL(txtCliente), Cliente, "Cognome e nome:"},
            {CARD_CONTROL(txtDataNasc), DataNasc, "Data di nascita:"},
            {CARD_CONTROL(txtComuneNasc), ComuneNasc, "Comune di nascita:"},
            {CARD_CONTROL(txtProvNasc), ProvNasc, "Prov.", Province},
            {CARD_CONTROL(txtSesso), Sesso, "Sesso:", Upper},
            {CARD_CONTROL(txtRecapito), Recapito, "Recapito preferenziale:"},
            {CARD_CONTROL(txtIndirizzoRes), IndirizzoRes, "Residente in Via / Piazza e numero civico:"},
            {CARD_CONTROL(txtProvRes), ProvRes, "Prov.", Province},
            {CARD_CONTROL(txtComuneRes), ComuneRes, "Comune di residenza:"},
            {CARD_CONTROL(txtCapRes), CapRes, "CAP:", Upper},
            {CARD_CONTROL(txtEstremi), Estremi, "Modalità di pagamento:"},
            {CARD_CONTROL(txtTelCasa), TelCasa, "Tel. casa:"},
            {CARD_CONTROL(txtTelUff), TelUff, "Tel. ufficio:"},
            {CARD_CONTROL(txtTelCel), TelCel, "Tel. cellulare:"},
            {CARD_CONTROL(txtFax), Fax, "Fax:"},
            {CARD_CONTROL(txtEmail), Email, "E-mail:", Trimmed},
            {CARD_CONTROL(txtCodFisc), CodFisc, "Codice fiscale:", TrimmedUpper},
            {CARD_CONTROL(txtCarta), Carta, "Carta di credito n.", Digits},
            {CARD_CONTROL(txtScadeCarta), ScadeCarta, "Scadenza:"},
            {CARD_CONTROL(txtPartitaIva), PartitaIva, "Partita IVA:", Digits},
            {CARD_CONTROL(txtIban), Iban, "IBAN:", TrimmedUpper},
            {CARD_CONTROL(txtDocumento), Documento, "Estremi documento:"},
            {CARD_CONTROL(txtOccupazione), Occupazione, "Occupazione:"},
            {CARD_CONTROL(txtCivile), Civile, "Stato civile:"},
            {CARD_CONTROL(txtTitoli), Titoli, "Titoli e qualifiche:"},
            {CARD_CONTROL(txtProdotti), Prodotti, "Prodotti o servizi di interesse:"},
            {CARD_CONTROL(txtZona), Zona, "Zona di appartenenza:"},
            {CARD_CONTROL(txtQuestioni), Questioni, "Questioni in sospeso:"},
            {CARD_CONTROL(txtNote), Note, "Note:"},
            {CARD_CONTROL(chkRicontatta), Ricontatta, "Da ricontattare", Flag},
        });
    m_binding->addAttachments(*this, File01);
    m_binding->installBehaviours();

    panInfo = makeHintLine(this, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    using enum CommandPicture;
    // Works through the binding and therefore comes after it. The archive name is given as a
    // function, not as a text.
    m_file = std::make_unique<CardFile>(
        *m_binding, *this, this, [] { return kArchiveName; }, platform::MessageKind::Error);
    // An entry made by sharedCommand gives only the button and the action; the others also spell
    // out picture, caption and hint. The actions capture this window, so they must not be run
    // after it is gone.
    m_commands = std::make_unique<CommandSet>(
        this, panInfo, 28,
        std::vector<Command>{
            sharedCommand(CARD_CONTROL(cmdNuovo), [this] { cmdNuovoClick(); }),
            {CARD_CONTROL(cmdSalva), Salva, "Salva", "Salva in archivio la scheda corrente.",
             [this] { cmdSalvaClick(); }},
            {CARD_CONTROL(cmdCartella), Cartella, "Apri cartella",
             "Apri la cartella abbinata alla scheda corrente.", [this] { cmdCartellaClick(); }},
            sharedCommand(CARD_CONTROL(cmdFile), [this] { cmdFileClick(); }),
            sharedCommand(CARD_CONTROL(cmdTrova), [this] { cmdTrovaClick(); }),
            sharedCommand(CARD_CONTROL(cmdAnteprima), [this] { cmdAnteprimaClick(); }),
            sharedCommand(CARD_CONTROL(cmdStampa), [this] { cmdStampaClick(); }),
            {CARD_CONTROL(cmdPDF), Pdf, "PDF", "Esporta la scheda corrente in formato PDF.",
             [this] { cmdPDFClick(); }},
            {CARD_CONTROL(cmdRicontatta), Ricontatta, "Ricontatta",
             "Visualizza il riepilogo dei clienti da ricontattare.", [this] { cmdRicontattaClick(); }},
            sharedCommand(CARD_CONTROL(cmdEsporta), [this] { cmdEsportaClick(); }),
            {CARD_CONTROL(cmdGuida), Guida, "Guida",
             "Visualizza la pagina della guida riferita all'ambiente di lavoro corrente.",
             [this] { cmdGuidaClick(); }},
            {CARD_CONTROL(cmdEsci), Esci, "Esci", "Esci dalla schermata di lavoro corrente.",
             [this] { cmdEsciClick(); }},
            {CARD_CONTROL(btnVendita), Foglio, "Nuova vendita",
             "Registra una nuova vendita conclusa con il cliente corrente.", [this] { btnVenditaClick(); }},
            {CARD_CONTROL(btnRiepVendite), Foglio, "Riepilogo vendite",
             "Visualizza il riepilogo delle vendite concluse con il cliente corrente in un anno solare.",
             [this] { btnRiepVenditeClick(); }},
            {CARD_CONTROL(btnAppuntamento), Foglio, "Nuovo appuntamento",
             "Fissa un nuovo appuntamento con il cliente corrente.", [this] { btnAppuntamentoClick(); }},
            sharedCommand(CARD_CONTROL(btnCodFisc), [this] { btnCodFiscClick(); }),
            {CARD_CONTROL(btnPartitaIva), Controlla, "", "Controlla il numero di partita IVA.",
             [this] { btnPartitaIvaClick(); }, CommandSize::Small},
            sharedCommand(CARD_CONTROL(btnCarta), [this] { btnCartaClick(); }),
            sharedCommand(CARD_CONTROL(btnIban), [this] { btnIbanClick(); }),
            sharedCommand(CARD_CONTROL(btnEmail), [this] { btnEmailClick(); }),
        });
    // The browse commands come from the file object, so they are added once both it and the
    // command set exist.
    m_commands->add(m_file->browseCommands(*this));
    // This is a box of the card and not a command, so its hint is registered on its own.
    m_commands->hints().add(chkRicontatta,
                            "Annota che il cliente è da ricontattare per questioni in sospeso.");

    // The card: caption and box lines in the order of the record, in two columns.
    auto* grid = new QGridLayout(card);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    // The layout is independent of the Enter chain: txtProvRes stands after txtComuneRes here but
    // before it in the rows above. A line may hold a box and its check button, which is why the
    // commands must exist by now.
    m_binding->captionGrid(grid, 0,
                           {{txtCliente},
                            {txtDataNasc},
                            {txtComuneNasc, txtProvNasc},
                            {txtSesso},
                            {txtRecapito},
                            {txtIndirizzoRes},
                            {txtComuneRes, txtProvRes},
                            {txtCapRes},
                            {txtEstremi},
                            {txtTelCasa},
                            {txtTelUff},
                            {txtTelCel},
                            {txtFax},
                            {txtEmail, btnEmail},
                            {txtCodFisc, btnCodFisc}});
    // Starts at grid column 2, beside the captions and boxes placed from column 0.
    m_binding->captionGrid(grid, 2,
                           {{txtCarta, btnCarta},
                            {txtScadeCarta},
                            {txtPartitaIva, btnPartitaIva},
                            {txtIban, btnIban},
                            {txtDocumento},
                            {txtOccupazione},
                            {txtCivile},
                            {txtTitoli},
                            {txtProdotti},
                            {txtZona},
                            {txtQuestioni},
                            {txtNote},
                            {chkRicontatta}});
    // Columns 1 and 3 hold the boxes and share the spare width; the caption columns 0 and 2 keep
    // to their need.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The longer left side has fifteen lines, rows 0 to 14, so the empty row 15 takes the spare
    // height. A further line on that side needs this number raised.
    grid->setRowStretch(15, 1);

    // Two columns of commands keep the whole card within a 1366 x 768 screen.
    auto* commandPanel = new QWidget(this);
    commandPanel->setObjectName(QStringLiteral("panComandi"));
    auto* commandGrid = new QGridLayout(commandPanel);
    commandGrid->setSpacing(4);
    // Filled row by row, left to right: cmdCartella at index 2 lands in row 1, column 0, and
    // cmdEsci at index 11 in row 5, column 1.
    QToolButton* const order[] = {cmdNuovo,  cmdSalva, cmdCartella,   cmdFile,    cmdTrova, cmdAnteprima,
                                  cmdStampa, cmdPDF,   cmdRicontatta, cmdEsporta, cmdGuida, cmdEsci};
    // The bound is the length of the array above, and the stretch row after the loop is half of
    // it; a new button changes all three.
    for (int i = 0; i < 12; ++i) {
        order[i]->setMinimumWidth(92);
        commandGrid->addWidget(order[i], i / 2, i % 2);
    }
    commandGrid->setRowStretch(6, 1);
    m_commands->hints().clearOver(card);
    m_commands->hints().clearOver(commandPanel);

    // From here to the end of the constructor this local name hides the static function
    // launches().
    auto* launches = new QHBoxLayout;
    launches->addWidget(btnVendita);
    launches->addWidget(btnRiepVendite);
    launches->addWidget(btnAppuntamento);
    launches->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(card, 1);
    middle->addWidget(commandPanel);

    auto* page = new QVBoxLayout(this);
    // The stretch of 1 gives all spare height to the card and its commands; the launch buttons and
    // the status line keep their own height.
    page->addLayout(middle, 1);
    page->addLayout(launches);
    page->addLayout(statusRow(panInfo));
}

// Deleting what the unique_ptr members own needs the complete types, which are included here.
TfrmClienti::~TfrmClienti() = default;

// Goes through the file object rather than straight to the binding, so that the record number is
// handed over together with the contents.
void TfrmClienti::loadCard(const RecordView& record, int recordNumber) {
    m_file->show(record, recordNumber);
}

// Built from the boxes as they stand, including changes not yet saved.
Record TfrmClienti::cardRecord() const {
    return m_binding->record();
}

void TfrmClienti::ResetCustomerCard() {
    // Clears through the file object and not box by box; the cursor then goes to the first box,
    // ready for a new customer.
    m_file->clear();
    txtCliente->setFocus(Qt::OtherFocusReason);
}

void TfrmClienti::cmdSalvaClick() {
    // Each required field comes with the message for it, and nothing is saved unless the check
    // passes. A further required field needs only another pair here.
    if (m_binding->checkFilled(
            {{Cliente,
              QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.")},
             {CodFisc,
              QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice fiscale "
                             "del cliente.")}}))
        m_file->save(m_binding->record());
}

void TfrmClienti::cmdCartellaClick() {
    // The label holds the record number, which a card has only once it is in the archive. Going on
    // without one would lead every unsaved card to the same folder, "Cliente_".
    const QString position = trimText(lblPosizione->text());
    if (position.isEmpty()) {
        platform::showWarning(
            QStringLiteral("Attenzione: l'abbinamento di una cartella ad un cliente può avvenire "
                           "soltanto dopo che la scheda è stata inserita in archivio."));
        return;
    }
    // The dialog knows its customer only through lblMemory, which its open button reads.
    platform::showOwnedModal<TfrmCartella>(
        this, [&](TfrmCartella* dialog) { dialog->lblMemory->setText(position); });
}

// Takes the texts from the boxes, so unsaved changes are on the sheet too. The loop needs the
// field numbers from Cliente to Note to be consecutive; the chkRicontatta flag is not copied. The
// time is taken at each call, so a preview and a later print can differ in it.
platform::ReportDocument TfrmClienti::customerSheet() const {
    CardBoxTexts texts;
    for (int field = Cliente; field <= Note; ++field)
        texts[field] = m_binding->text(field);
    return buildCustomerSheet(customerSheetRows(texts), QDateTime::currentDateTime());
}

void TfrmClienti::cmdAnteprimaClick() {
    platform::previewReport(customerSheet(), this);
}

void TfrmClienti::cmdStampaClick() {
    card_sheet::print(customerSheet(), this);
}

void TfrmClienti::cmdPDFClick() {
    // The name is a constant: the sheets of all customers are written under the same one.
    card_sheet::writePdf(customerSheet(), kCustomerSheetPdfName);
}

// Commands of the card whose windows come from other parts of the program.
void TfrmClienti::cmdFileClick() {
    openAttachments(this, QStringLiteral("clienti"));
}
void TfrmClienti::cmdTrovaClick() {
    // The text "clienti" tells the search window which caller it serves; it has to match the tag
    // used for this card elsewhere, since tags are compared case-sensitively.
    platform::showOwnedModal<TfrmTrovaClienti>(
        this, [&](TfrmTrovaClienti* dialog) { dialog->lblMemory->setText(QStringLiteral("clienti")); });
}
void TfrmClienti::cmdRicontattaClick() {
    platform::showOwnedModal<TfrmRicontatta>(this);
}
void TfrmClienti::cmdEsportaClick() {
    platform::showOwnedModal<TfrmExpClienti>(this);
}
void TfrmClienti::cmdGuidaClick() {
    showHelp(this, kCustomerHelpTitle, customerHelpParagraphs());
}
// Created at the first call, so other areas can register their actions before any card window
// exists. All card windows share it, and TagTableBase::clearAll() empties it along with the other
// tables.
TagTable<std::function<void()>>& TfrmClienti::launches() {
    static TagTable<std::function<void()>> table;
    return table;
}

// A caption nobody registered gives a null pointer, and the click then does nothing. The action
// takes no arguments, so it has to find the current customer by itself.
void TfrmClienti::launch(const QString& caption) {
    if (const auto* open = launches().find(caption))
        (*open)();
}

// This tag and those of the next two handlers equal the button captions but are separate literals:
// a changed caption leaves the tag alone, while a changed tag must be changed where the action is
// registered too.
void TfrmClienti::btnVenditaClick() {
    launch(QStringLiteral("Nuova vendita"));
}
void TfrmClienti::btnRiepVenditeClick() {
    launch(QStringLiteral("Riepilogo vendite"));
}
void TfrmClienti::btnAppuntamentoClick() {
    launch(QStringLiteral("Nuovo appuntamento"));
}
// Like the three checks below, hands over the text of the box as it is now, not the box itself and
// not the saved record.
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
