/*
 * Builds the article card and carries out its commands. The binding ties each box or hidden label
 * to a field of the record, the file object shows, clears and saves that record, and the command
 * set supplies the buttons whose clicks run the methods below. The boxes are the working state:
 * computations read their texts and write texts back, and printing and saving take them as they
 * stand. In the constructor the binding must come first, since the layout and the file object use
 * it, and the command set must exist before the browse commands are added to it.
 */
#include "warehouse/TfrmMagazzino.h"

#include "common/widgets.h"
#include "core/archive.h"
#include "core/text.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "shell/TMisc.h"
#include "shell/TfrmAllegaCartella.h"
#include "shell/TfrmGuida.h"
#include "shell/card_sheet.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "warehouse/article_prices.h"
#include "warehouse/article_record.h"
#include "warehouse/article_save.h"
#include "warehouse/article_sheet.h"
#include "warehouse/warehouse_help.h"
#include "warehouse/web_search.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The stock dialog and the low-stock list reach the card through this pointer, and both test it
// for null first.
TfrmMagazzino* frmMagazzino = nullptr;

using namespace warehouse;

namespace {

const QString kDuplicatedText = QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                               "corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                               "scheda in archivio.");
const QString kWebFailureText = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\rAccertarsi che "
    "la propria connessione a Internet funzioni correttamente.");

QGroupBox* section(QWidget* parent, const char* name, const QString& title) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

