/*
 * Offers the two ways on from the sales area and decides at closing time which window follows. The
 * buttons do not open the next window themselves: they write a tag into lblMemory and close, and
 * FormClose looks that tag up in the shared routes() table, falling back to the start window.
 * Opening a register also hands the year and its file path to frmRegistro before the menu closes.
 * FormShow resets the tag, so each showing begins without a destination left over from the last
 * one.
 */
#include "sales/TfrmMenuRegistro.h"

#include "common/command_pictures.h"
#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "core/text.h"
#include "platform/messages.h"
#include "sales/TfrmRegistro.h"
#include "sales/sales_help.h"
#include "sales/year_files.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmGuida.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMenuRegistro* frmMenuRegistro = nullptr;

// The table is a static local, built on the first call and then shared by all callers. Routes can
// therefore be registered before any menu window exists, and in whatever order the program's
// global objects are initialised.
TagTable<std::function<void()>>& TfrmMenuRegistro::routes() {
    static TagTable<std::function<void()>> table;
    return table;
}

TfrmMenuRegistro::TfrmMenuRegistro(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral(" Corvinaro - Registro vendite e riepilogo profitti"));
    setWindowState(Qt::WindowMaximized);
    resize(1024, 640);

    lblInformazioni = makeWrappedText(
        this,
        QStringLiteral("In questo ambiente è possibile registrare le vendite effettuate nell'anno solare e "
                       "visualizzare il riepilogo dei profitti percepiti."));
    lblInformazioni->setObjectName(QStringLiteral("lblInformazioni"));

    auto* register_ = new QGroupBox(this);
    intAnnoFatture =
        makeLabel(register_, QStringLiteral("intAnnoFatture"), QStringLiteral("Registro vendite:"));
    titAnnoFatture = makeLabel(register_, QStringLiteral("titAnnoFatture"), QStringLiteral("Anno:"));
    txtAnnoFatture = new QLineEdit(register_);
    txtAnnoFatture->setObjectName(QStringLiteral("txtAnnoFatture"));
    txtAnnoFatture->setMaximumWidth(90);
    // Four digits is also what the warning in btnApriFattureClick asks for. The limit does not
    // stop shorter input such as "24", so the year is still checked on opening.
    limitTyping(txtAnnoFatture, 4);
    FilterDigitKeys(txtAnnoFatture);
    btnApriFatture = makeButton(register_, QStringLiteral("btnApriFatture"), QStringLiteral("Apri"));
    auto* registerLayout = new QGridLayout(register_);
    registerLayout->addWidget(intAnnoFatture, 0, 0, 1, 3);
    registerLayout->addWidget(titAnnoFatture, 1, 0);
    registerLayout->addWidget(txtAnnoFatture, 1, 1);
    registerLayout->addWidget(btnApriFatture, 1, 2);

    auto* statement = new QGroupBox(this);
    intAnnoRiepStats =
        makeLabel(statement, QStringLiteral("intAnnoRiepStats"), QStringLiteral("Riepilogo profitti:"));
    btnApriRiepStats = makeButton(statement, QStringLiteral("btnApriRiepStats"), QStringLiteral("Apri"));
    auto* statementLayout = new QGridLayout(statement);
    statementLayout->addWidget(intAnnoRiepStats, 0, 0);
    statementLayout->addWidget(btnApriRiepStats, 1, 0);

    imgGuida = makeCommandPicture(this, QStringLiteral("imgGuida"), commandPictureIcon(CommandPicture::Guida),
                                  QStringLiteral("Guida"));
    imgEsci = makeCommandPicture(this, QStringLiteral("imgEsci"), commandPictureIcon(CommandPicture::Esci),
                                 QStringLiteral("Esci"));
    lblMemory = makeHiddenLabel(this, QStringLiteral("lblMemory"));
    lblMemory->setText(QStringLiteral("avvio"));

    auto* corners = new QHBoxLayout;
    corners->addStretch();
    corners->addWidget(imgGuida);
    corners->addWidget(imgEsci);
    auto* boxes = new QHBoxLayout;
    boxes->addStretch();
    boxes->addWidget(register_);
    boxes->addWidget(statement);
    boxes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corners);
    layout->addWidget(lblInformazioni);
    layout->addLayout(boxes);
    layout->addStretch();

    installEnterMove(txtAnnoFatture, btnApriFatture);
    connect(btnApriFatture, &QPushButton::clicked, this, &TfrmMenuRegistro::btnApriFattureClick);
    connect(btnApriRiepStats, &QPushButton::clicked, this, &TfrmMenuRegistro::btnApriRiepStatsClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmMenuRegistro::imgEsciClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmMenuRegistro::imgGuidaClick);
}

// The tag has to go back to "avvio" here because the window is hidden and not destroyed on
// closing. Without it, opening a register, coming back and pressing Esci would follow "registro"
// again.
void TfrmMenuRegistro::FormShow() {
    txtAnnoFatture->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
    lblMemory->setText(QStringLiteral("avvio"));
    txtAnnoFatture->setFocus();
}

void TfrmMenuRegistro::btnApriFattureClick() {
    const QString year = txtAnnoFatture->text();
    const std::optional<QString> path = sales::yearFilePath(year);
    // An empty result means the text is not accepted as a year. The menu then stays open with its
    // tag unchanged and the focus back in the year box.
    if (!path) {
        platform::showWarning(
            QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnnoFatture->setFocus();
        return;
    }
    // The register is loaded before the menu closes, so the year is in place when the route runs.
    // If the sale card does not exist, loading is skipped but the tag is still set and the menu
    // still closes.
    if (frmRegistro)
        frmRegistro->openYear(year, *path);
    lblMemory->setText(QStringLiteral("registro"));
    close();
}

void TfrmMenuRegistro::btnApriRiepStatsClick() {
    // The tag must be written before close(), since FormClose reads it to choose the next window.
    lblMemory->setText(QStringLiteral("stat_profitti"));
    close();
}

// Leaves the tag as it is. After FormShow that is "avvio", which leads to the start window unless
// a route is registered under that name.
void TfrmMenuRegistro::imgEsciClick() {
    close();
}

void TfrmMenuRegistro::imgGuidaClick() {
    showHelp(this, QStringLiteral("Applicazioni Registro vendite e Riepilogo profitti."),
             sales::yearMenuHelpParagraphs());
}

void TfrmMenuRegistro::FormClose() {
    // find() gives a pointer to the stored function, or null for a tag without a route. The next
    // window is brought up first and the menu hidden afterwards, so the screen is not left empty
    // in between.
    if (const auto* route = routes().find(lblMemory->text()))
        (*route)();
    else
        showStartWindow();
    hide();
}
