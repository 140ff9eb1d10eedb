#include "shell/sheet_dialog.h"

#include "common/widgets.h"
#include "common/window_placement.h"
#include "platform/messages.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct SheetTexts {
    QString caption;
    QString title;
    QStringList lines;
    QString action;
};

SheetTexts textsOf(SheetDialog::Action action) {
    if (action == SheetDialog::Action::Print)
        return {QStringLiteral(" Stampa scheda"),
                QStringLiteral("Stampa scheda corrente"),
                {QStringLiteral("Questa operazione provvederà a"),
                 QStringLiteral("stampare la scheda corrente su carta"),
                 QStringLiteral("con i dati immessi dall'utente."),
                 QStringLiteral("Premere il pulsante Stampa per"),
                 QStringLiteral("dare avvio alla stampa oppure"),
                 QStringLiteral("premere Annulla per annullare"), QStringLiteral("l'operazione.")},
                QStringLiteral("Stampa")};
    return {QStringLiteral(" Anteprima di stampa"),
            QStringLiteral("Anteprima di stampa"),
            {QStringLiteral("Questa operazione consente di"),
             QStringLiteral("visualizzare in anteprima i dati che"), QStringLiteral("appariranno in stampa."),
             QStringLiteral("Fare clic su Mostra anteprima"), QStringLiteral("per visualizzare il documento"),
             QStringLiteral("sullo schermo prima di eseguire"), QStringLiteral("la stampa su carta.")},
            QStringLiteral("Mostra anteprima")};
}

} // namespace

SheetDialog::SheetDialog(QWidget* parent, Action action, SheetSource sheet)
    : Dialog(parent), m_action(action), m_sheet(std::move(sheet)) {
    const SheetTexts texts = textsOf(action);
    setWindowTitle(texts.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblTitolo = makeLabel(this, QStringLiteral("lblTitolo"), texts.title);
    QFont font = lblTitolo->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 3);
    lblTitolo->setFont(font);
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = makeButton(this, QStringLiteral("btnStampa"), texts.action);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitolo);
    for (const QString& line : texts.lines)
        layout->addWidget(new QLabel(line, this));
    layout->addSpacing(10);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch(1);
    buttons->addWidget(btnStampa);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
    centreOnOwner(this);

    connect(btnAnnulla, &QPushButton::clicked, this, &SheetDialog::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &SheetDialog::btnStampaClick);
}

void SheetDialog::btnStampaClick() {
    if (const std::optional<platform::ReportDocument> sheet = m_sheet()) {
        if (m_action == Action::Preview)
            platform::previewReport(*sheet, this);
        else if (!platform::printReport(*sheet, this))
            // A print that did not complete is said so, never passed over in silence.
            platform::showError(
                QStringLiteral("Attenzione: non è stato possibile completare la stampa della scheda."));
    }
    close();
}

void SheetDialog::btnAnnullaClick() {
    close();
}