TfrmMagazzino::TfrmMagazzino(QWidget* parent)
    : CardWindow(parent, QStringLiteral(" Corvinaro - Magazzino Prodotti e Servizi")) {
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("panScheda"));

    // The boxes in Enter-chain order, which is not the record's: description before accessories,
    // stock and threshold before cost and prices.
    using enum CardBox;
    // The control pointers in the header have no value until the binding has built them, so this
    // must run before anything below places or reads a box. Each row joins a control to its record
    // field and caption, with a kind where plain text is not enough. The Hidden rows have no
    // caption and appear in no grid, yet their texts travel with the record like those of the
    // boxes.
    m_binding = std::make_unique<CardBinding>(
        kLayout, card,
        std::vector<CardRow>{
            {CARD_CONTROL(txtCodice), Codice, "Codice articolo:"},
            {CARD_CONTROL(txtTipologia), Tipologia, "Tipologia:"},
            {CARD_CONTROL(txtMarca), Marca, "Marca:"},
            {CARD_CONTROL(txtModello), Modello, "Modello:"},
            {CARD_CONTROL(txtDescrizione), Descrizione, "Descrizione:"},
            {CARD_CONTROL(txtAccessori), Accessori, "Accessori:"},
            {CARD_CONTROL(txtFornitore), Fornitore, "Fornitore:"},
            {CARD_CONTROL(txtRecapiti), Recapiti, "Recapito preferenziale:"},
            {CARD_CONTROL(txtData), Data, "Data di acquisto:"},
            {CARD_CONTROL(txtDocumento), Documento, "Estremi documento di acquisto:"},
            {CARD_CONTROL(txtOrdine), Ordine, "Modalità di ordine merce:"},
            {CARD_CONTROL(txtGiacenza), Giacenza, "Giacenza:", WholeNumber},
            {CARD_CONTROL(txtSottoscorta), Sottoscorta, "Avviso sottoscorta n.", WholeNumber},
            {CARD_CONTROL(txtCosto), Costo, "Costo:", Amount},
            {CARD_CONTROL(txtValore), Valore, "Valore (costo x giacenza):", Amount},
            {CARD_CONTROL(txtPrezzo), Prezzo, "Prezzo:", Amount},
            {CARD_CONTROL(txtPercIva), PercIva, "Perc. IVA:", WholeNumber},
            {CARD_CONTROL(txtPrezzo_con_Iva), Prezzo_con_Iva, "Prezzo con IVA:", Amount},
            {CARD_CONTROL(txtCollocazione), Collocazione, "Collocazione in magazzino:"},
            {CARD_CONTROL(txtNote), Note, "Note:"},
            {CARD_CONTROL(memConsumo), Consumo, "", Hidden},
            {CARD_CONTROL(memAderenza), Aderenza, "", Hidden},
            {CARD_CONTROL(memRumore), Rumore, "", Hidden},
            {CARD_CONTROL(memOnde), Onde, "", Hidden},
            {CARD_CONTROL(lblCartella), Cartella, "", Hidden},
            {CARD_CONTROL(lblCartellaDesc), CartellaDesc, "", Hidden},
        });
    m_binding->addAttachments(*this, File01);
    m_binding->installBehaviours();

    // Made before the command set, which is given this line to show its hints in.
    panInfo = makeHintLine(this, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    using enum CommandPicture;
    // Supplies the tool buttons and push buttons that the grids below place, so it has to come
    // before them. The actions look up m_file and m_binding at the click, not now, which is why
    // the file object can be made later.
    m_commands = std::make_unique<CommandSet>(
        this, panInfo, 28,
        std::vector<Command>{
            sharedCommand(CARD_CONTROL(cmdNuovo), [this] { cmdNuovoClick(); }),
            sharedCommand(CARD_CONTROL(cmdDuplica), [this] { cmdDuplicaClick(); }),
            sharedCommand(CARD_CONTROL(cmdFile), [this] { cmdFileClick(); }),
            sharedCommand(CARD_CONTROL(cmdSalva), [this] { cmdSalvaClick(); }),
            sharedCommand(CARD_CONTROL(cmdTrova), [this] { cmdTrovaClick(); }),
            sharedCommand(CARD_CONTROL(cmdStampa), [this] { cmdStampaClick(); }),
            {CARD_CONTROL(cmdPDF), Pdf, "PDF", QStringLiteral("Esporta la scheda in formato PDF."),
             [this] { cmdPDFClick(); }},
            {CARD_CONTROL(cmdWeb), Web, "Cerca sul Web",
             QStringLiteral("Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."),
             [this] { cmdWebClick(); }},
            {CARD_CONTROL(cmdSottoscorta), Ricontatta, "Sottoscorta",
             QStringLiteral("Visualizza l'elenco dei materiali in esaurimento."),
             [this] { cmdSottoscortaClick(); }},
            sharedCommand(CARD_CONTROL(cmdEsporta), [this] { cmdEsportaClick(); }),
            {CARD_CONTROL(cmdGuida), Guida, "Guida",
             QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
             [this] { cmdGuidaClick(); }},
            sharedCommand(CARD_CONTROL(cmdEsci), [this] { cmdEsciClick(); }),
            {CARD_CONTROL(btnAggiungi), Foglio, "+",
             QStringLiteral("Aggiorna la giacenza aggiungendo una certa quantità."),
             [this] { btnAggiungiClick(); }},
            {CARD_CONTROL(btnSottrai), Foglio, "-",
             QStringLiteral("Aggiorna la giacenza sottraendo una certa quantità."),
             [this] { btnSottraiClick(); }},
            {CARD_CONTROL(btnValore), Foglio, "Calcola valore",
             QStringLiteral("Calcola il valore totale della merce in magazzino moltiplicando il costo per la "
                            "giacenza."),
             [this] { btnValoreClick(); }},
            {CARD_CONTROL(btnCalcola), Foglio, "Calcola",
             QStringLiteral("Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota "
                            "indicata."),
             [this] { btnCalcolaClick(); }},
            {CARD_CONTROL(btnScorpora), Foglio, "Scorpora",
             QStringLiteral("Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
                            "all'aliquota IVA indicata."),
             [this] { btnScorporaClick(); }},
            {CARD_CONTROL(btnPneumatici), Foglio, "Altre informazioni",
             QStringLiteral("Registra ulteriori informazioni sul prodotto corrente."),
             [this] { btnPneumaticiClick(); }},
        });

    // Four framed sections, each a caption | box grid.
    auto* identification = section(card, "grpIdentificazione", QStringLiteral("Identificazione"));
    auto* identificationGrid = new QGridLayout(identification);
    m_binding->captionGrid(
        identificationGrid, 0,
        {{txtCodice}, {txtTipologia}, {txtMarca}, {txtModello}, {txtDescrizione}, {txtAccessori}});
    // The six captioned rows take grid rows 0 to 5, so the button stands in row 6. Another box in
    // this section would need that number raised.
    identificationGrid->addWidget(btnPneumatici, 6, 1, Qt::AlignLeft);
    identificationGrid->setColumnStretch(1, 1);

    auto* purchase = section(card, "grpAcquisto", QStringLiteral("Acquisto"));
    auto* purchaseGrid = new QGridLayout(purchase);
    m_binding->captionGrid(purchaseGrid, 0,
                           {{txtFornitore}, {txtRecapiti}, {txtData}, {txtDocumento}, {txtOrdine}});
    purchaseGrid->setColumnStretch(1, 1);

    auto* stock = section(card, "grpGiacenza", QStringLiteral("Giacenza e prezzi"));
    auto* stockGrid = new QGridLayout(stock);
    auto* pieces = makeLabel(stock, QStringLiteral("lblPezzi"), QStringLiteral("pezzi rimasti."));
    auto* percent = makeLabel(stock, QStringLiteral("lblPercento"), QStringLiteral("%"));
    // Numbers need little room, so these boxes are capped; the spare width goes to the third
    // column through the stretch set below the grid.
    for (QLineEdit* box : {txtGiacenza, txtSottoscorta, txtPercIva})
        box->setMaximumWidth(80);
    for (QLineEdit* box : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        box->setMaximumWidth(140);
    for (QPushButton* button : {btnAggiungi, btnSottrai})
        button->setMaximumWidth(36);
    m_binding->captionGrid(stockGrid, 0,
                           {{txtGiacenza, btnAggiungi, btnSottrai},
                            {txtSottoscorta, pieces},
                            {txtCosto},
                            {txtValore, btnValore},
                            {txtPrezzo},
                            {txtPercIva, percent},
                            {txtPrezzo_con_Iva, btnCalcola, btnScorpora}});
    stockGrid->setColumnStretch(2, 1);

    auto* place = section(card, "grpCollocazione", QStringLiteral("Collocazione e note"));
    auto* placeGrid = new QGridLayout(place);
    m_binding->captionGrid(placeGrid, 0, {{txtCollocazione}, {txtNote}});
    placeGrid->setColumnStretch(1, 1);

    auto* cardGrid = new QGridLayout(card);
    cardGrid->addWidget(identification, 0, 0);
    cardGrid->addWidget(purchase, 0, 1);
    cardGrid->addWidget(stock, 1, 0);
    cardGrid->addWidget(place, 1, 1);
    cardGrid->setColumnStretch(0, 1);
    cardGrid->setColumnStretch(1, 1);
    // Row 2 holds nothing and takes the spare height, which keeps the four sections together at
    // the top.
    cardGrid->setRowStretch(2, 1);

    // The column of commands, top to bottom, with the arrows and the record number below it.
    auto* commands = new QWidget(this);
    commands->setObjectName(QStringLiteral("panComandi"));
    auto* commandGrid = new QGridLayout(commands);
    commandGrid->setSpacing(4);
    // The order here is the order on screen, read left to right and then down.
    QToolButton* const order[] = {cmdNuovo, cmdDuplica, cmdFile,        cmdSalva,   cmdTrova, cmdStampa,
                                  cmdPDF,   cmdWeb,     cmdSottoscorta, cmdEsporta, cmdGuida, cmdEsci};
    // Two buttons to a row: index 2, cmdFile, lands in row 1, column 0, and index 11, cmdEsci, in
    // row 5, column 1. The count must match the array. A thirteenth button would fall into row 6,
    // which the arrows occupy.
    for (int i = 0; i < 12; ++i) {
        order[i]->setMinimumWidth(92);
        commandGrid->addWidget(order[i], i / 2, i % 2);
    }
    // Works on the binding made above, so it can show, clear and save the boxes without knowing
    // them by name.
    m_file = std::make_unique<CardFile>(
        *m_binding, *this, this, [] { return kArchiveName; }, platform::MessageKind::Warning);
    m_commands->add(m_file->browseCommands(*this));
    // Spans both button columns in the first row the twelve buttons leave free; the empty row 7
    // below takes the spare height.
    commandGrid->addLayout(browseRow(), 6, 0, 1, 2);
    m_commands->hints().clearOver(lblPosizione);
    commandGrid->setRowStretch(7, 1);

    // The tab order is the Enter chain's, whatever section a box stands in.
    const std::vector<QWidget*> chain = m_binding->chain();
    // Links neighbouring pairs, so three widgets give two links. Writing the test as i + 1 < size
    // keeps it right for an empty chain, where size() - 1 would wrap round to a huge number.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);

    m_commands->hints().clearOver(card);
    for (QWidget* surface : std::initializer_list<QWidget*>{identification, purchase, stock, place, commands})
        m_commands->hints().clearOver(surface);

    auto* middle = new QHBoxLayout;
    middle->addWidget(card, 1);
    middle->addWidget(commands);
    auto* page = new QVBoxLayout(this);
    page->addLayout(middle, 1);
    page->addWidget(panInfo);
}

// Members go in reverse order of declaration: the command set, then the file object, then the
// binding the file object was built on. Keep that order in the header.
TfrmMagazzino::~TfrmMagazzino() = default;

void TfrmMagazzino::loadCard(const RecordView& record, int recordNumber) {
    m_file->show(record, recordNumber);
}

Record TfrmMagazzino::cardRecord() const {
    return m_binding->record();
}

// Reached through the resetCard() override. The focus goes to the code because it is the first box
// of the chain and the one a save cannot do without.
void TfrmMagazzino::ResetArticleCard() {
    m_file->clear();
    txtCodice->setFocus(Qt::OtherFocusReason);
}

// Turns the shown record into a new, unsaved one. The record number label tells whether the card
// came from the archive: when it is blank there is nothing archived to copy, and the command is
// refused.
void TfrmMagazzino::cmdDuplicaClick() {
    if (trimText(lblPosizione->text()).isEmpty()) {
        platform::showWarning(
            QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                           "dopo che questa è stata inserita in archivio."));
        return;
    }
    // The copy keeps every box and the four extra texts, but not the attachments, the folder pair
    // or the record number, which belong to the original.
    for (QLabel* label : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03, lblCartella,
                          lblCartellaDesc, lblPosizione})
        label->clear();
    // The labels are already cleared at this point; on failure only the focus change and the
    // message are left out.
    if (!m_file->touch())
        return;
    txtCodice->setFocus(Qt::OtherFocusReason);
    platform::showInformation(kDuplicatedText);
}

