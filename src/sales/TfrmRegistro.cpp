/*
 * Runs the card on which one sale is typed, loaded, duplicated and saved. The constructor first
 * ties the boxes to the fields of the sale record, then the buttons to the slots, and then gives
 * the card file the binding and a way to ask for the path. openYear supplies that path and the
 * year. A save takes the texts through saleTexts and checkCardSave, and reaches the file only when
 * nothing is refused. The search, the customer picker and the article import are opened from here
 * and bring their results back through loadSale, takeCustomer and takeArticle.
 */
#include "sales/TfrmRegistro.h"

#include "common/widgets.h"
#include "core/dates.h"
#include "core/text.h"
#include "customers/TfrmTrovaClienti.h"
#include "customers/customer_record.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "sales/TfrmAnteprimaRegistro.h"
#include "sales/TfrmExpRegistro.h"
#include "sales/TfrmImportaMagazzino.h"
#include "sales/TfrmRiepAnnualeReg.h"
#include "sales/TfrmRiepGiornalieroReg.h"
#include "sales/TfrmRiepMensileReg.h"
#include "sales/TfrmStampaRegistro.h"
#include "sales/TfrmTrovaRegistro.h"
#include "sales/sale_combos.h"
#include "sales/sale_record.h"
#include "sales/sale_sheet.h"
#include "sales/sales_help.h"
#include "sales/year_files.h"
#include "shell/TMisc.h"
#include "shell/TfrmGuida.h"
#include "shell/check_dialogs.h"
#include "warehouse/article_record.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// currentSheet works through this pointer rather than through an object, and tests it for null
// first.
TfrmRegistro* frmRegistro = nullptr;

using namespace sales;

