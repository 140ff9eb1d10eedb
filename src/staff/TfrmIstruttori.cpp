/*
 * Builds the staff card and connects its commands to the archive, the checks and the other staff
 * windows. A table ties each box to a record field; CardBinding works from it, CardFile shows and
 * saves records through the binding, and CommandSet runs the buttons. The constructor must create
 * these in that order of need: boxes and buttons before the grid that places them, the binding
 * before the file object. Search and renewal list bring a record in through loadCard, while
 * preview and print read the boxes through currentSheet, so they include unsaved changes.
 */
#include "staff/TfrmIstruttori.h"

#include "common/widgets.h"
#include "core/dates.h"
#include "core/text.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "shell/TMisc.h"
#include "shell/TfrmAllegaCartella.h"
#include "shell/TfrmGuida.h"
#include "shell/check_dialogs.h"
#include "staff/TfrmAnteprimaIstruttore.h"
#include "staff/TfrmDaRinnovare.h"
#include "staff/TfrmExpIstruttori.h"
#include "staff/TfrmStampaIstruttore.h"
#include "staff/TfrmTrovaIstruttori.h"
#include "staff/staff_help.h"
#include "staff/staff_record.h"
#include "staff/staff_sheet.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// Null while there is no card; currentSheet and the renewal list test it before use.
TfrmIstruttori* frmIstruttori = nullptr;

using namespace staff;