// Checks the card, tidies its amounts and saves it. Preparing works on copies of the texts, so a
// refusal leaves the card exactly as typed.
void TfrmMagazzino::cmdSalvaClick() {
    // The texts go in by position and are all of one type, so two of them swapped would still
    // compile and would end up in each other's boxes.
    const ArticleAmounts boxes{txtGiacenza->text(),      txtSottoscorta->text(), txtCosto->text(),
                               txtValore->text(),        txtPrezzo->text(),      txtPercIva->text(),
                               txtPrezzo_con_Iva->text()};
    const auto prepared = prepareArticleSave(txtCodice->text(), boxes);
    // The result holds either a refusal or the amounts; get_if gives null when it holds the
    // amounts, and the block is skipped.
    if (const SaveRefusal* refusal = std::get_if<SaveRefusal>(&prepared)) {
        // Nothing is written and no box changes, so the user can mend what stopped the save.
        switch (*refusal) {
        case SaveRefusal::MissingCode:
            platform::showWarning(kMissingCodeText);
            txtCodice->setFocus(Qt::OtherFocusReason);
            break;
        // This refusal is reported through the file object's own archive message and moves no
        // focus, unlike the other three, which lead the user to the box concerned.
        case SaveRefusal::UnreadableStock:
            m_file->showArchiveError();
            break;
        case SaveRefusal::UnreadablePrice:
            platform::showWarning(kUnreadablePriceText);
            txtPrezzo->setFocus(Qt::OtherFocusReason);
            break;
        case SaveRefusal::UnreadableCost:
            platform::showWarning(kUnreadableCostText);
            txtCosto->setFocus(Qt::OtherFocusReason);
            break;
        }
        return;
    }
    // Cannot throw here, because a refusal has already returned. The reference points into
    // prepared, which lives until the end of the method.
    const ArticleAmounts& amounts = std::get<ArticleAmounts>(prepared);
    txtGiacenza->setText(amounts.stock);
    txtSottoscorta->setText(amounts.threshold);
    txtCosto->setText(amounts.cost);
    txtValore->setText(amounts.value);
    txtPrezzo->setText(amounts.net);
    txtPercIva->setText(amounts.rate);
    txtPrezzo_con_Iva->setText(amounts.gross);
    // The record is read from the boxes, so the prepared amounts must be in them first; otherwise
    // the texts as typed would be saved.
    m_file->save(m_binding->record());
}

