/*
 * Builds the new-sale card and, on confirmation, turns its boxes into one record at the end of a
 * year's sales file. The constructor lays out the boxes from a single table in m_binding, which
 * links each widget to a field of the record and to its caption. FormShow presets day, month and
 * time from the clock. btnChiudiClick then reads the boxes by field number, has checkQuickSave
 * judge them, and either returns the focus to the box named by the refusal or appends the record
 * and closes. Cancelling closes the window without touching the file.
 */
#include "sales/TfrmInserisciReg.h"

#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/archive.h"
#include "core/dates.h"
#include "core/text.h"
#include "platform/messages.h"
#include "sales/sale_combos.h"
#include "sales/sale_record.h"
#include "sales/sale_rules.h"
#include "sales/year_files.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

TfrmInserisciReg* frmInserisciReg = nullptr;

using namespace sales;

TfrmInserisciReg::TfrmInserisciReg(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Registrazione nuova vendita"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(730, 633);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panScheda"));
    panel->setFrameShape(QFrame::StyledPanel);
    using enum CardBox;
    // The box members get their widgets from this table, since nothing else in the constructor
    // assigns them, so code that uses a box has to come after it. A new box needs its row here and
    // a place in the grid further down, where caption() supplies the label of its row.
    m_binding = std::make_unique<CardBinding>(
        kLayout, panel,
        std::vector<CardRow>{
            {CARD_CONTROL(txtGiorno), GiornoRit, "Data:", PickOnly, 0, numberItems(1, 31)},
            {CARD_CONTROL(txtMese), MeseRit, "", PickOnly, 0, MonthNames()},
            {CARD_CONTROL(lblAnno), AnnoRit, "", Digits},
            {CARD_CONTROL(txtOreApp), OreRit, "Ora:", PickOnly, 0, numberItems(0, 23)},
            {CARD_CONTROL(txtMinutiApp), MinutiRit, ":", PickOnly, 0, numberItems(0, 59)},
            {CARD_CONTROL(txtCodice), Codice, "Codice art."},
            {CARD_CONTROL(txtDescrizione), Descrizione, "Descriz."},
            {CARD_CONTROL(txtTipologia), Tipologia, "Tipo:"},
            {CARD_CONTROL(txtConsegna), Consegna, "Consegna:"},
            {CARD_CONTROL(txtImporto), Importo, "Importo: €", Amount},
            {CARD_CONTROL(txtPagamento), Pagamento, "Mod. pagamento:"},
            {CARD_CONTROL(txtCliente), Cliente, "Cliente:"},
            {CARD_CONTROL(txtCodFisc), CodFisc, "C.F.", TrimmedUpper},
            {CARD_CONTROL(txtZona), Zona, "Zona:"},
            {CARD_CONTROL(txtTelCel), TelCel, "Cel."},
            {CARD_CONTROL(txtRecapito), Recapito, "Recapito:"},
            {CARD_CONTROL(txtEmail), Email, "E-mail:", Trimmed},
            {CARD_CONTROL(txtOperatore), Operatore, "Operatore:"},
            {CARD_CONTROL(txtNote), Note, "Note:"},
            {CARD_CONTROL(lblData), DataRit, "", Hidden},
            {CARD_CONTROL(lblOra), OraRit, "", Hidden},
        });
    m_binding->installBehaviours();
    for (QComboBox* combo : {txtGiorno, txtMese, txtOreApp, txtMinutiApp})
        emptyUnlistedTextOnExit(combo);
    // The amount starts as a zero with a decimal comma instead of an empty box.
    txtImporto->setText(QStringLiteral("0,00"));
    txtMese->setMinimumWidth(120);
    lblFile = makeHiddenLabel(this, QStringLiteral("lblFile"));

    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(8);
    auto* date = new QHBoxLayout;
    date->addWidget(txtGiorno);
    date->addWidget(txtMese);
    date->addWidget(lblAnno);
    date->addStretch(1);
    date->addWidget(m_binding->caption(txtOreApp, panel));
    date->addWidget(txtOreApp);
    date->addWidget(m_binding->caption(txtMinutiApp, panel));
    date->addWidget(txtMinutiApp);
    grid->addWidget(m_binding->caption(txtGiorno, panel), 0, 0);
    grid->addLayout(date, 0, 1, 1, 3);
    const std::vector<std::vector<QWidget*>> lines = {{txtCodice, txtDescrizione},
                                                      {txtTipologia, txtConsegna},
                                                      {txtImporto, txtPagamento},
                                                      {txtCliente, txtCodFisc},
                                                      {txtZona, txtTelCel},
                                                      {txtEmail, txtOperatore},
                                                      {txtNote}};
    // Row 0 holds the date and time line, so the pairs start at 1. Each box takes two columns,
    // caption and field: in the first line the code uses columns 0 and 1, the description 2 and 3.
    // A line with a single box, such as the note, stretches the field over columns 1 to 3.
    int row = 1;
    for (const auto& line : lines) {
        int column = 0;
        for (QWidget* box : line) {
            grid->addWidget(m_binding->caption(box, panel), row, column);
            grid->addWidget(box, row, column + 1, 1, line.size() == 1 ? 3 : 1);
            column += 2;
        }
        ++row;
    }
    // The preferred contact shares the zone's row.
    grid->addWidget(m_binding->caption(txtRecapito, panel), row, 0);
    // Seven lines have filled rows 1 to 7 and left row at 8, so the field lands there and spans
    // the same three columns as the note.
    grid->addWidget(txtRecapito, row, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnChiudi = makeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Applica e chiudi"));
    auto* title = makeLabel(this, QStringLiteral("lblTitolo"), QStringLiteral("Registro vendite"));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Compila i campi e premi Applica e chiudi per registrare la nuova vendita."), this));
    layout->addWidget(title);
    layout->addWidget(panel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch(1);
    buttons->addWidget(btnChiudi);
    layout->addLayout(buttons);
    centreOnScreen(this);

    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmInserisciReg::btnAnnullaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmInserisciReg::btnChiudiClick);
}

