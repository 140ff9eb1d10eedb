/*
 * Collects the filters and the period of a profit statement and opens the statement once the
 * request passes its check. The typed year feeds both year labels, the two search dialogs are
 * opened with the tag "riepilogo", and btnVisualizzaClick passes year, days and months to
 * checkProfitRequest. The resulting dates and the path of the year's file go into hidden labels
 * before TfrmRiepCosti is created, so they are ready when it needs them. The waiting notice
 * appears on the press of the button, ahead of the click that does the work. Closing the window
 * leads back to the start window.
 */
#include "sales/TfrmMenuRiepCosti.h"

#include "common/command_pictures.h"
#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "core/dates.h"
#include "core/text.h"
#include "customers/TfrmTrovaClienti.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "sales/TfrmRiepCosti.h"
#include "sales/profit_rules.h"
#include "sales/sale_combos.h"
#include "sales/year_files.h"
#include "shell/TfrmAvvio.h"
#include "warehouse/TfrmTrovaMagazzino.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMenuRiepCosti* frmMenuRiepCosti = nullptr;

namespace {

// A day can be typed or picked from 1 to 31. NoInsert keeps typed text from being added to the
// list when Enter is pressed. The list is the same for all months, so a day like 31 can be chosen
// next to a month of 30 days, and the box alone does not settle whether the date exists.
QComboBox* makeDayCombo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(sales::numberItems(1, 31));
    limitTyping(combo, 2);
    FilterDigitKeys(combo);
    sales::emptyUnlistedTextOnExit(combo);
    return combo;
}

// Only a name of the list can be chosen, so the month is never a text of the user's.
QComboBox* makeMonthCombo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(MonthNames());
    combo->setMinimumContentsLength(9);
    return combo;
}

QLabel* makeYearLabel(QWidget* parent, const QString& name) {
    QLabel* label = makeLabel(parent, name, QString());
    QFont font = label->font();
    font.setPointSize(18);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Builds one end of the period and returns its three widgets through the reference parameters,
// which are the window's own members. The stem completes the object names: "Inizio" gives
// txtGiornoInizio, txtMeseInizio and lblAnnoInizio. The group box owns the widgets as their
// parent.
QGroupBox* makeDateGroup(QWidget* parent, const QString& name, const QString& title, QComboBox*& day,
                         QComboBox*& month, QLabel*& year, const QString& stem) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    day = makeDayCombo(group, QStringLiteral("txtGiorno") + stem);
    month = makeMonthCombo(group, QStringLiteral("txtMese") + stem);
    year = makeYearLabel(group, QStringLiteral("lblAnno") + stem);
    auto* layout = new QGridLayout(group);
    layout->addWidget(makeLabel(group, QString(), QStringLiteral("Giorno:")), 0, 0);
    layout->addWidget(makeLabel(group, QString(), QStringLiteral("Mese:")), 0, 1);
    layout->addWidget(day, 1, 0);
    layout->addWidget(month, 1, 1);
    layout->addWidget(year, 1, 2);
    return group;
}