TfrmRegistro::TfrmRegistro(QWidget* parent)
    : CardWindow(parent, QStringLiteral(" Corvinaro - Registro vendite")) {
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("panScheda"));

    // The boxes in Enter-chain order; the labels after them are loaded and saved but not typed in.
    using enum CardBox;
    // This must come before any use of the boxes below: no other statement in the constructor
    // gives txtGiornoRit and its fellows their controls. The day list runs from 1 to 31 whatever
    // month is chosen, so the list alone does not tie the day to the month.
    m_binding = std::make_unique<CardBinding>(
        kLayout, card,
        std::vector<CardRow>{
            {CARD_CONTROL(txtGiornoRit), GiornoRit, "Giorno:", PickOnlyErasable, 0, numberItems(1, 31)},
            {CARD_CONTROL(txtMeseRit), MeseRit, "Mese:", PickOnlyErasable, 0, MonthNames()},
            {CARD_CONTROL(txtOreRit), OreRit, "Ore:", PickOnlyErasable, 0, numberItems(0, 23)},
            {CARD_CONTROL(txtMinutiRit), MinutiRit, "Minuti:", PickOnlyErasable, 0, numberItems(0, 59)},
            {CARD_CONTROL(txtCodice), Codice, "Codice articolo:"},
            {CARD_CONTROL(txtTipologia), Tipologia, "Tipologia:"},
            {CARD_CONTROL(txtDescrizione), Descrizione, "Descrizione:"},
            {CARD_CONTROL(txtImporto), Importo, "Importo: €", Amount},
            {CARD_CONTROL(txtConsegna), Consegna, "Modalità di consegna:"},
            {CARD_CONTROL(txtPagamento), Pagamento, "Modalità di pagamento:"},
            {CARD_CONTROL(txtCliente), Cliente, "Cognome e nome cliente:"},
            {CARD_CONTROL(txtCodFisc), CodFisc, "Codice fiscale:", TrimmedUpper},
            {CARD_CONTROL(txtZona), Zona, "Zona di appartenenza:"},
            {CARD_CONTROL(txtRecapito), Recapito, "Recapito preferenziale:"},
            {CARD_CONTROL(txtTelCel), TelCel, "Tel. cellulare:"},
            {CARD_CONTROL(txtEmail), Email, "E-mail:", Trimmed},
            {CARD_CONTROL(txtNote), Note, "Note:"},
            {CARD_CONTROL(txtOperatore), Operatore, "Operatore / Agente:"},
            {CARD_CONTROL(lblAnnoRit), AnnoRit, "", Label},
            {CARD_CONTROL(lblDataRit), DataRit, "", Hidden},
            {CARD_CONTROL(lblOraRit), OraRit, "", Hidden},
        });
    m_binding->installBehaviours();
    for (QComboBox* combo : {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit})
        emptyUnlistedTextOnExit(combo);
    txtMeseRit->setMinimumWidth(115);
    // Holds the path of the year file as label text. It is not a row of the binding, so it is no
    // field of the sale and does not travel with the record.
    lblFile = makeHiddenLabel(this, QStringLiteral("lblFile"));

    // The hint line has to exist before the command set, which takes it as an argument.
    panInfo = makeHintLine(this, QStringLiteral("Pronto per stampare una nuova scheda..."));
    using enum CommandPicture;
    // The lambdas run on a click, long after construction, and capture only this. cmdNuovoClick
    // and cmdEsciClick are not declared in this class but inherited. The buttons laid out further
    // down get their pointers here, so the layout code must stay below.
    m_commands = std::make_unique<CommandSet>(
        this, panInfo, 28,
        std::vector<Command>{
            sharedCommand(CARD_CONTROL(cmdNuovo), [this] { cmdNuovoClick(); }),
            sharedCommand(CARD_CONTROL(cmdDuplica), [this] { cmdDuplicaClick(); }),
            sharedCommand(CARD_CONTROL(cmdSalva), [this] { cmdSalvaClick(); }),
            sharedCommand(CARD_CONTROL(cmdTrova), [this] { cmdTrovaClick(); }),
            sharedCommand(CARD_CONTROL(cmdAnteprima), [this] { cmdAnteprimaClick(); }),
            sharedCommand(CARD_CONTROL(cmdStampa), [this] { cmdStampaClick(); }),
            sharedCommand(CARD_CONTROL(cmdEsporta), [this] { cmdEsportaClick(); }),
            {CARD_CONTROL(cmdRiepGiornaliero), Foglio, "G",
             QStringLiteral("Visualizza il riepilogo giornaliero delle vendite."),
             [this] { cmdRiepGiornalieroClick(); }},
            {CARD_CONTROL(cmdRiepMensile), Foglio, "M",
             QStringLiteral("Visualizza il riepilogo mensile delle vendite."),
             [this] { cmdRiepMensileClick(); }},
            {CARD_CONTROL(cmdRiepAnnuale), Foglio, "A",
             QStringLiteral("Visualizza il riepilogo annuale delle vendite."),
             [this] { cmdRiepAnnualeClick(); }},
            {CARD_CONTROL(cmdEmail), Email, "E-mail",
             QStringLiteral(
                 "Invia al cliente una e-mail di conferma registrazione dell'acquisto effettuato."),
             [this] { cmdEmailClick(); }},
            {CARD_CONTROL(cmdGuida), Guida, "Guida",
             QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
             [this] { cmdGuidaClick(); }},
            sharedCommand(CARD_CONTROL(cmdEsci), [this] { cmdEsciClick(); }),
            {CARD_CONTROL(impRitiro), Avanti, "", QStringLiteral("Inserisci la data corrente."),
             [this] { impRitiroClick(); }, CommandSize::Small},
            {CARD_CONTROL(impOraRit), Avanti, "", QStringLiteral("Inserisci l'ora corrente."),
             [this] { impOraRitClick(); }, CommandSize::Small},
            {CARD_CONTROL(impCliente), Indietro, "",
             QStringLiteral("Importa i dati dall'archivio anagrafico dei clienti."),
             [this] { impClienteClick(); }, CommandSize::Small},
            {CARD_CONTROL(impArticolo), Indietro, "",
             QStringLiteral("Importa i dati dell'articolo dal magazzino."), [this] { impArticoloClick(); },
             CommandSize::Small},
            sharedCommand(CARD_CONTROL(btnCodFisc), [this] { btnCodFiscClick(); }),
        });

    // Date and time in their groups, then the boxes in two columns.
    auto* date = new QGroupBox(QStringLiteral(" Data vendita: "), card);
    auto* dateLayout = new QHBoxLayout(date);
    dateLayout->addWidget(m_binding->caption(txtGiornoRit, date));
    dateLayout->addWidget(txtGiornoRit);
    dateLayout->addWidget(m_binding->caption(txtMeseRit, date));
    dateLayout->addWidget(txtMeseRit);
    dateLayout->addWidget(lblAnnoRit);
    dateLayout->addWidget(impRitiro);
    auto* time = new QGroupBox(QStringLiteral(" Ora vendita: "), card);
    auto* timeLayout = new QHBoxLayout(time);
    timeLayout->addWidget(m_binding->caption(txtOreRit, time));
    timeLayout->addWidget(txtOreRit);
    timeLayout->addWidget(new QLabel(QStringLiteral(":"), time));
    timeLayout->addWidget(m_binding->caption(txtMinutiRit, time));
    timeLayout->addWidget(txtMinutiRit);
    timeLayout->addWidget(impOraRit);
    auto* moments = new QHBoxLayout;
    moments->addWidget(date);
    moments->addWidget(time);
    moments->addStretch(1);

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(10);
    boxes->setVerticalSpacing(6);
    // The two calls start at grid columns 0 and 2, captions first, so the boxes stand in columns 1
    // and 3. Those are the two columns given stretch below, and they share the spare width
    // equally.
    m_binding->captionGrid(boxes, 0,
                           {{txtCodice, impArticolo},
                            {txtTipologia},
                            {txtDescrizione},
                            {txtImporto},
                            {txtConsegna},
                            {txtPagamento},
                            {txtNote},
                            {txtOperatore}});
    m_binding->captionGrid(boxes, 2,
                           {{txtCliente, impCliente},
                            {txtCodFisc, btnCodFisc},
                            {txtZona},
                            {txtRecapito},
                            {txtTelCel},
                            {txtEmail}});
    boxes->setColumnStretch(1, 1);
    boxes->setColumnStretch(3, 1);
    // The longer left column has eight entries, rows 0 to 7, so row 8 is empty and takes up the
    // spare height; without it the rows would spread apart.
    boxes->setRowStretch(8, 1);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->addLayout(moments);
    cardLayout->addLayout(boxes, 1);

    auto* commands = new QWidget(this);
    commands->setObjectName(QStringLiteral("panComandi"));
    auto* commandGrid = new QGridLayout(commands);
    commandGrid->setSpacing(4);
    QToolButton* const order[] = {
        cmdNuovo,           cmdDuplica,     cmdSalva,       cmdTrova, cmdAnteprima, cmdStampa, cmdEsporta,
        cmdRiepGiornaliero, cmdRiepMensile, cmdRiepAnnuale, cmdEmail, cmdGuida,     cmdEsci};
    // Fills two columns row by row: cmdDuplica, at i = 1, goes to row 0, column 1, and cmdEsci, at
    // i = 12, to row 6, column 0. The bound must match the number of entries in order, and row 7,
    // the first free one, takes the stretch.
    for (int i = 0; i < 13; ++i) {
        order[i]->setMinimumWidth(92);
        commandGrid->addWidget(order[i], i / 2, i % 2);
    }
    commandGrid->setRowStretch(7, 1);
    m_commands->hints().clearOver(card);
    m_commands->hints().clearOver(commands);
    m_commands->hints().clearOver(date);
    m_commands->hints().clearOver(time);

    // The path is passed as a function, not as a value, because openYear sets it only after
    // construction. The binding is passed by dereferencing m_binding, so it must exist by now.
    // Members are destroyed in reverse order of declaration, so m_file goes before m_binding.
    m_file = std::make_unique<CardFile>(
        *m_binding, *this, this, [this] { return yearFile(); }, platform::MessageKind::Error);
    // The browse commands come from m_file, which did not exist when the list above was built, so
    // they are added afterwards.
    m_commands->add(m_file->browseCommands(*this));

    auto* middle = new QHBoxLayout;
    middle->addWidget(card, 1);
    middle->addWidget(commands);
    auto* page = new QVBoxLayout(this);
    page->addLayout(middle, 1);
    page->addLayout(statusRow(panInfo));
}

