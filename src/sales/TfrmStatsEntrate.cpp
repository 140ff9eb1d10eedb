/*
 * Shows the sales income of one year as a chart with one point per month and prints it on request.
 * The constructor builds an empty chart and its buttons; the figures arrive in FormShow, which
 * takes the file and the year from the request window frmMenuStats and reads them again at each
 * showing. The two chart buttons change only the kind of drawing, so switching between bars and
 * pie reads no file. Printing takes its data from the chart view itself.
 */
#include "sales/TfrmStatsEntrate.h"

#include "common/command_pictures.h"
#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "core/archive.h"
#include "core/numbers.h"
#include "core/text.h"
#include "platform/chart.h"
#include "platform/input_box.h"
#include "platform/messages.h"
#include "sales/TfrmMenuStats.h"
#include "sales/revenue_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmStatsEntrate* frmStatsEntrate = nullptr;

namespace {

// The fixed part of the chart: titles, fonts, colours and the starting kind. It holds no points,
// so the view can take it in the constructor, before a file or a year is known.
platform::ChartData designedChart() {
    platform::ChartData chart;
    chart.title = QStringLiteral("Statistiche entrate mensili");
    chart.titleFont = {QStringLiteral("Verdana"), 20, true};
    chart.titleColor = QColor(208, 68, 152);
    chart.foot = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
    chart.footFont = {QStringLiteral("Verdana"), 11, true};
    chart.footColor = QColor(114, 148, 249);
    chart.legendTitle = QStringLiteral("Entrate mensili:");
    chart.kind = platform::ChartKind::Bars;
    chart.marks = true;
    return chart;
}

} // namespace