// Index -1 means no entry is chosen, so currentText() of a month box is empty afterwards. The
// typed text is cleared only for an editable box, here the days, because a pick list has no edit
// text of its own.
void clearCombo(QComboBox* combo) {
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
}

} // namespace

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral(" Corvinaro - Riepilogo profitti"));
    setWindowState(Qt::WindowMaximized);
    resize(1024, 640);

    auto* intro = new QVBoxLayout;
    for (const char* text :
         {"E' possibile visualizzare il riepilogo dei profitti per intervallo di tempo in base alle vendite "
          "effettuate a un cliente e/o relative a un articolo.",
          "Compilare i campi sottostanti e premere il pulsante Visualizza riepilogo.",
          "Indicare l'anno solare di interesse, il codice fiscale del cliente e/o il codice articolo.",
          "Per ottenere il riepilogo di tutte le vendite effettuate, lasciare in bianco i campi di testo."})
        intro->addWidget(makeWrappedText(this, QString::fromUtf8(text)));

    txtAnno = new QLineEdit(this);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setMaximumWidth(90);
    limitTyping(txtAnno, 4);
    FilterDigitKeys(txtAnno);
    txtCliente = new QLineEdit(this);
    txtCliente->setObjectName(QStringLiteral("txtCliente"));
    // An Italian personal tax code has 16 characters. The rewrite to trimmed capitals lets a code
    // typed in small letters take the usual form.
    limitTyping(txtCliente, 16);
    installRewrite(txtCliente, Rewrite::TrimmedUpper);
    impCliente = makeCommandPicture(this, QStringLiteral("impCliente"),
                                    commandPictureIcon(CommandPicture::Trova), QStringLiteral("Clienti"), 24);
    // Holds the article code, as its caption says.
    txtTarga = new QLineEdit(this);
    txtTarga->setObjectName(QStringLiteral("txtTarga"));
    limitTyping(txtTarga, 30);
    impArticolo =
        makeCommandPicture(this, QStringLiteral("impArticolo"), commandPictureIcon(CommandPicture::Trova),
                           QStringLiteral("Articoli"), 24);

    auto* filters = new QGridLayout;
    filters->addWidget(makeLabel(this, QString(), QStringLiteral("Anno:")), 0, 0);
    filters->addWidget(txtAnno, 0, 1);
    filters->addWidget(makeLabel(this, QString(), QStringLiteral("Codice fiscale cliente:")), 1, 0);
    filters->addWidget(txtCliente, 1, 1);
    filters->addWidget(impCliente, 1, 2);
    filters->addWidget(makeLabel(this, QString(), QStringLiteral("Codice articolo:")), 2, 0);
    filters->addWidget(txtTarga, 2, 1);
    filters->addWidget(impArticolo, 2, 2);
    filters->setColumnStretch(3, 1);

    // The day, month and year members of both groups are assigned inside these two calls, so the
    // highlights, the Enter moves and the year link below must stay after them.
    grpInizio = makeDateGroup(this, QStringLiteral("grpInizio"), QStringLiteral(" Data inizio intervallo: "),
                              txtGiornoInizio, txtMeseInizio, lblAnnoInizio, QStringLiteral("Inizio"));
    grpFine = makeDateGroup(this, QStringLiteral("grpFine"), QStringLiteral(" Data fine intervallo: "),
                            txtGiornoFine, txtMeseFine, lblAnnoFine, QStringLiteral("Fine"));
    auto* dates = new QHBoxLayout;
    dates->addWidget(grpInizio);
    dates->addWidget(grpFine);
    dates->addStretch();

    lblDataInizio = makeHiddenLabel(this, QStringLiteral("lblDataInizio"));
    lblDataFine = makeHiddenLabel(this, QStringLiteral("lblDataFine"));
    lblFile = makeHiddenLabel(this, QStringLiteral("lblFile"));
    lblAttendere = makeLabel(this, QStringLiteral("lblAttendere"),
                             QStringLiteral("Caricamento riepilogo in corso. Attendere..."));
    // Hidden from the start; btnVisualizzaMouseDown shows it, and btnVisualizzaClick hides it on
    // both of its ways out.
    lblAttendere->hide();
    btnVisualizza = makeButton(this, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"));
    btnEsci = makeButton(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    auto* commands = new QHBoxLayout;
    commands->addWidget(lblAttendere);
    commands->addStretch();
    commands->addWidget(btnVisualizza);
    commands->addWidget(btnEsci);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(intro);
    layout->addLayout(filters);
    layout->addWidget(
        makeWrappedText(this, QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da "
                                             "riepilogare in base alla data della vendita.")));
    layout->addLayout(dates);
    layout->addLayout(commands);
    layout->addStretch();

    installHighlights(
        {txtAnno, txtCliente, txtTarga, txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine});
    // The keyboard path runs from the year through customer and article to the start day, then
    // start month, end day, end month and the button. The chain stops at the start day because the
    // next line gives that box its own onward step. The months are joined with installPickOnly, as
    // they are lists without typing.
    installEnterChain({txtAnno, txtCliente, txtTarga, txtGiornoInizio}, ChainEnd::Stop);
    installEnterMove(txtGiornoInizio, txtMeseInizio);
    installPickOnly(txtMeseInizio, txtGiornoFine);
    installEnterMove(txtGiornoFine, txtMeseFine);
    installPickOnly(txtMeseFine, btnVisualizza);

    // The year of both dates is the year typed.
    connect(txtAnno, &QLineEdit::textChanged, this, [this](const QString& year) {
        // textChanged also fires when code sets the text, so the year that FormShow writes reaches
        // both labels without further work. Trimming here keeps stray spaces out of the labels,
        // while txtAnno itself stays as typed.
        lblAnnoInizio->setText(trimText(year));
        lblAnnoFine->setText(trimText(year));
    });
    connect(impCliente, &QToolButton::clicked, this, &TfrmMenuRiepCosti::impClienteClick);
    connect(impArticolo, &QToolButton::clicked, this, &TfrmMenuRiepCosti::impArticoloClick);
    // Qt sends pressed before clicked. Showing the notice on the press gives it a chance to be
    // painted before the click handler begins its longer work.
    connect(btnVisualizza, &QPushButton::pressed, this, &TfrmMenuRiepCosti::btnVisualizzaMouseDown);
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnEsciClick);
}

