/*
 * Asks for a year and opens the monthly revenue chart for it as a modal window on top of the menu.
 * btnApriPreventiviClick turns the typed year into a file path, leaves that path in the hidden
 * lblFile and writes the year into the chart's title before showing it. The menu stays open behind
 * the chart, so another year can be tried straight away. Leaving the menu brings back the start
 * window.
 */
#include "sales/TfrmMenuStats.h"

#include "common/command_pictures.h"
#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "core/text.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "sales/TfrmStatsEntrate.h"
#include "sales/year_files.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmGuida.h"
#include "shell/general_help.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMenuStats* frmMenuStats = nullptr;

// Shows an extract of the general help: four paragraphs starting at index 59, counted from 0, so
// 59 to 62. The extract is found by position alone, so adding or removing a paragraph before it in
// the general help means changing these numbers. The owner is a parameter, so other windows can
// show the same help.
void showRevenueChartHelp(QWidget* owner) {
    showHelp(owner, QStringLiteral("Grafici statistici entrate mensili."),
             generalHelpParagraphs().mid(59, 4));
}

TfrmMenuStats::TfrmMenuStats(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral(" Corvinaro - Grafici statistici entrate mensili"));
    setWindowState(Qt::WindowMaximized);
    resize(1024, 640);

    lblInformazioni =
        makeWrappedText(this, QStringLiteral("In questo ambiente è possibile visualizzare grafici "
                                             "statistici tridimensionali relativi alle entrate "
                                             "mensili."));
    lblInformazioni->setObjectName(QStringLiteral("lblInformazioni"));

    auto* box = new QGroupBox(this);
    intAnnoPreventivi =
        makeLabel(box, QStringLiteral("intAnnoPreventivi"), QStringLiteral("Entrate mensili:"));
    titAnnoPreventivi = makeLabel(box, QStringLiteral("titAnnoPreventivi"), QStringLiteral("Anno:"));
    txtAnnoPreventivi = new QLineEdit(box);
    txtAnnoPreventivi->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    QFont yearFont(QStringLiteral("Verdana"));
    yearFont.setPointSize(14);
    yearFont.setBold(true);
    txtAnnoPreventivi->setFont(yearFont);
    txtAnnoPreventivi->setMaximumWidth(110);
    // Typing is limited to four digits, but fewer are still possible, so the click handler has to
    // check the year again.
    limitTyping(txtAnnoPreventivi, 4);
    FilterDigitKeys(txtAnnoPreventivi);
    btnApriPreventivi = makeButton(box, QStringLiteral("btnApriPreventivi"), QStringLiteral("Visualizza"));
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->addWidget(intAnnoPreventivi);
    boxLayout->addWidget(titAnnoPreventivi);
    boxLayout->addWidget(txtAnnoPreventivi);
    boxLayout->addWidget(btnApriPreventivi);

    lblFile = makeHiddenLabel(this, QStringLiteral("lblFile"));
    imgGuida = makeCommandPicture(this, QStringLiteral("imgGuida"), commandPictureIcon(CommandPicture::Guida),
                                  QStringLiteral("Guida"));
    imgEsci = makeCommandPicture(this, QStringLiteral("imgEsci"), commandPictureIcon(CommandPicture::Esci),
                                 QStringLiteral("Esci"));

    auto* corners = new QHBoxLayout;
    corners->addStretch();
    corners->addWidget(imgGuida);
    corners->addWidget(imgEsci);
    auto* centre = new QHBoxLayout;
    centre->addStretch();
    centre->addWidget(box);
    centre->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corners);
    layout->addWidget(lblInformazioni);
    layout->addLayout(centre);
    layout->addStretch();

    installHighlight(txtAnnoPreventivi);
    installEnterMove(txtAnnoPreventivi, btnApriPreventivi);
    connect(btnApriPreventivi, &QPushButton::clicked, this, &TfrmMenuStats::btnApriPreventiviClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmMenuStats::imgGuidaClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmMenuStats::imgEsciClick);
}

// Presets the current year at each showing, replacing whatever was typed the last time.
void TfrmMenuStats::FormShow() {
    txtAnnoPreventivi->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
    txtAnnoPreventivi->setFocus();
}

void TfrmMenuStats::btnApriPreventiviClick() {
    const QString year = txtAnnoPreventivi->text();
    const std::optional<QString> path = sales::yearFilePath(year);
    // No path means the text is not a usable year. The warning is shown, the focus returns to the
    // box, and lblFile keeps its former value.
    if (!path) {
        platform::showWarning(
            QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnnoPreventivi->setFocus();
        return;
    }
    // The path is stored before the chart window is created, so it is already there while the
    // chart is being built and shown.
    lblFile->setText(*path);
    auto* chart = new TfrmStatsEntrate(this);
    // The title is completed from here with the trimmed year and a full stop: "2024" ends it with
    // "dell'anno 2024."
    chart->lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle entrate mensili dell'anno ") +
                              trimText(year) + QLatin1Char('.'));
    platform::showModal(chart);
    // The chart is a child of this window and would otherwise stay in memory until the menu is
    // destroyed, one for each year viewed.
    delete chart;
}

void TfrmMenuStats::imgGuidaClick() {
    showRevenueChartHelp(this);
}

void TfrmMenuStats::imgEsciClick() {
    close();
}

void TfrmMenuStats::FormClose() {
    // Showing the start window comes first, so that hiding the menu does not leave the screen
    // without a window.
    showStartWindow();
    hide();
}