TfrmStatsEntrate::TfrmStatsEntrate(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Corvinaro - Statistiche entrate mensili"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    // The size the window falls back to when the user leaves the maximized state set above.
    resize(1024, 700);

    lblTitolo = makeLabel(this, QStringLiteral("lblTitolo"), QString());
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    lblTitolo->setFont(titleFont);
    lblTitolo->setWordWrap(true);
    QPalette titlePalette = lblTitolo->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(106, 90, 205));
    lblTitolo->setPalette(titlePalette);
    lblRigo04 =
        makeWrappedText(this, QStringLiteral("Il presente grafico statistico mostra le entrate relative a "
                                             "ciascun mese dell'anno in base alle vendite registrate."));
    lblRigo04->setObjectName(QStringLiteral("lblRigo04"));
    lblRigo05 =
        makeWrappedText(this, QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di "
                                             "grafico desiderato e per mandarlo in stampa."));
    lblRigo05->setObjectName(QStringLiteral("lblRigo05"));

    ChartStats = new platform::ChartView(this);
    ChartStats->setObjectName(QStringLiteral("ChartStats"));
    ChartStats->setData(designedChart());

    btnTorta = makeButton(this, QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"));
    btnBarre = makeButton(this, QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"));
    btnStampa = makeButton(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"));
    btnEsci = makeButton(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    cmdGuida = makeCommandPicture(this, QStringLiteral("cmdGuida"), commandPictureIcon(CommandPicture::Guida),
                                  QStringLiteral("Guida"), 32);
    panInfo = makeHintLine(this, QStringLiteral("Grafico statistico delle entrate mensili."));
    // Hidden labels hold the file path and the twelve month totals as text. FormShow rewrites them
    // at each showing, and the path is read back from lblFile for the calculation.
    lblFile = makeHiddenLabel(this, QStringLiteral("lblFile"));
    static const char* const monthLabels[12] = {"memGennaio",   "memFebbraio", "memMarzo",    "memAprile",
                                                "memMaggio",    "memGiugno",   "memLuglio",   "memAgosto",
                                                "memSettembre", "memOttobre",  "memNovembre", "memDicembre"};
    // Index 0 is January, the same order in which FormShow walks the totals and the chart points.
    for (int month = 0; month < 12; ++month)
        memMonths[size_t(month)] = makeHiddenLabel(this, QString::fromLatin1(monthLabels[month]));

    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdGuida);
    commands->addStretch();
    commands->addWidget(btnBarre);
    commands->addWidget(btnTorta);
    commands->addWidget(btnStampa);
    commands->addWidget(btnEsci);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitolo);
    layout->addWidget(lblRigo04);
    layout->addWidget(lblRigo05);
    // The stretch of 1 gives the chart the spare height, while the texts and buttons keep their
    // own.
    layout->addWidget(ChartStats, 1);
    layout->addLayout(commands);
    layout->addWidget(panInfo);

    HintLine hints(panInfo);
    hints.add(btnBarre,
              QStringLiteral("Visualizza le statistiche delle entrate mensili sotto forma di grafico a "
                             "barre tridimensionali."));
    hints.add(btnTorta,
              QStringLiteral("Visualizza le statistiche delle entrate mensili sotto forma di grafico a "
                             "torta tridimensionale."));
    hints.add(btnStampa, QStringLiteral("Stampa il grafico corrente."));
    hints.add(btnEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    hints.add(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    // The chart, the texts and the window background have no hint of their own. Registering them
    // clears the line when the mouse moves onto them, so a button's hint does not linger.
    for (QWidget* surface :
         std::initializer_list<QWidget*>{this, ChartStats, lblTitolo, lblRigo04, lblRigo05})
        hints.clearOver(surface);

    connect(btnTorta, &QPushButton::clicked, this, &TfrmStatsEntrate::btnTortaClick);
    connect(btnBarre, &QPushButton::clicked, this, &TfrmStatsEntrate::btnBarreClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStatsEntrate::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &TfrmStatsEntrate::btnEsciClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmStatsEntrate::cmdGuidaClick);
}

// Fills the window from the request window. Without a request window it returns at once and leaves
// the chart and labels as they were. Otherwise the old points go first, then the totals are read,
// then labels and chart are filled together.
void TfrmStatsEntrate::FormShow() {
    const TfrmMenuStats* request = frmMenuStats;
    if (!request)
        return;
    lblFile->setText(trimText(request->lblFile->text()));
    // Points are added one by one below, so without this a second showing would leave 24 points in
    // the chart instead of 12.
    ChartStats->clearPoints();
    for (QLabel* label : memMonths)
        label->setText(QStringLiteral("0"));
    const sales::MonthlyRevenue revenue =
        sales::monthlyRevenue(lblFile->text(), request->txtAnnoPreventivi->text());
    const auto& points = sales::monthPoints();
    // Totals, labels and chart points share one index: month 0 is the first total, the first
    // hidden label and the first point. The label gets the total as text, while the chart gets the
    // number itself.
    for (size_t month = 0; month < 12; ++month) {
        memMonths[month]->setText(sales::monthTotalText(revenue.totals[month]));
        ChartStats->addPoint(points[month].label, revenue.totals[month], points[month].color);
    }
    // Each showing starts with bars, even when the window was last left on the pie.
    ChartStats->setKind(platform::ChartKind::Bars);
    // The chart of an unreadable file would pass for a year without sales.
    if (revenue.failed)
        platform::showError(kArchiveErrorText);
}

void TfrmStatsEntrate::btnTortaClick() {
    ChartStats->setKind(platform::ChartKind::Pie);
}

void TfrmStatsEntrate::btnBarreClick() {
    ChartStats->setKind(platform::ChartKind::Bars);
}

// Asks twice before printing: first whether to print, then how many copies, with 1 proposed.
// Saying no to the first question or cancelling the second ends the method with nothing printed.
void TfrmStatsEntrate::btnStampaClick() {
    if (!platform::askQuestion(QStringLiteral("Si vuole stampare il presente grafico statistico?")))
        return;
    const std::optional<QString> answer = platform::askText(
        QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), QStringLiteral("1"), this);
    // No value means the box was cancelled. That differs from a confirmed but empty text, which
    // goes on to copiesToPrint like any other answer.
    if (!answer)
        return;
    platform::printChart(ChartStats->data(), sales::copiesToPrint(*answer), this);
}

void TfrmStatsEntrate::btnEsciClick() {
    close();
}

void TfrmStatsEntrate::cmdGuidaClick() {
    showRevenueChartHelp(this);
}