TfrmInserisciReg::~TfrmInserisciReg() = default;

void TfrmInserisciReg::FormShow() {
    const QTime now = QTime::currentTime();
    const QDate today = QDate::currentDate();
    txtOreApp->setEditText(now.toString(QStringLiteral("HH")));
    txtMinutiApp->setEditText(now.toString(QStringLiteral("mm")));
    txtGiorno->setEditText(today.toString(QStringLiteral("dd")));
    // QDate counts months from 1 while the list starts at 0: March is month 3 and takes entry 2.
    txtMese->setEditText(MonthNames()[today.month() - 1]);
    txtCodice->setFocus(Qt::OtherFocusReason);
}

void TfrmInserisciReg::btnAnnullaClick() {
    close();
}

void TfrmInserisciReg::btnChiudiClick() {
    SaleTexts sale;
    // The texts are copied once, indexed by field number. Later changes to the boxes do not reach
    // this copy, so the check and the saved record work on the same values.
    for (int f = 0; f < FieldCount; ++f)
        sale[f] = m_binding->text(f);
    const SaveCheck check = checkQuickSave(sale);
    // This runs before the refusal is handled, so a sale that is refused can still have its amount
    // rewritten in stored form and its time filled in. The date label changes only when a date
    // could be built; otherwise it keeps its former text.
    if (check.boxesFilled) {
        txtImporto->setText(storedAmount(sale[Importo]));
        lblOra->setText(buildSaleTime(sale[OreRit], sale[MinutiRit]));
        if (!check.builtDate.isEmpty())
            lblData->setText(check.builtDate);
    }
    // A refusal brings its own message kind, text and box to focus. Returning here leaves the
    // window open with what was typed, and no file has been opened yet.
    if (check.refusal) {
        showMessage(check.refusal->kind, check.refusal->text);
        m_binding->control(check.refusal->focus)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The year comes from the year box, not from today's date. A year that gives no path leaves an
    // empty file name.
    lblFile->setText(yearFilePath(sale[AnnoRit]).value_or(QString()));
    try {
        Archive archive(trimText(lblFile->text()), kLayout);
        archive.append(saleRecord(sale, check.builtDate));
        // Closing inside the try sends an ArchiveError thrown at this point to the same handler as
        // one from opening or appending, before success is announced. After an error the window
        // stays open with its texts.
        archive.close();
    } catch (const ArchiveError&) {
        platform::showError(kArchiveErrorText);
        return;
    }
    platform::showInformation(QStringLiteral("La vendita corrente è stata salvata nel Registro vendite."));
    close();
}