// Only a box that is blank after trimming is changed. Text that cannot be read as a number stays,
// and the computation that follows has to report it.
void TfrmMagazzino::defaultIfEmpty(QLineEdit* box, const char* fallback) {
    if (trimText(box->text()).isEmpty())
        box->setText(QString::fromLatin1(fallback));
}

// Works out the price with VAT from the net price and the rate. With the price blank and 22 as the
// rate, the computation receives 0,00 and 22. The gross box is only a result, so it needs no
// default.
void TfrmMagazzino::btnCalcolaClick() {
    defaultIfEmpty(txtPrezzo, "0,00");
    defaultIfEmpty(txtPercIva, "0");
    if (const std::optional<QString> gross = grossPriceText(txtPrezzo->text(), txtPercIva->text())) {
        txtPrezzo_con_Iva->setText(*gross);
        return;
    }
    // All three boxes are reset together, so no old gross price is left standing beside inputs
    // that could not be read.
    platform::showWarning(kUnreadablePriceText);
    txtPrezzo->setText(QStringLiteral("0,00"));
    txtPercIva->setText(QStringLiteral("0"));
    txtPrezzo_con_Iva->setText(QStringLiteral("0,00"));
    txtPrezzo_con_Iva->setFocus(Qt::OtherFocusReason);
}