TfrmIstruttori::TfrmIstruttori(QWidget* parent)
    : CardWindow(parent, QStringLiteral(" Corvinaro - Operatori e Agenti")) {
    // The card panel is made first because the binding receives it as the home of the boxes. Qt
    // ownership through the parent removes it together with the window.
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("panScheda"));

    // The card's boxes in Enter-chain order, which here is the record's order.
    using enum CardBox;
    // Each row gives a box, its record field, its caption and, where needed, an input rule and a
    // length. Go by the captions, since several field names say something else: Zona is shown as
    // "Livello:", Familiari as the days and hours of availability, Acquisto as the type of
    // contract and Codice as the job. Each field from Cognome to Rata needs a row here, because
    // cardTexts asks the binding for all of them in turn.
    m_binding = std::make_unique<CardBinding>(
        kLayout, card,
        std::vector<CardRow>{
            {CARD_CONTROL(txtCognome), Cognome, "Cognome:"},
            {CARD_CONTROL(txtNome), Nome, "Nome:"},
            {CARD_CONTROL(txtCodFisc), CodFisc, "Codice fiscale:", TrimmedUpper},
            {CARD_CONTROL(txtSesso), Sesso, "Sesso:", TrimmedUpper},
            {CARD_CONTROL(txtDataNasc), DataNasc, "Data di nascita:"},
            {CARD_CONTROL(txtComuneNasc), ComuneNasc, "Comune di nascita:"},
            {CARD_CONTROL(txtProvNasc), ProvNasc, "Prov.", Province},
            {CARD_CONTROL(txtIva), Iva, "Partita IVA:", Digits},
            {CARD_CONTROL(txtIndirizzo), Indirizzo, "Via e numero civico:"},
            {CARD_CONTROL(txtCap), Cap, "CAP:"},
            {CARD_CONTROL(txtComuneRes), ComuneRes, "Comune di residenza:"},
            {CARD_CONTROL(txtProvRes), ProvRes, "Prov.", Province},
            {CARD_CONTROL(txtStato), Stato, "Stato civile:"},
            {CARD_CONTROL(txtFamiliari), Familiari, "Giorni e orari disponibilità:"},
            {CARD_CONTROL(txtRecapito), Recapito, "Recapito preferenziale:"},
            {CARD_CONTROL(txtTelCasa), TelCasa, "Tel. casa:"},
            {CARD_CONTROL(txtTelCel), TelCel, "Tel. cellulare:"},
            {CARD_CONTROL(txtTelUff), TelUff, "Tel. ufficio:"},
            {CARD_CONTROL(txtFax), Fax, "Fax:"},
            {CARD_CONTROL(txtEmail), Email, "E-mail:", Trimmed},
            {CARD_CONTROL(txtQualifiche), Qualifiche, "Qualifica principale:"},
            {CARD_CONTROL(txtProfessione), Professione, "Altri titoli:"},
            {CARD_CONTROL(txtIban), Iban, "IBAN:", TrimmedUpper},
            {CARD_CONTROL(txtIntestatario), Intestatario, "Intestatario C/C:"},
            {CARD_CONTROL(txtBanca), Banca, "Banca:"},
            {CARD_CONTROL(txtCarta), Carta, "Carta di credito n.", Digits},
            {CARD_CONTROL(txtScadeCarta), ScadeCarta, "Scadenza:"},
            {CARD_CONTROL(txtProdotti), Prodotti, "Equipaggiamento assegnato:"},
            {CARD_CONTROL(txtPagamento), Pagamento, "Modalità di pagamento:"},
            {CARD_CONTROL(txtNote), Note, "Note:"},
            {CARD_CONTROL(txtTipoDoc), TipoDoc, "Tipo di documento:"},
            {CARD_CONTROL(txtNumDoc), NumDoc, "Numero:"},
            {CARD_CONTROL(txtEnteRil), EnteRil, "Ente di rilascio:"},
            {CARD_CONTROL(txtDataRil), DataRil, "Data di rilascio:"},
            {CARD_CONTROL(txtDataSca), DataSca, "Data di scadenza:"},
            {CARD_CONTROL(txtCodice), Codice, "Mansione:"},
            {CARD_CONTROL(txtCategoria), Categoria, "Categoria:"},
            {CARD_CONTROL(txtZona), Zona, "Livello:"},
            {CARD_CONTROL(txtAcquisto), Acquisto, "Tipo contratto:"},
            {CARD_CONTROL(txtDecorrenza), Decorrenza, "Data assunzione:"},
            {CARD_CONTROL(txtScadenza), Scadenza, "Prossima scadenza:"},
            {CARD_CONTROL(txtPreavviso), Preavviso, "Giorni di preavviso:", Digits},
            {CARD_CONTROL(txtTotale), Totale, "Compenso totale: €", Amount},
            {CARD_CONTROL(txtFrazionamento), Frazionamento, "Frazionamento:"},
            // The box takes 15 characters although its field holds 50.
            {CARD_CONTROL(txtRata), Rata, "Importo rata: €", Amount, 15},
        });
    // Attachments have no visible boxes: up to three files, each with a description, make the six
    // hidden labels that travel with the record, starting at field File01.
    m_binding->addAttachments(*this, File01);
    m_binding->installBehaviours();
    for (QLineEdit* centred :
         {txtSesso, txtDataNasc, txtDataRil, txtDataSca, txtDecorrenza, txtScadenza, txtScadeCarta})
        centred->setAlignment(Qt::AlignCenter);
    // A whole date shows however narrow the window.
    for (QLineEdit* date : {txtDataNasc, txtDataRil, txtDataSca, txtDecorrenza, txtScadenza, txtScadeCarta})
        date->setMinimumWidth(date->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));

    // Created before the command set, which receives it for its hints; the same label goes into
    // the status row at the bottom of the page.
    panInfo = makeHintLine(this, QStringLiteral("Pronto per salvare una nuova scheda..."));
    using enum CommandPicture;
    // Commands made with sharedCommand give just the button and the action; the others also spell
    // out picture, caption and hint because they are particular to this card. The actions capture
    // this, so they are valid as long as the window is. The set must exist before the grids below,
    // which place its small check buttons beside their boxes.
    m_commands = std::make_unique<CommandSet>(
        this, panInfo, 28,
        std::vector<Command>{
            sharedCommand(CARD_CONTROL(cmdNuovo), [this] { cmdNuovoClick(); }),
            sharedCommand(CARD_CONTROL(cmdSalva), [this] { cmdSalvaClick(); }),
            sharedCommand(CARD_CONTROL(cmdTrova), [this] { cmdTrovaClick(); }),
            sharedCommand(CARD_CONTROL(cmdFile), [this] { cmdFileClick(); }),
            sharedCommand(CARD_CONTROL(cmdAnteprima), [this] { cmdAnteprimaClick(); }),
            sharedCommand(CARD_CONTROL(cmdStampa), [this] { cmdStampaClick(); }),
            sharedCommand(CARD_CONTROL(cmdEsporta), [this] { cmdEsportaClick(); }),
            {CARD_CONTROL(cmdScaduti), Info, "Scaduti",
             QStringLiteral("Visualizza il riepilogo dei contratti in scadenza o scaduti."),
             [this] { cmdScadutiClick(); }},
            {CARD_CONTROL(cmdGuida), Guida, "Guida", QStringLiteral("Visualizza la guida in linea."),
             [this] { cmdGuidaClick(); }},
            sharedCommand(CARD_CONTROL(cmdEsci), [this] { cmdEsciClick(); }),
            sharedCommand(CARD_CONTROL(btnCodFisc), [this] { btnCodFiscClick(); }),
            {CARD_CONTROL(btnIva), Controlla, "", QStringLiteral("Controlla il numero di partita IVA."),
             [this] { btnIvaClick(); }, CommandSize::Small},
            sharedCommand(CARD_CONTROL(btnEmail), [this] { btnEmailClick(); }),
            sharedCommand(CARD_CONTROL(btnIban), [this] { btnIbanClick(); }),
            sharedCommand(CARD_CONTROL(btnCarta), [this] { btnCartaClick(); }),
        });

    // Personal data, residence and contacts on the left; qualifications, bank, card, equipment,
    // payment and notes in the middle; document, job and contract on the right.
    auto* grid = new QGridLayout(card);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    // The number is the grid column of the captions, with the boxes in the column to its right. An
    // inner list is one row, and a second entry shares that row: the birth town has its province
    // beside it, the tax code its check button.
    m_binding->captionGrid(grid, 0,
                           {{txtCognome},
                            {txtNome},
                            {txtCodFisc, btnCodFisc},
                            {txtSesso},
                            {txtDataNasc},
                            {txtComuneNasc, txtProvNasc},
                            {txtIva, btnIva},
                            {txtIndirizzo},
                            {txtCap},
                            {txtComuneRes, txtProvRes},
                            {txtStato},
                            {txtFamiliari},
                            {txtRecapito},
                            {txtTelCasa},
                            {txtTelCel},
                            {txtTelUff},
                            {txtFax},
                            {txtEmail, btnEmail}});
    // This block has 10 boxes, the left one 20 in 18 rows and the right one 15, which together
    // make the 45 of the binding table. A box added there must be placed in one of the three
    // blocks as well.
    m_binding->captionGrid(grid, 2,
                           {{txtQualifiche},
                            {txtProfessione},
                            {txtIban, btnIban},
                            {txtIntestatario},
                            {txtBanca},
                            {txtCarta, btnCarta},
                            {txtScadeCarta},
                            {txtProdotti},
                            {txtPagamento},
                            {txtNote}});
    m_binding->captionGrid(grid, 4,
                           {{txtTipoDoc},
                            {txtNumDoc},
                            {txtEnteRil},
                            {txtDataRil},
                            {txtDataSca},
                            {txtCodice},
                            {txtCategoria},
                            {txtZona},
                            {txtAcquisto},
                            {txtDecorrenza},
                            {txtScadenza},
                            {txtPreavviso},
                            {txtTotale},
                            {txtFrazionamento},
                            {txtRata}});
    // Columns 1, 3 and 5 hold the boxes and share the spare width equally, while the caption
    // columns 0, 2 and 4 keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    // The longest block fills rows 0 to 17, so row 18 is empty and takes the spare height, which
    // keeps the rows together at the top. If the left block gains a row, this number must rise
    // with it.
    grid->setRowStretch(18, 1);

    auto* commands = new QWidget(this);
    commands->setObjectName(QStringLiteral("panComandi"));
    auto* commandRow = new QHBoxLayout(commands);
    commandRow->setSpacing(4);
    // Ten of the fifteen commands stand in this row; the other five are the small buttons already
    // placed in the grid.
    for (QToolButton* command : {cmdNuovo, cmdSalva, cmdTrova, cmdFile, cmdAnteprima, cmdStampa, cmdEsporta,
                                 cmdScaduti, cmdGuida, cmdEsci}) {
        command->setMinimumWidth(92);
        commandRow->addWidget(command);
    }
    // The stretch at the end keeps the buttons together on the left when the window is wider than
    // they need.
    commandRow->addStretch(1);
    m_commands->hints().clearOver(card);
    m_commands->hints().clearOver(commands);

    // Works on the binding by reference, so m_binding must exist before it and outlive it.
    m_file = std::make_unique<CardFile>(
        *m_binding, *this, this, [] { return kArchiveName; }, platform::MessageKind::Error);
    // The browse commands come from the file object, so they can join the set only now, after the
    // other commands.
    m_commands->add(m_file->browseCommands(*this));

    auto* page = new QVBoxLayout(this);
    page->addWidget(commands);
    // The stretch factor gives the card the spare height; the command row and the status row keep
    // their own.
    page->addWidget(card, 1);
    page->addLayout(statusRow(panInfo));
}