TfrmRegistro::~TfrmRegistro() = default;

// Reads the label afresh at each call, so the function given to m_file follows a later openYear
// without being rebuilt.
QString TfrmRegistro::yearFile() const {
    return trimText(lblFile->text());
}

// Turns the field named by a refusal into the control that should receive the focus.
QWidget* TfrmRegistro::box(Field field) const {
    return m_binding->control(field);
}

// Sets three texts and nothing else: it neither reads the file nor empties the boxes. The year
// label is a bound field, so this year is what saleTexts returns as AnnoRit.
void TfrmRegistro::openYear(const QString& year, const QString& path) {
    lblFile->setText(path);
    setWindowTitle(QStringLiteral(" Corvinaro - Registro vendite anno ") + year);
    lblAnnoRit->setText(year);
}

// Works from the texts on the card at the moment of the call. The date and time passed along are
// those of the call, not those of the sale.
std::optional<platform::ReportDocument> TfrmRegistro::currentSheet() {
    if (!frmRegistro)
        return std::nullopt;
    return buildSaleSheet(saleSheetValues(frmRegistro->saleTexts()), QDateTime::currentDateTime());
}

// The result is indexed by Field, so texts[Importo] is the amount as typed. It is a copy without
// any check: later changes to the boxes or labels do not reach it.
SaleTexts TfrmRegistro::saleTexts() const {
    SaleTexts texts;
    for (int f = 0; f < FieldCount; ++f)
        texts[f] = m_binding->text(f);
    return texts;
}