// The reverse of btnCalcolaClick: takes the gross price and the rate and writes the net price. The
// rate comes back with the result and is written too, while the gross price stays as typed.
void TfrmMagazzino::btnScorporaClick() {
    defaultIfEmpty(txtPercIva, "0");
    defaultIfEmpty(txtPrezzo_con_Iva, "0,00");
    if (const std::optional<NetPrice> net = netPriceTexts(txtPrezzo_con_Iva->text(), txtPercIva->text())) {
        txtPrezzo->setText(net->net);
        txtPercIva->setText(net->rate);
        return;
    }
    platform::showWarning(kUnreadableNetPriceText);
    txtPrezzo->setText(QStringLiteral("0,00"));
    txtPercIva->setText(QStringLiteral("0"));
    txtPrezzo_con_Iva->setText(QStringLiteral("0,00"));
    txtPrezzo_con_Iva->setFocus(Qt::OtherFocusReason);
}

// Cost times stock. Unlike the two price computations it shows no warning: when the inputs cannot
// be read, the cost, the stock and the value simply return to zero.
void TfrmMagazzino::btnValoreClick() {
    defaultIfEmpty(txtCosto, "0,00");
    defaultIfEmpty(txtGiacenza, "0");
    if (const std::optional<QString> value = stockValueText(txtCosto->text(), txtGiacenza->text())) {
        txtValore->setText(*value);
        return;
    }
    txtCosto->setText(QStringLiteral("0,00"));
    txtGiacenza->setText(QStringLiteral("0"));
    txtValore->setText(QStringLiteral("0,00"));
}

