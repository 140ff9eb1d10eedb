/*
 * Runs the schedule form, which shows one of two panels: a start panel with calendar, year box and
 * alarm, and a card panel for the records of one year file. btnApriClick() leads from the first to
 * the second; it puts the path into lblFile and the year into lblAnno, where later steps read
 * them. On the card, m_binding moves texts between boxes and record fields, m_file clears, shows
 * and saves cards, and m_commands holds the buttons. Saving passes through checkSave() first.
 * Lists, searches and imports open as modal windows owned by the form.
 */
#include "schedule/TfrmScadenzario.h"

#include "common/widgets.h"
#include "core/app_folder.h"
#include "core/dates.h"
#include "core/text.h"
#include "customers/TfrmTrovaClienti.h"
#include "platform/media_player.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "schedule/TfrmTrovaScadenzario.h"
#include "schedule/schedule_grids.h"
#include "schedule/schedule_help.h"
#include "schedule/schedule_lists.h"
#include "schedule/schedule_record.h"
#include "schedule/schedule_rules.h"
#include "schedule/schedule_widgets.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmGuida.h"
#include "shell/check_dialogs.h"
#include "staff/TfrmTrovaIstruttori.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmScadenzario* frmScadenzario = nullptr;

using namespace schedule;

namespace {

const QString kStartCaption = QStringLiteral(" Corvinaro - Scadenzario e Appuntamenti");
// Ends in a blank because btnApriClick() appends the year directly.
const QString kYearCaption = QStringLiteral(" Corvinaro - Scadenzario e appuntamenti anno ");
// runAlarm() appends this name straight to the folder text, which therefore has to end with its
// separator.
const QString kAlarmSoundName = QStringLiteral("Avviso.mp3");
const QString kSheetFailureText =
    QStringLiteral("Attenzione: non è stato possibile completare la stampa della scheda.");

// Word wrap lets a long heading run over several lines instead of widening the start panel.
QLabel* makeHeading(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

TfrmScadenzario::TfrmScadenzario(QWidget* parent) : Form(parent) {
    setWindowTitle(kStartCaption);
    setWindowState(Qt::WindowMaximized);
    resize(1280, 720);

    // The platform:: prefix is needed, since plain MediaPlayer means the member pointer inside
    // this class.
    MediaPlayer = new platform::MediaPlayer(this);
    MediaPlayer->setObjectName(QStringLiteral("MediaPlayer"));

    // The two builders also set the member pointers that the other methods use without a test.
    // Both panels are therefore built here, once, and afterwards just shown or hidden.
    panAvvio = buildStartPanel();
    panContainer = buildCardPanel();
    panContainer->hide();

    // The two panels share one place in the middle of the window.
    auto* centre = new QGridLayout(this);
    // The start panel keeps its own size in the middle of the cell; the card panel has no
    // alignment and so fills it. A hidden widget takes no room in a layout, which leaves the cell
    // to the panel on view.
    centre->addWidget(panAvvio, 0, 0, Qt::AlignCenter);
    centre->addWidget(panContainer, 0, 0);
}

TfrmScadenzario::~TfrmScadenzario() = default;

QWidget* TfrmScadenzario::buildStartPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));

    calAppuntamenti = new QCalendarWidget(panel);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setGridVisible(true);
    // Set once: FormShow() does not touch the calendar, so a date chosen earlier is still selected
    // when the form is shown again.
    calAppuntamenti->setSelectedDate(QDate::currentDate());

    btnGiorno = makeCommandPicture(panel, QStringLiteral("btnGiorno"),
                                   commandPictureIcon(CommandPicture::Foglio), QStringLiteral("Giorno"), 32);
    btnMese = makeCommandPicture(panel, QStringLiteral("btnMese"), commandPictureIcon(CommandPicture::Foglio),
                                 QStringLiteral("Mese"), 32);

    txtAnno = new QLineEdit(panel);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setMaximumWidth(90);
    // The limit, the key filter and the Enter move are help for typing. Whether the year can be
    // used is decided in btnApriClick(), by whether yearFilePath() gives a path.
    limitTyping(txtAnno, 4);
    btnApri = makeButton(panel, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    btnOK = makeButton(panel, QStringLiteral("btnOK"), QStringLiteral("OK"));
    installHighlight(txtAnno);
    installEnterMove(txtAnno, btnApri);
    FilterDigitKeys(txtAnno);

    imgPresenti = new QLabel(panel);
    imgPresenti->setObjectName(QStringLiteral("imgPresenti"));
    imgPresenti->setPixmap(alarmPresentPicture(96));
    imgAssenti = new QLabel(panel);
    imgAssenti->setObjectName(QStringLiteral("imgAssenti"));
    imgAssenti->setPixmap(alarmAbsentPicture(96));
    // Before the first completed scan.
    imgPresenti->hide();
    // The absent picture together with an enabled OK also remains if the first alarm scan gives no
    // result, because runAlarm() then changes nothing. The list can still be opened in that case.
    btnOK->setEnabled(true);

    imgGuida = makeCommandPicture(panel, QStringLiteral("imgGuida"),
                                  commandPictureIcon(CommandPicture::Guida), QStringLiteral("Guida"), 32);
    imgEsci = makeCommandPicture(panel, QStringLiteral("imgEsci"), commandPictureIcon(CommandPicture::Esci),
                                 QStringLiteral("Esci"), 32);
    lblFile = makeHiddenLabel(panel, QStringLiteral("lblFile"));
    // Stays "FilePath" until btnApriClick() stores the path of a year; the card panel, whose
    // CardFile reads this label, is hidden until then.
    lblFile->setText(QStringLiteral("FilePath"));

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Selezionare una data dal calendario\n"
                                              "e fare clic sui pulsanti in calce per\n"
                                              "visualizzare le scadenze relative a\n"
                                              "un giorno o a un mese dell'anno."),
                               panel));
    left->addWidget(calAppuntamenti);
    auto* views = new QHBoxLayout;
    views->addStretch(1);
    views->addWidget(btnGiorno);
    views->addWidget(btnMese);
    views->addStretch(1);
    left->addLayout(views);

    auto* right = new QVBoxLayout;
    right->addWidget(makeHeading(
        panel, QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze.")));
    right->addWidget(new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), panel));
    auto* year = new QHBoxLayout;
    year->addWidget(txtAnno);
    year->addWidget(btnApri);
    year->addStretch(1);
    right->addLayout(year);
    right->addSpacing(16);
    right->addWidget(makeHeading(panel, QStringLiteral("Visualizza le scadenze imminenti.")));
    right->addWidget(new QLabel(QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."), panel));
    auto* ok = new QHBoxLayout;
    ok->addWidget(btnOK);
    ok->addStretch(1);
    right->addLayout(ok);
    auto* indicator = new QGridLayout;
    // Both pictures lie in the same cell, so changing from one to the other does not shift the
    // layout.
    indicator->addWidget(imgPresenti, 0, 0, Qt::AlignCenter);
    indicator->addWidget(imgAssenti, 0, 0, Qt::AlignCenter);
    right->addLayout(indicator);
    right->addStretch(1);

    auto* corners = new QHBoxLayout;
    corners->addStretch(1);
    corners->addWidget(imgGuida);
    corners->addWidget(imgEsci);

    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(40);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    // The row below the two halves spans both columns, which puts the help and exit buttons at the
    // right edge of the whole panel.
    grid->addLayout(corners, 1, 0, 1, 2);

    connect(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    connect(btnGiorno, &QToolButton::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(btnMese, &QToolButton::clicked, this, &TfrmScadenzario::btnMeseClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmScadenzario::imgGuidaClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmScadenzario::imgEsciClick);
    return panel;
}

// Builds in order of dependence. The binding comes first because it creates the boxes, then the
// commands, whose small import buttons are placed beside those boxes, then the layouts, and last
// the CardFile, which works through the binding.
QWidget* TfrmScadenzario::buildCardPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    auto* card = new QWidget(panel);
    card->setObjectName(QStringLiteral("panScheda"));

    // The card's boxes in Enter-chain order, then the labels and flags.
    using enum CardBox;
    // The captions tell what a field holds, the names often do not: NumTessera is the zone,
    // Anticipi the operator, Complessivo the place, Rateazione the expected duration, Beneficiario
    // the agent, Officina the way of payment and Contatto the receipt details. A new box needs a
    // row here as well as a place in the layout below.
    m_binding = std::make_unique<CardBinding>(
        kLayout, card,
        std::vector<CardRow>{
            {CARD_CONTROL(txtGiorno), Giorno, "Giorno:", PickOnly, 0, dayItems()},
            {CARD_CONTROL(txtMese), Mese, "Mese:", PickOnly, 0, MonthNames()},
            {CARD_CONTROL(txtOreApp), OreApp, "Ore:", PickOnly, 0, hourItems()},
            {CARD_CONTROL(txtMinutiApp), MinutiApp, "Minuti:", PickOnly, 0, minuteItems()},
            {CARD_CONTROL(txtAvviso), Avviso, "Avvisa n.", Digits},
            {CARD_CONTROL(txtPagatore), Pagatore, "Cognome e nome cliente:"},
            {CARD_CONTROL(txtCodFisc), CodFisc, "Codice fiscale:", TrimmedUpper},
            {CARD_CONTROL(txtNumTessera), NumTessera, "Zona di appartenenza:"},
            {CARD_CONTROL(txtCarica), Carica, "Questioni in sospeso:"},
            {CARD_CONTROL(txtTelCel), TelCel, "Tel. cellulare:"},
            {CARD_CONTROL(txtRecapito), Recapito, "Recapito preferenziale:"},
            {CARD_CONTROL(txtAnticipi), Anticipi, "Operatore telefonico:"},
            {CARD_CONTROL(txtComplessivo), Complessivo, "Luogo appuntamento:"},
            {CARD_CONTROL(txtRateazione), Rateazione, "Durata prevista:"},
            {CARD_CONTROL(txtBeneficiario), Beneficiario, "Agente incaricato:"},
            {CARD_CONTROL(txtDettagli), Dettagli, "Causale scadenza:"},
            {CARD_CONTROL(txtOfficina), Officina, "Modalità di pagamento:"},
            {CARD_CONTROL(txtCosto), Costo, "Importo in euro:", Amount},
            {CARD_CONTROL(txtContatto), Contatto, "Estremi ricevuta:"},
            {CARD_CONTROL(txtNote), Note, "Note:"},
            {CARD_CONTROL(lblAnno), Anno, "", Label},
            {CARD_CONTROL(lblData), Data, "", Hidden},
            {CARD_CONTROL(lblOra), Ora, "", Hidden},
            {CARD_CONTROL(chkDaConfermare), DaConfermare, "Appuntamento da confermare", Flag},
            {CARD_CONTROL(chkEffettuata), Effettuata, "Pagamento effettuato", Flag},
        });
    m_binding->installBehaviours();
    for (QComboBox* combo : {txtGiorno, txtMese, txtOreApp, txtMinutiApp})
        installItemCheckOnExit(combo);
    // Sets the text without choosing an item. ResetScheduleCard() and cmdDuplicaClick() set the
    // same default again, so a change of it has to be made in three places.
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
    // btnApriClick() replaces this text with the year. The label is bound to the field Anno, so
    // what it shows is what goes into the record.
    lblAnno->setText(QStringLiteral("ANNO"));
    QFont yearFont = lblAnno->font();
    yearFont.setPointSize(20);
    yearFont.setBold(true);
    lblAnno->setFont(yearFont);

    panInfo = makeHintLine(panel, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    using enum CommandPicture;
    // Both using enum declarations lie in this function's scope, so a name that occurred in
    // CardBox and in CommandPicture would not compile. The hint line is made just before, because
    // the command set takes it as an argument.
    m_commands = std::make_unique<CommandSet>(
        panel, panInfo, 28,
        std::vector<Command>{
            sharedCommand(CARD_CONTROL(cmdNuovo), [this] { cmdNuovoClick(); }),
            sharedCommand(CARD_CONTROL(cmdDuplica), [this] { cmdDuplicaClick(); }),
            sharedCommand(CARD_CONTROL(cmdSalva), [this] { cmdSalvaClick(); }),
            sharedCommand(CARD_CONTROL(cmdTrova), [this] { cmdTrovaClick(); }),
            {CARD_CONTROL(cmdImporta), Anteprima, "Anteprima",
             QStringLiteral("Visualizza l'anteprima di stampa."), [this] { cmdImportaClick(); }},
            sharedCommand(CARD_CONTROL(cmdStampa), [this] { cmdStampaClick(); }),
            {CARD_CONTROL(cmdEsporta), Esporta, "Esporta archivio",
             QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."),
             [this] { cmdEsportaClick(); }},
            {CARD_CONTROL(cmdDaConfermare), Ricontatta, "Da confermare",
             QStringLiteral("Visualizza l'elenco degli appuntamenti in attesa di conferma."),
             [this] { cmdDaConfermareClick(); }},
            {CARD_CONTROL(cmdDaEffettuare), Foglio, "Da effettuare",
             QStringLiteral("Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."),
             [this] { cmdDaEffettuareClick(); }},
            {CARD_CONTROL(cmdEffettuate), Foglio, "Effettuati",
             QStringLiteral("Visualizza il riepilogo storico dei pagamenti effettuati."),
             [this] { cmdEffettuateClick(); }},
            {CARD_CONTROL(cmdGuida), Guida, "Guida",
             QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
             [this] { imgGuidaClick(); }},
            sharedCommand(CARD_CONTROL(cmdEsci), [this] { cmdEsciClick(); }),
            {CARD_CONTROL(impPag), Trova, "", QStringLiteral("Importa i dati dall'archivio degli clienti."),
             [this] { impPagClick(); }, CommandSize::Small},
            {CARD_CONTROL(impAgente), Trova, "",
             QStringLiteral("Importa i dati dall'archivio degli operatori e agenti."),
             [this] { impAgenteClick(); }, CommandSize::Small},
            {CARD_CONTROL(impOperatore), Trova, "",
             QStringLiteral("Importa i dati dall'archivio degli operatori e agenti."),
             [this] { impOperatoreClick(); }, CommandSize::Small},
            sharedCommand(CARD_CONTROL(btnCodFisc), [this] { btnCodFiscClick(); }),
        });
    // The check boxes come from the binding and not from the command table, so their hints are
    // added separately.
    m_commands->hints().add(
        chkDaConfermare,
        QStringLiteral("Spunta questa casella per annotare che l'appuntamento è in attesa di "
                       "conferma."));
    m_commands->hints().add(chkEffettuata,
                            QStringLiteral("Spunta questa casella per annotare che il pagamento "
                                           "è stata effettuato."));

    // Date and time groups, then the boxes in two columns.
    auto* date = new QGroupBox(QStringLiteral(" Data scadenza: "), card);
    auto* dateRow = new QHBoxLayout(date);
    dateRow->addWidget(m_binding->caption(txtGiorno, date));
    // Adding a box to this layout makes the group box its parent, although the binding created it
    // on the card.
    dateRow->addWidget(txtGiorno);
    dateRow->addWidget(m_binding->caption(txtMese, date));
    dateRow->addWidget(txtMese);
    dateRow->addWidget(lblAnno);
    auto* time = new QGroupBox(QStringLiteral(" Ora appuntamento: "), card);
    auto* timeRow = new QHBoxLayout(time);
    timeRow->addWidget(m_binding->caption(txtOreApp, time));
    timeRow->addWidget(txtOreApp);
    // A plain colon stands here in place of the row's caption "Minuti:", so that the time reads as
    // hours:minutes.
    timeRow->addWidget(new QLabel(QStringLiteral(":"), time));
    timeRow->addWidget(txtMinutiApp);
    auto* warning = new QHBoxLayout;
    warning->addWidget(new QLabel(QStringLiteral("Avvisa n."), card));
    txtAvviso->setMaximumWidth(60);
    warning->addWidget(txtAvviso);
    warning->addWidget(new QLabel(QStringLiteral("giorni prima della scadenza."), card));
    warning->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(date);
    top->addWidget(time);
    top->addLayout(warning, 1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    // What follows a box in its row is the button that helps to fill it: impPag for the customer,
    // btnCodFisc for the tax code, impOperatore for the operator. The left half starts at grid
    // column 0, the right half at 2, and the stretch below goes to the box columns 1 and 3.
    m_binding->captionGrid(grid, 0,
                           {{txtPagatore, impPag},
                            {txtCodFisc, btnCodFisc},
                            {txtNumTessera},
                            {txtCarica},
                            {txtTelCel},
                            {txtRecapito},
                            {txtAnticipi, impOperatore},
                            {txtComplessivo}});
    m_binding->captionGrid(grid, 2,
                           {{txtRateazione},
                            {txtBeneficiario, impAgente},
                            {txtDettagli},
                            {txtOfficina},
                            {txtCosto},
                            {txtContatto},
                            {txtNote},
                            {chkDaConfermare},
                            {chkEffettuata}});
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->addLayout(top);
    cardLayout->addLayout(grid);
    cardLayout->addStretch(1);

    auto* commands = new QWidget(panel);
    commands->setObjectName(QStringLiteral("panComandi"));
    auto* commandGrid = new QGridLayout(commands);
    commandGrid->setSpacing(4);
    // The array gives the reading order of the button grid, which differs from a plain list of the
    // commands: the small import buttons are left out because they sit beside their boxes.
    QToolButton* const order[] = {cmdNuovo,        cmdDuplica,    cmdSalva,   cmdTrova,
                                  cmdImporta,      cmdStampa,     cmdEsporta, cmdDaConfermare,
                                  cmdDaEffettuare, cmdEffettuate, cmdGuida,   cmdEsci};
    // Two buttons share a row: index 7, cmdDaConfermare, lands in row 3, column 1. The 12 has to
    // equal the number of entries in the array.
    for (int i = 0; i < 12; ++i) {
        order[i]->setMinimumWidth(100);
        commandGrid->addWidget(order[i], i / 2, i % 2);
    }
    // The twelve buttons take rows 0 to 5. The empty row 6 absorbs the spare height and keeps them
    // together at the top; with more buttons the stretch has to move down.
    commandGrid->setRowStretch(6, 1);
    m_commands->hints().clearOver(this);
    m_commands->hints().clearOver(panel);
    m_commands->hints().clearOver(card);
    m_commands->hints().clearOver(commands);

    // The path is handed over as a function and not as a text, because this panel is built before
    // a year is chosen and another year can be opened later.
    m_file = std::make_unique<CardFile>(
        *m_binding, *this, panel, [this] { return trimText(lblFile->text()); }, platform::MessageKind::Error);
    m_commands->add(m_file->browseCommands(*this));

    auto* middle = new QHBoxLayout;
    middle->addWidget(card, 1);
    middle->addWidget(commands);
    auto* page = new QVBoxLayout(panel);
    page->addLayout(middle, 1);
    page->addLayout(statusRow(panInfo));
    return panel;
}

// ---- Frame ----------------------------------------------------------------------------------

void TfrmScadenzario::FormShow() {
    // The form may have been left with a card open, so caption, panels and year box are put back
    // to the start state before the alarm runs.
    setWindowTitle(kStartCaption);
    panContainer->hide();
    panAvvio->show();
    txtAnno->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
    txtAnno->setFocus(Qt::OtherFocusReason);
    runAlarm();
}

// Counts the imminent items in the file that belongs to today's date, whatever year is typed or
// open. There are three outcomes: no result leaves the display as it was, zero shows the absent
// picture and disables OK, and a positive count shows the present picture, enables OK and plays
// the sound.
void TfrmScadenzario::runAlarm() {
    const QDate today = QDate::currentDate();
    const std::optional<int> imminent = countImminent(yearFilePathOf(today), today);
    if (!imminent)
        return; // the pictures, OK and the sound keep their state
    if (*imminent == 0) {
        imgPresenti->hide();
        imgAssenti->show();
        btnOK->setEnabled(false);
        return;
    }
    imgAssenti->hide();
    imgPresenti->show();
    // Needed because an earlier scan that counted zero may have disabled the button.
    btnOK->setEnabled(true);
    MediaPlayer->playFile(core::executableFolder() + kAlarmSoundName);
}

// Hides the form and leaves its widgets and texts in place; FormShow() sets up the start panel for
// the next showing. The sound is stopped here because it could otherwise go on playing after the
// form has gone.
void TfrmScadenzario::FormClose() {
    panContainer->hide();
    panAvvio->show();
    if (MediaPlayer->hasLoadedSound())
        MediaPlayer->stop();
    showStartWindow();
    hide();
}

void TfrmScadenzario::btnApriClick() {
    // Without a path the user stays on the start panel, and the labels keep the year opened
    // before.
    const std::optional<QString> path = yearFilePath(txtAnno->text());
    if (!path) {
        platform::showWarning(kYearDigitsWarning);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString year = trimText(txtAnno->text());
    // Path and year have to be in their labels before ResetScheduleCard() runs: it clears the card
    // through m_file and carries the year over from lblAnno.
    lblFile->setText(*path);
    lblAnno->setText(year);
    setWindowTitle(kYearCaption + year);
    panAvvio->hide();
    panContainer->show();
    ResetScheduleCard();
}

void TfrmScadenzario::btnGiornoClick() {
    platform::showOwnedModal<TfrmExpGiornaliere>(this);
}
void TfrmScadenzario::btnMeseClick() {
    platform::showOwnedModal<TfrmExpMensili>(this);
}
// A scan that counts zero disables the button for this list, so it is not offered when nothing is
// imminent.
void TfrmScadenzario::btnOKClick() {
    platform::showOwnedModal<TfrmExpImminenti>(this);
}
// Serves both panels: imgGuida is connected to it and the command cmdGuida calls it.
void TfrmScadenzario::imgGuidaClick() {
    showHelp(this, kScheduleHelpTitle, scheduleHelpParagraphs());
}
void TfrmScadenzario::imgEsciClick() {
    close();
}
void TfrmScadenzario::cmdEsciClick() {
    close();
}

// ---- Card -----------------------------------------------------------------------------------

void TfrmScadenzario::loadCard(const RecordView& record, int recordNumber) {
    // Goes through m_file and not straight to the binding, so that the record number is handed
    // over together with the texts.
    m_file->show(record, recordNumber);
}

Record TfrmScadenzario::cardRecord() const {
    return m_binding->record();
}

// Covers the date and time boxes, the same four that get the item check on exit in
// buildCardPanel(). A further pick box would have to be added to both loops and to the one in
// cmdDuplicaClick().
void TfrmScadenzario::dropComboSelections() {
    for (QComboBox* combo : {txtGiorno, txtMese, txtOreApp, txtMinutiApp})
        dropSelection(combo);
}

void TfrmScadenzario::ResetScheduleCard() {
    // The year, date and time labels stay: the year is that of the open file.
    const QString anno = lblAnno->text();
    const QString data = lblData->text();
    const QString ora = lblOra->text();
    // The three labels are bound like the boxes, so their texts are kept aside before clearing and
    // written back after it. Without this a new card would lose the year that cmdSalvaClick()
    // passes to checkSave().
    m_file->clear();
    lblAnno->setText(anno);
    lblData->setText(data);
    lblOra->setText(ora);
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
    txtGiorno->setFocus(Qt::OtherFocusReason);
}

void TfrmScadenzario::cmdNuovoClick() {
    ResetScheduleCard();
}

void TfrmScadenzario::cmdDuplicaClick() {
    // An empty lblPosizione marks a card that is not in the archive yet, and such a card is
    // refused.
    if (trimText(lblPosizione->text()).isEmpty()) {
        platform::showWarning(
            QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                           "dopo che questa è stata inserita in archivio."));
        return;
    }
    // Without a position the card counts as a new one, while the boxes still hold the data of the
    // card it was copied from.
    lblPosizione->clear();
    if (!m_file->touch())
        return;
    // Index -1 empties a box. Day and month stay blank, so the copy needs a date of its own; hours
    // and minutes get their "00" after the loop, which would otherwise wipe it out again.
    for (QComboBox* combo : {txtGiorno, txtMese, txtOreApp, txtMinutiApp})
        combo->setCurrentIndex(-1);
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
    txtGiorno->setFocus(Qt::OtherFocusReason);
    platform::showInformation(
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                       "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
}

void TfrmScadenzario::cmdSalvaClick() {
    dropComboSelections();
    // The amount is changed in the box itself, because record() reads it from there further down.
    txtCosto->setText(defaultedAmount(txtCosto->text()));
    // The texts go by position, so their order has to follow the parameter type of checkSave().
    // The year comes from the label that btnApriClick() filled, not from an entry on the card.
    const SaveCheck check =
        checkSave({txtGiorno->currentText(), txtMese->currentText(), lblAnno->text(),
                   txtOreApp->currentText(), txtMinutiApp->currentText(), txtAvviso->text(),
                   txtPagatore->text(), txtCodFisc->text(), txtDettagli->text()});
    // Time and date are taken over even if the save is refused below, provided checkSave()
    // returned them. For a save that goes through they have to be in place before record(), which
    // reads Ora and Data from these labels.
    if (!check.ora.isEmpty())
        lblOra->setText(check.ora);
    if (!check.data.isEmpty())
        lblData->setText(check.data);
    // The refusal chooses the kind of message box and names the field to correct; control() turns
    // that into the widget that receives the focus. Nothing is written to the archive in this
    // case.
    if (check.refusal) {
        if (check.refusal->plainBox)
            platform::showPlain(check.refusal->message);
        else
            platform::showWarning(check.refusal->message);
        m_binding->control(check.refusal->focus)->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_file->save(m_binding->record(), QStringLiteral("La scheda corrente è stata salvata in archivio."));
}

CardTexts TfrmScadenzario::cardTexts() const {
    CardTexts texts;
    // Counts through the field numbers of the record and not through the rows of the binding
    // table, so texts[Giorno] or texts[Note] can be addressed by the field constants.
    for (int field = 0; field < FieldCount; ++field)
        texts[field] = m_binding->text(field);
    return texts;
}

// Preview and print both get their document here, so they show the same content. It is made from
// the texts now on the card, including changes not yet saved, and receives the present date and
// time.
platform::ReportDocument TfrmScadenzario::scheduleSheet() const {
    return buildScheduleSheet(cardTexts(), QDateTime::currentDateTime());
}

void TfrmScadenzario::cmdImportaClick() {
    platform::previewReport(scheduleSheet(), this);
}

void TfrmScadenzario::cmdStampaClick() {
    // A false result is reported with a fixed text, as no further detail comes back from the call.
    if (!platform::printReport(scheduleSheet(), this))
        platform::showError(kSheetFailureText);
}

void TfrmScadenzario::cmdTrovaClick() {
    // The lambda receives the search window and leaves a mark of the caller in lblMemory. The
    // spelling "Scadenzario" differs from the "scadenzario" given to the customer and staff
    // windows, so keep each text exactly as it is.
    platform::showOwnedModal<TfrmTrovaScadenzario>(this, [](TfrmTrovaScadenzario* picker) {
        picker->lblMemory->setText(QStringLiteral("Scadenzario"));
    });
}
void TfrmScadenzario::cmdEsportaClick() {
    platform::showOwnedModal<TfrmExpScadenzario>(this);
}
void TfrmScadenzario::cmdDaConfermareClick() {
    platform::showOwnedModal<TfrmDaConfermare>(this);
}
void TfrmScadenzario::cmdDaEffettuareClick() {
    platform::showOwnedModal<TfrmConfermati>(this);
}
void TfrmScadenzario::cmdEffettuateClick() {
    platform::showOwnedModal<TfrmNonConfermati>(this);
}
void TfrmScadenzario::impPagClick() {
    platform::showOwnedModal<TfrmTrovaClienti>(
        this, [](TfrmTrovaClienti* picker) { picker->lblMemory->setText(QStringLiteral("scadenzario")); });
}
void TfrmScadenzario::impAgenteClick() {
    // Agent and operator are looked up in the same window; the text in lblMemory, "scadenzario"
    // here and "scadenzario_op" in impOperatoreClick(), is what tells the two calls apart.
    platform::showOwnedModal<TfrmTrovaIstruttori>(
        this, [](TfrmTrovaIstruttori* picker) { picker->lblMemory->setText(QStringLiteral("scadenzario")); });
}
void TfrmScadenzario::impOperatoreClick() {
    platform::showOwnedModal<TfrmTrovaIstruttori>(this, [](TfrmTrovaIstruttori* picker) {
        picker->lblMemory->setText(QStringLiteral("scadenzario_op"));
    });
}
void TfrmScadenzario::btnCodFiscClick() {
    // Passes the text as it stands in the box at this moment, so an unsaved tax code can be
    // checked too.
    openTaxCodeCheck(this, txtCodFisc->text());
}