// Goes through m_file rather than straight to the boxes, so that the record number arrives
// together with the texts.
void TfrmRegistro::loadSale(const RecordView& sale, int recordNumber) {
    m_file->show(sale, recordNumber);
}

// Overwrites all seven boxes without condition: a field that is blank in the customer's record
// also blanks what was typed here. The payment box is among them and takes the customer's Estremi.
// Date, time and article are left alone.
void TfrmRegistro::takeCustomer(const RecordView& customer) {
    txtCliente->setText(customer.trimmed(customers::Cliente));
    txtCodFisc->setText(customer.trimmed(customers::CodFisc));
    txtZona->setText(customer.trimmed(customers::Zona));
    txtEmail->setText(customer.trimmed(customers::Email));
    txtTelCel->setText(customer.trimmed(customers::TelCel));
    txtRecapito->setText(customer.trimmed(customers::Recapito));
    txtPagamento->setText(customer.trimmed(customers::Estremi));
}

// The amount is the article's price copied as text, with no arithmetic and no quantity taken into
// account.
void TfrmRegistro::takeArticle(const RecordView& article) {
    txtCodice->setText(article.trimmed(warehouse::Codice));
    txtTipologia->setText(article.trimmed(warehouse::Tipologia));
    txtDescrizione->setText(article.trimmed(warehouse::Descrizione));
    txtImporto->setText(article.trimmed(warehouse::Prezzo_con_Iva));
}

