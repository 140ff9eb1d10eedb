/*
 * Lets the user choose a warehouse article and hands it to another window, lowering its stock
 * first if asked. The constructor extends a SearchWindow with a details panel, a quantity box and
 * two import buttons. A click on the list fills the panel; both buttons end in importArticle(),
 * which looks the record up again in the archive and passes it to the branch tagged with
 * lblMemory's text. A missing choice, a rejected quantity or an archive error keeps the window
 * open; otherwise it closes.
 */
#include "sales/TfrmImportaMagazzino.h"

#include "common/input_behaviours.h"
#include "common/result_list.h"
#include "common/widgets.h"
#include "core/archive.h"
#include "core/text.h"
#include "platform/messages.h"
#include "sales/article_import.h"
#include "sales/sale_lines.h"
#include "warehouse/article_prices.h"
#include "warehouse/article_record.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmImportaMagazzino* frmImportaMagazzino = nullptr;

using namespace warehouse;

namespace {

// The quantity box, once left, shows its number in shortest form.
class QuantityNormaliser : public QObject {
public:
    // The box is the filter's parent, so the filter is deleted with it and m_box does not outlive
    // its target.
    explicit QuantityNormaliser(QLineEdit* box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Acting only when the focus leaves keeps the text from being rewritten under the user's
        // cursor while typing.
        if (event->type() == QEvent::FocusOut)
            m_box->setText(sales::normalizedQuantity(m_box->text()));
        // False lets the event go on to the box, which needs it for its own focus handling.
        return false;
    }

private:
    QLineEdit* m_box;
};

} // namespace

// One table for the whole class, so a branch registered at start-up also serves dialogs opened
// later as new instances.
TagTable<TfrmImportaMagazzino::PickBranch>& TfrmImportaMagazzino::pickBranches() {
    static TagTable<PickBranch> branches;
    return branches;
}