// Shared by the plus and minus buttons, which differ only in the mode text. That text is both the
// caption the user sees and the value btnTotaleClick compares, so it must be one of the two
// constants of TfrmGiacenza. A blank stock box becomes 0 on the card itself, even if the dialog is
// then cancelled.
void TfrmMagazzino::openStockDialog(const QString& mode) {
    defaultIfEmpty(txtGiacenza, "0");
    const QString stock = trimText(txtGiacenza->text());
    platform::showOwnedModal<TfrmGiacenza>(this, [&](TfrmGiacenza* dialog) {
        dialog->lblAggiunta->setText(mode);
        dialog->txtGiacenza->setText(stock);
        // The total starts equal to the stock, which agrees with a quantity of 0.
        dialog->txtTotale->setText(stock);
        dialog->txtAggiunta->setText(QStringLiteral("0"));
    });
}

void TfrmMagazzino::btnAggiungiClick() {
    openStockDialog(TfrmGiacenza::kAddMode);
}

void TfrmMagazzino::btnSottraiClick() {
    openStockDialog(TfrmGiacenza::kSubtractMode);
}

// The four extra texts have no box on the card; the hidden labels hold them between load and save,
// and the dialog starts from those and not from the archive.
void TfrmMagazzino::btnPneumaticiClick() {
    platform::showOwnedModal<TfrmDatiPneumatici>(this, [&](TfrmDatiPneumatici* dialog) {
        dialog->txtConsumo->setText(trimText(memConsumo->text()));
        dialog->txtAderenza->setText(trimText(memAderenza->text()));
        dialog->txtRumore->setText(trimText(memRumore->text()));
        dialog->txtOnde->setText(trimText(memOnde->text()));
    });
}

// Texts are gathered by record field number, 0 to FieldCount - 1, and not in the order of the
// boxes. The time is taken at each call, so a print and a PDF of the same card can carry different
// times.
platform::ReportDocument TfrmMagazzino::articleSheet() const {
    ArticleTexts texts;
    for (int field = 0; field < FieldCount; ++field)
        texts[field] = m_binding->text(field);
    return buildArticleSheet(articleSheetRows(texts), QDateTime::currentDateTime());
}

void TfrmMagazzino::cmdStampaClick() {
    card_sheet::print(articleSheet(), this);
}

void TfrmMagazzino::cmdPDFClick() {
    card_sheet::writePdf(articleSheet(), kArticlePdfName);
}

// Only the brand is required; the model is passed along even when blank.
void TfrmMagazzino::cmdWebClick() {
    if (trimText(txtMarca->text()).isEmpty()) {
        platform::showWarning(
            QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è necessario "
                           "compilare il campo relativo alla marca dell'articolo."));
        txtMarca->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A false result means the address could not be opened, and the user is told so.
    if (!TMisc::Open(webSearchAddress(searchEngine(), txtMarca->text(), txtModello->text())))
        platform::showWarning(kWebFailureText);
}

void TfrmMagazzino::cmdFileClick() {
    openAttachments(this, QStringLiteral("magazzino"));
}

// The tag tells the search window who called it: a double click there looks it up to decide where
// the chosen article goes, and an unregistered tag writes nothing.
void TfrmMagazzino::cmdTrovaClick() {
    platform::showOwnedModal<TfrmTrovaMagazzino>(
        this, [&](TfrmTrovaMagazzino* dialog) { dialog->lblMemory->setText(QStringLiteral("magazzino")); });
}

// Needs no tag, because the list loads the chosen article through frmMagazzino directly.
void TfrmMagazzino::cmdSottoscortaClick() {
    platform::showOwnedModal<TfrmSottoscorta>(this);
}

void TfrmMagazzino::cmdEsportaClick() {
    platform::showOwnedModal<TfrmExpMagazzino>(this);
}

void TfrmMagazzino::cmdGuidaClick() {
    showHelp(this, kArticleHelpTitle, articleHelpParagraphs());
}