// Drops the list selection of the four combos but keeps what they show. The text must be read
// first, because index -1 also empties the edit field. With the third month chosen, the index goes
// from 2 to -1 and the month's name is put back.
void TfrmRegistro::clearComboSelections() {
    for (QComboBox* combo : {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit}) {
        const QString text = combo->currentText();
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
}

// Called through resetCard. The three labels are rows of the binding like the boxes, so their
// texts are set aside before the clear and put back after it.
void TfrmRegistro::ResetSaleCard() {
    // The year, the built date and time and the file stay as they are.
    const QString year = lblAnnoRit->text();
    const QString date = lblDataRit->text();
    const QString time = lblOraRit->text();
    m_file->clear();
    lblAnnoRit->setText(year);
    lblDataRit->setText(date);
    lblOraRit->setText(time);
    // These two must follow the clear, which would otherwise undo the day, month, hour and minutes
    // they fill in.
    impRitiroClick();
    impOraRitClick();
    txtGiornoRit->setFocus(Qt::OtherFocusReason);
}

// Sets day and month only; the year stays the one given by openYear, even if today falls in
// another. MonthNames counts from 0 and QDate::month from 1, hence the minus one: on 5 March the
// day becomes "05" and the month is entry 2.
void TfrmRegistro::impRitiroClick() {
    const QDate today = QDate::currentDate();
    txtGiornoRit->setEditText(today.toString(QStringLiteral("dd")));
    txtMeseRit->setEditText(MonthNames()[today.month() - 1]);
}

// Uses the 24-hour clock with two digits: five past nine in the morning gives "09" and "05".
void TfrmRegistro::impOraRitClick() {
    const QTime now = QTime::currentTime();
    txtOreRit->setEditText(now.toString(QStringLiteral("HH")));
    txtMinutiRit->setEditText(now.toString(QStringLiteral("mm")));
}

// The combo selections are dropped before the texts are read. The texts are then read once, and
// the check and the record both work on that same copy.
void TfrmRegistro::cmdSalvaClick() {
    clearComboSelections();
    const SaleTexts sale = saleTexts();
    const SaveCheck check = checkCardSave(sale);
    // The label is updated even when the save is then refused. The copy in sale was taken earlier
    // and still has the old date text, which is why the built date is passed to saleRecord
    // separately.
    if (!check.builtDate.isEmpty())
        lblDataRit->setText(check.builtDate);
    if (check.refusal) {
        showMessage(check.refusal->kind, check.refusal->text);
        box(check.refusal->focus)->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_file->save(saleRecord(sale, check.builtDate),
                 QStringLiteral("La scheda corrente è stata salvata in archivio."));
}

// Turns the archived sale on screen into a draft of a new one. Nothing is written here; the copy
// exists only on the card until Salva is pressed.
void TfrmRegistro::cmdDuplicaClick() {
    if (trimText(lblPosizione->text()).isEmpty()) {
        platform::showWarning(
            QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                           "che questa è stata inserita in archivio."));
        return;
    }
    // An empty position marks a card that is not in the archive. A second press of Duplica before
    // saving is therefore stopped by the test above.
    lblPosizione->clear();
    // Date and time are emptied so that they are entered anew for the copy, while article,
    // customer and the other boxes keep their texts.
    for (QComboBox* combo : {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit}) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    txtGiornoRit->setFocus(Qt::OtherFocusReason);
    platform::showInformation(
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n"
                       "\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
}

// Needs no saved card, since the check and the link both use the texts on screen. A refusal ends
// the method before any link is built, with the focus on the box concerned.
void TfrmRegistro::cmdEmailClick() {
    const SaleTexts sale = saleTexts();
    if (const std::optional<Refusal> refusal = checkConfirmationMail(sale)) {
        platform::showWarning(refusal->text);
        box(refusal->focus)->setFocus(Qt::OtherFocusReason);
        return;
    }
    TMisc::Open(confirmationMailLink(sale));
}

void TfrmRegistro::btnCodFiscClick() {
    openTaxCodeCheck(this, txtCodFisc->text());
}

void TfrmRegistro::cmdGuidaClick() {
    showHelp(this, QStringLiteral("Applicazione Registro vendite."), saleCardHelpParagraphs());
}

// The lambda labels the picker with "registro", the same word given to the article import and the
// sales search. The chosen customer comes back through takeCustomer.
void TfrmRegistro::impClienteClick() {
    platform::showOwnedModal<TfrmTrovaClienti>(
        this, [](TfrmTrovaClienti* picker) { picker->lblMemory->setText(QStringLiteral("registro")); });
}

// The quantity is preset to 1, but takeArticle brings no quantity back to the card.
void TfrmRegistro::impArticoloClick() {
    platform::showOwnedModal<TfrmImportaMagazzino>(this, [](TfrmImportaMagazzino* import) {
        import->lblMemory->setText(QStringLiteral("registro"));
        import->txtQuant->setText(QStringLiteral("1"));
    });
}

// The sale that is found returns through loadSale, with its record number.
void TfrmRegistro::cmdTrovaClick() {
    platform::showOwnedModal<TfrmTrovaRegistro>(
        this, [](TfrmTrovaRegistro* search) { search->lblMemory->setText(QStringLiteral("registro")); });
}

// The lambda holds year by reference, so it may be used only while this call is running and must
// not be stored.
void TfrmRegistro::cmdRiepGiornalieroClick() {
    const QString year = trimText(lblAnnoRit->text());
    platform::showOwnedModal<TfrmRiepGiornalieroReg>(
        this, [&year](TfrmRiepGiornalieroReg* list) { list->lblAnno->setText(year); });
}

void TfrmRegistro::cmdRiepMensileClick() {
    const QString year = trimText(lblAnnoRit->text());
    platform::showOwnedModal<TfrmRiepMensileReg>(
        this, [&year](TfrmRiepMensileReg* list) { list->lblAnno->setText(year); });
}

// Unlike the daily and monthly lists, this one is given no year text.
void TfrmRegistro::cmdRiepAnnualeClick() {
    platform::showOwnedModal<TfrmRiepAnnualeReg>(this);
}

void TfrmRegistro::cmdEsportaClick() {
    platform::showOwnedModal<TfrmExpRegistro>(this);
}

// No sale is handed over; the static currentSheet gives access to the card's sheet without a
// pointer to the card.
void TfrmRegistro::cmdAnteprimaClick() {
    platform::showOwnedModal<TfrmAnteprimaRegistro>(this);
}

void TfrmRegistro::cmdStampaClick() {
    platform::showOwnedModal<TfrmStampaRegistro>(this);
}
