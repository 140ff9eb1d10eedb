/*
 * Shows the sales of the year open on the sale card in an export grid, for a year, a month or a
 * day. The yearly kind fills its grid straight from fillGrid(); the other two lay a panel over the
 * grid, whose button builds a SalesSelection and calls fillWith(). File path and year are read
 * from the sale card's labels at the moment of filling, so they follow the year open there.
 * Widgets a period does not need stay null, and the shared methods test for that.
 */
#include "sales/sales_list_window.h"

#include "common/command_pictures.h"
#include "common/widgets.h"
#include "core/text.h"
#include "sales/TfrmRegistro.h"
#include "sales/sale_combos.h"
#include "sales/sale_record.h"
#include "shell/TMisc.h"
#include "shell/TfrmGuida.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace sales;

namespace {

// The sale card may not exist; the path is then an empty string, and openYear() does the same for
// the year.
QString openYearFile() {
    return frmRegistro ? trimText(frmRegistro->lblFile->text()) : QString();
}

QString openYear() {
    return frmRegistro ? trimText(frmRegistro->lblAnnoRit->text()) : QString();
}

} // namespace

SalesListWindow::SalesListWindow(QWidget* parent, const Kind& kind)
    : ExportWindow(parent, {.caption = kind.caption,
                            .columns = salesColumns(),
                            .designRows = 10,
                            .fileName = kind.fileName,
                            .sheetName = kind.sheetName,
                            .helpTitle = kind.helpTitle,
                            .helpParagraphs = kind.helpParagraphs,
                            .archive = {},
                            .layout = &kLayout,
                            .keep = {},
                            .open = [](const QString& command) { TMisc::Open(command); },
                            .help = &showHelp}),
      m_period(kind.period) {
    setFixedSize(953, 620);
    // The rest of the constructor builds the selection panel. The yearly kind leaves here with
    // panAnno and its widgets still null.
    if (m_period == SalesSelection::Period::Year)
        return;

    panAnno = new QWidget(this);
    panAnno->setObjectName(QStringLiteral("panAnno"));
    // A child widget paints no background of its own by default, so the grid would show through
    // the panel.
    panAnno->setAutoFillBackground(true);
    cboSelezione = new QComboBox(panAnno);
    cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
    cboSelezione->addItems(upperMonthNames());
    if (m_period == SalesSelection::Period::Day) {
        cboGiorno = new QComboBox(panAnno);
        cboGiorno->setObjectName(QStringLiteral("cboGiorno"));
        // selects() compares these items as text with the day stored in the sale, so both have to
        // be written the same way.
        cboGiorno->addItems(numberItems(1, 31));
    }
    lblAnno = makeLabel(panAnno, QStringLiteral("lblAnno"), QStringLiteral("ANNO"));
    QFont large = lblAnno->font();
    large.setBold(true);
    large.setPointSize(large.pointSize() + 8);
    lblAnno->setFont(large);
    lblApri =
        makeLabel(panAnno, QStringLiteral("lblApri"),
                  m_period == SalesSelection::Period::Day
                      ? QStringLiteral("Selezionare un giorno e un mese dell'anno e premere Visualizza.")
                      : QStringLiteral("Selezionare un mese dell'anno e premere Visualizza."));
    btnVisualizza = makeButton(panAnno, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"));
    icoGuida = makeCommandPicture(panAnno, QStringLiteral("icoGuida"),
                                  commandPictureIcon(CommandPicture::Guida), QStringLiteral("Guida"));
    icoEsci = makeCommandPicture(panAnno, QStringLiteral("icoEsci"), commandPictureIcon(CommandPicture::Esci),
                                 QStringLiteral("Esci"));

    auto* corners = new QHBoxLayout;
    corners->addStretch(1);
    corners->addWidget(icoGuida);
    corners->addWidget(icoEsci);
    auto* choice = new QHBoxLayout;
    choice->addStretch(1);
    if (cboGiorno)
        choice->addWidget(cboGiorno);
    choice->addWidget(cboSelezione);
    choice->addWidget(lblAnno);
    choice->addWidget(btnVisualizza);
    choice->addStretch(1);
    auto* panel = new QVBoxLayout(panAnno);
    panel->addLayout(corners);
    panel->addStretch(1);
    panel->addWidget(lblApri, 0, Qt::AlignHCenter);
    panel->addLayout(choice);
    panel->addStretch(2);
    // Covers the whole window and lies above the widgets made earlier. No layout manages the
    // panel, which is why resizeEvent() sets the same geometry again.
    panAnno->setGeometry(rect());
    panAnno->raise();

    connect(btnVisualizza, &QPushButton::clicked, this, &SalesListWindow::btnVisualizzaClick);
    connect(icoGuida, &QToolButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(icoEsci, &QToolButton::clicked, this, &ExportWindow::cmdEsciClick);
}

void SalesListWindow::resizeEvent(QResizeEvent* event) {
    ExportWindow::resizeEvent(event);
    if (panAnno)
        panAnno->setGeometry(rect());
}

void SalesListWindow::FormShow() {
    if (cboSelezione)
        cboSelezione->setCurrentIndex(0);
    if (cboGiorno)
        cboGiorno->setCurrentIndex(0);
    ExportWindow::FormShow();
}

bool SalesListWindow::fillWith(const SalesSelection& selection) {
    // The result tells about the file, not about matches: a year with sales but none in March
    // gives true and an empty grid. The filter refers to selection, which therefore has to live
    // until the call returns.
    return fillGridFromArchive(*grdRecords->grid(), openYearFile(), kLayout, salesColumns(),
                               [&selection](const RecordView& sale) { return selects(selection, sale); }) > 0;
}

void SalesListWindow::fillGrid() {
    // The yearly list and the export show the whole year at once; the other two wait for a choice.
    if (m_period == SalesSelection::Period::Year)
        fillWith({SalesSelection::Period::Year, openYear(), QString(), QString()});
}

void SalesListWindow::btnVisualizzaClick() {
    // The box shows "MARZO" while selects() expects "marzo". The day stays empty for the monthly
    // list, where selects() does not read it.
    SalesSelection selection{m_period, openYear(), lowerAZ(cboSelezione->currentText()), QString()};
    if (cboGiorno)
        selection.day = cboGiorno->currentText();
    // An empty year file leaves the panel in front.
    if (fillWith(selection))
        panAnno->hide();
}