// Members are destroyed in reverse order of declaration: the commands first, then the file object,
// then the binding it refers to. Qt deletes the child widgets after that, in the base class. Keep
// the declaration order in the header for this reason.
TfrmIstruttori::~TfrmIstruttori() = default;

// The record and its number go to the file object together, so that the boxes and the browsing
// position come from the same call.
void TfrmIstruttori::loadCard(const RecordView& record, int recordNumber) {
    m_file->show(record, recordNumber);
}

// Static, so that the preview and print dialogs can take it as a plain function without knowing
// the card. The sheet is built anew on each call, from the boxes as they are then and with the
// time of the call.
std::optional<platform::ReportDocument> TfrmIstruttori::currentSheet() {
    if (!frmIstruttori)
        return std::nullopt;
    return buildStaffSheet(staffSheetRows(frmIstruttori->cardTexts()), QDateTime::currentDateTime());
}

// Collects the texts by field number, so the caller can index the result with the same names as
// the record.
CardTexts TfrmIstruttori::cardTexts() const {
    CardTexts texts;
    // The range includes Rata and relies on the fields from Cognome to Rata being numbered without
    // gaps. A card field numbered outside it would be missing from the save check and from the
    // sheet.
    for (int field = Cognome; field <= Rata; ++field)
        texts[std::size_t(field)] = m_binding->text(field);
    return texts;
}