// The window is hidden on closing and used again, so old filters and dates are cleared at each
// showing. The year is preset to the current one, which is why the focus goes to the customer and
// not to the first box.
void TfrmMenuRiepCosti::FormShow() {
    txtCliente->clear();
    txtTarga->clear();
    for (QComboBox* combo : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine})
        clearCombo(combo);
    txtAnno->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
    txtCliente->setFocus();
}

void TfrmMenuRiepCosti::impClienteClick() {
    auto* dialog = new TfrmTrovaClienti(this);
    // The tag tells the search dialog which window it serves, so it has to be set before the
    // dialog is shown.
    dialog->lblMemory->setText(QStringLiteral("riepilogo"));
    platform::showModal(dialog);
    // The dialog has this window as parent and would otherwise live as long as the menu, one more
    // for each search. showModal has returned by now, so it is finished with.
    delete dialog;
}

// Works like impClienteClick, with the warehouse search and the same caller tag.
void TfrmMenuRiepCosti::impArticoloClick() {
    auto* dialog = new TfrmTrovaMagazzino(this);
    dialog->lblMemory->setText(QStringLiteral("riepilogo"));
    platform::showModal(dialog);
    delete dialog;
}

void TfrmMenuRiepCosti::btnVisualizzaMouseDown() {
    lblAttendere->show();
}

// Checks the request, publishes its results in the hidden labels, then shows the statement and
// waits for it to close.
void TfrmMenuRiepCosti::btnVisualizzaClick() {
    lblDataInizio->clear();
    lblDataFine->clear();
    // The five texts go in a fixed order: year, start day, start month, end day, end month. All
    // are strings, so the compiler would not notice two of them swapped.
    const sales::ProfitRequestCheck check = sales::checkProfitRequest(
        {txtAnno->text(), txtGiornoInizio->currentText(), txtMeseInizio->currentText(),
         txtGiornoFine->currentText(), txtMeseFine->currentText()});
    // Both dates are stored before the refusal is looked at, so the labels always reflect the
    // latest request and never keep the period of an earlier one.
    lblDataInizio->setText(check.startDate);
    lblDataFine->setText(check.endDate);
    if (check.refusal) {
        // The notice was shown on the press, so it has to go before the message appears; no
        // statement will be loaded.
        lblAttendere->hide();
        if (check.refusal->kind == platform::MessageKind::Plain)
            platform::showPlain(check.refusal->text);
        else
            platform::showWarning(check.refusal->text);
        using enum sales::ProfitBox;
        // The check names the box to correct without knowing the widgets, and this switch maps it
        // to one. A new value of ProfitBox needs its case here, or the focus stays where it was.
        switch (check.refusal->focus) {
        case Anno:
            txtAnno->setFocus();
            break;
        case GiornoInizio:
            txtGiornoInizio->setFocus();
            break;
        case MeseInizio:
            txtMeseInizio->setFocus();
            break;
        case GiornoFine:
            txtGiornoFine->setFocus();
            break;
        case MeseFine:
            txtMeseFine->setFocus();
            break;
        // The refusal concerns no particular box, so the focus is left alone.
        case None:
            break;
        }
        return;
    }
    // Filled before the statement is created, like the dates. A year without a valid path gives an
    // empty file name.
    lblFile->setText(sales::yearFilePath(txtAnno->text()).value_or(QString()));
    auto* statement = new TfrmRiepCosti(this);
    platform::showModal(statement);
    delete statement;
    // showModal returns when the statement is closed, so the notice stays visible on this window,
    // behind the statement, until then.
    lblAttendere->hide();
}

void TfrmMenuRiepCosti::btnEsciClick() {
    close();
}

void TfrmMenuRiepCosti::FormClose() {
    // The start window is shown before this one is hidden, so the user always has a window on
    // screen. Hiding instead of destroying keeps the form ready for its next showing.
    showStartWindow();
    hide();
}