// The base gets no branch table because importArticle() consults pickBranches() itself, after the
// stock step; a pick in the list alone must not hand the article over.
TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget* parent)
    : SearchWindow(parent, {.caption = QStringLiteral(" Importa articoli da magazzino"),
                            .archive = [] { return kArchiveName; },
                            .layout = &kLayout,
                            .line = &sales::articleImportLine,
                            .countText = QStringLiteral("Il presente elenco contiene %1 schede."),
                            .designCountText = QString(),
                            .printTitle = QStringLiteral("Riepilogo articoli in magazzino"),
                            .branches = nullptr,
                            .searchButtonFirst = false}) {
    addFilters<ArticleFilters>(this, articleFilterRows());
    setFixedSize(862, 640);

    // A click shows the article; a double click does nothing more here.
    disconnect(lstRecords, &ResultList::DblClick, this, &SearchWindow::lstRecordsDblClick);
    // The base's hint is found by its opening words. If that wording changes, nothing is replaced
    // here and no error appears.
    for (QLabel* label : panContainer->findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("Per richiamare")))
            label->setText(QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));

    auto* details = new QWidget(panContainer);
    details->setObjectName(QStringLiteral("panDettagli"));
    lblCodice = makeLabel(details, QStringLiteral("lblCodice"), QString());
    lblDescrizione = makeLabel(details, QStringLiteral("lblDescrizione"), QString());
    lblGiacenza = makeLabel(details, QStringLiteral("lblGiacenza"), QString());
    txtQuant = new QLineEdit(details);
    txtQuant->setObjectName(QStringLiteral("txtQuant"));
    txtQuant->setText(QStringLiteral("0"));
    txtQuant->setAlignment(Qt::AlignCenter);
    txtQuant->setMaximumWidth(90);
    limitTyping(txtQuant, 6);
    FilterAmountKeys(txtQuant);
    installHighlight(txtQuant);
    txtQuant->installEventFilter(new QuantityNormaliser(txtQuant));
    btnAggiorna = makeButton(details, QStringLiteral("btnAggiorna"),
                             QStringLiteral("Importa articolo e aggiorna giacenza"));
    btnNonAggiornare = makeButton(details, QStringLiteral("btnNonAggiornare"),
                                  QStringLiteral("Importa articolo senza aggiornare giacenza"));
    // Hidden stores for the record shown: its number, cost and value. btnValoreClick() reads the
    // cost label, while importArticle() takes its figures from the archive.
    lblPosizione = makeHiddenLabel(details, QStringLiteral("lblPosizione"));
    lblCosto = makeHiddenLabel(details, QStringLiteral("lblCosto"));
    lblValore = makeHiddenLabel(details, QStringLiteral("lblValore"));
    for (QLabel* label : {lblPosizione, lblCosto, lblValore})
        label->setText(QStringLiteral("0"));
    // Hidden, so the user cannot press it; a click made from code still reaches btnValoreClick().
    btnValore = makeButton(details, QStringLiteral("btnValore"), QString());
    btnValore->hide();
    installEnterMove(txtQuant, btnAggiorna);

    auto* grid = new QGridLayout(details);
    grid->addWidget(new QLabel(QStringLiteral("Codice articolo:"), details), 0, 0);
    grid->addWidget(lblCodice, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Descrizione:"), details), 1, 0);
    grid->addWidget(lblDescrizione, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Giacenza attuale:"), details), 0, 2);
    grid->addWidget(lblGiacenza, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Quantità da scaricare:"), details), 2, 0);
    grid->addWidget(txtQuant, 2, 1);
    grid->addWidget(btnAggiorna, 2, 2);
    grid->addWidget(btnNonAggiornare, 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Index 2 puts the panel behind the first two entries of the base's page layout. With a layout
    // of another kind the panel would stay unplaced.
    if (auto* pageLayout = qobject_cast<QBoxLayout*>(panContainer->layout()))
        pageLayout->insertWidget(2, details);

    connect(lstRecords, &QAbstractItemView::clicked, this, &TfrmImportaMagazzino::lstRecordsClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnAggiornaClick);
    connect(btnNonAggiornare, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnNonAggiornareClick);
    connect(btnValore, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnValoreClick);
}

void TfrmImportaMagazzino::lstRecordsClick() {
    const std::optional<QString> chosen = lstRecords->selectedText();
    if (!chosen)
        return;
    // The list gives only a line of text, so the record is found through the listed numbers and
    // the same line function that formatted the list. The callback then fills the panel.
    returnPickedRecord(kArchiveName, kLayout, lstRecords->listedRecords(), &sales::articleImportLine, *chosen,
                       [this](const RecordView& article, int number) {
                           lblCodice->setText(article.trimmed(Codice));
                           lblDescrizione->setText(article.trimmed(Descrizione));
                           lblGiacenza->setText(article.trimmed(Giacenza));
                           lblCosto->setText(article.trimmed(Costo));
                           lblValore->setText(article.trimmed(Valore));
                           lblPosizione->setText(QString::number(number));
                       });
}

void TfrmImportaMagazzino::btnValoreClick() {
    // Recomputes the value from the labels alone; when no value can be worked out from them, the
    // text becomes "0,00".
    lblValore->setText(
        warehouse::stockValueText(lblCosto->text(), lblGiacenza->text()).value_or(QStringLiteral("0,00")));
}

void TfrmImportaMagazzino::btnAggiornaClick() {
    importArticle(StockUpdate::Lower);
}

void TfrmImportaMagazzino::btnNonAggiornareClick() {
    importArticle(StockUpdate::Keep);
}

void TfrmImportaMagazzino::importArticle(StockUpdate update) {
    const std::optional<QString> chosen = lstRecords->selectedText();
    if (!chosen) {
        platform::showWarning(QStringLiteral(
            "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione."));
        return;
    }
    // Limits the search to the records now in the list, so an article outside the filters that
    // happens to give the same line is not taken.
    const QSet<int> listed = lstRecords->listedRecords();
    const QString line = trimText(*chosen);
    // Declared outside the try block because the branch needs the record after the archive is
    // closed.
    std::optional<Record> article;
    // Zero stands for "not found", which relies on record numbers starting at 1.
    int number = 0;
    try {
        Archive archive(kArchiveName, kLayout);
        // The record the line designates: the last listed one that still gives that line.
        archive.forEach([&](const RecordView& record, int n) {
            // A later match overwrites an earlier one: if records 4 and 9 are both listed and give
            // the same line, number ends as 9.
            if (listed.contains(n) && trimText(sales::articleImportLine(record)) == line)
                number = n;
        });
        // Happens when the list is out of date, for example after the record's description was
        // changed elsewhere. The window closes without calling a branch.
        if (number == 0) {
            archive.close();
            close();
            return;
        }
        article = archive.read(number);
        // With Keep the whole block is skipped: the quantity is not checked and the archive is not
        // written.
        if (update == StockUpdate::Lower) {
            // Stock and cost come from the record just read, not from the labels, so the decrease
            // starts from the stored figures even if they changed since the click. An empty result
            // means the quantity was refused, and nothing is written.
            const std::optional<sales::StockDecrease> lowered =
                sales::lowerStock(article->trimmed(Giacenza), article->trimmed(Costo), txtQuant->text());
            if (!lowered) {
                archive.close();
                platform::showWarning(sales::kQuantityWarning);
                return;
            }
            // Stock and value are both set before the single write, so they are stored together.
            article->setText(Giacenza, lowered->stock);
            article->setText(Valore, lowered->value);
            archive.write(number, *article);
            // Shown only once stored, so a failed write leaves the dialog as it was.
            lblGiacenza->setText(lowered->stock);
            lblValore->setText(lowered->value);
        }
        archive.close();
    } catch (const ArchiveError&) {
        // Reported, and the dialog stays with its choice.
        platform::showError(kArchiveErrorText);
        // Leaving here skips the branch, so the receiving window gets no article when the archive
        // could not be read or written.
        return;
    }
    // Runs with the archive already closed, so the receiver may open it. For "registro" this calls
    // frmRegistro->takeArticle(); a tag without a branch passes nothing on, and the window still
    // closes.
    if (const PickBranch* branch = pickBranches().find(lblMemory->text()))
        (*branch)(article->view(), number);
    close();
}