// Prepares the card for a new person; the base classes reach it through the resetCard override.
void TfrmIstruttori::ResetStaffCard() {
    // Clearing comes first, or it would wipe the defaults set below.
    m_file->clear();
    const QString today = formatDate(QDate::currentDate());
    // The help text names five required fields. Three get a starting value here, hire date and
    // next expiry with today and the notice with 0 days, which leaves surname and name to be
    // typed; the focus therefore goes to the surname.
    txtDecorrenza->setText(today);
    txtScadenza->setText(today);
    txtPreavviso->setText(QStringLiteral("0"));
    txtCognome->setFocus(Qt::OtherFocusReason);
}

// Checks the texts before anything is written. Just the first refusal is reported, so a card with
// two mistakes takes two attempts to learn of both.
void TfrmIstruttori::cmdSalvaClick() {
    if (const std::optional<SaveRefusal> refusal = firstSaveRefusal(cardTexts())) {
        showMessage(refusal->kind, refusal->text);
        // A refusal need not belong to a box; without one the focus stays where it is.
        if (refusal->focus)
            m_binding->control(*refusal->focus)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Reached only when nothing was refused. The record is built from the boxes at this point,
    // after the check.
    m_file->save(m_binding->record());
}

// The tag in lblMemory tells the search which window receives the chosen person. It must equal the
// name under which the staff card registers in TfrmTrovaIstruttori::pickBranches, otherwise the
// choice has no branch to go to.
void TfrmIstruttori::cmdTrovaClick() {
    platform::showOwnedModal<TfrmTrovaIstruttori>(
        this, [&](TfrmTrovaIstruttori* dialog) { dialog->lblMemory->setText(QStringLiteral("istruttori")); });
}
void TfrmIstruttori::cmdFileClick() {
    openAttachments(this, QStringLiteral("istruttori"));
}
// Nothing is handed to the dialog: it fetches the sheet itself through currentSheet, from the
// global card and not from this object. Printing works the same way.
void TfrmIstruttori::cmdAnteprimaClick() {
    platform::showOwnedModal<TfrmAnteprimaIstruttore>(this);
}
void TfrmIstruttori::cmdStampaClick() {
    platform::showOwnedModal<TfrmStampaIstruttore>(this);
}
void TfrmIstruttori::cmdEsportaClick() {
    platform::showOwnedModal<TfrmExpIstruttori>(this);
}
// A person chosen in this list comes back through loadCard and replaces what the card shows.
void TfrmIstruttori::cmdScadutiClick() {
    platform::showOwnedModal<TfrmDaRinnovare>(this);
}
void TfrmIstruttori::cmdGuidaClick() {
    showHelp(this, kStaffHelpTitle, staffHelpParagraphs());
}

// This check and the three below pass on the text now in the box, so a number can be checked
// before the card is saved.
void TfrmIstruttori::btnCodFiscClick() {
    openTaxCodeCheck(this, txtCodFisc->text());
}
void TfrmIstruttori::btnIvaClick() {
    openVatCheck(this, txtIva->text());
}
void TfrmIstruttori::btnIbanClick() {
    openIbanCheck(this, txtIban->text());
}
void TfrmIstruttori::btnCartaClick() {
    openCardCheck(this, txtCarta->text());
}

// Blanks around the address are removed before the link is made, and the finished link is enclosed
// in double quotes for Open.
void TfrmIstruttori::btnEmailClick() {
    // An empty box still opens an empty message.
    TMisc::Open(QLatin1Char('"') + TMisc::mailLink(trimText(txtEmail->text())) + QLatin1Char('"'));
}
