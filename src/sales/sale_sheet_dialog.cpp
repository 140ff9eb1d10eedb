/*
 * Builds a small window from the texts it is given and, on the action button, makes the sheet from
 * the sale card and hands it to the subclass through `produce`. Either button closes the window.
 */
#include "sales/sale_sheet_dialog.h"

#include "common/widgets.h"
#include "common/window_placement.h"
#include "sales/TfrmRegistro.h"
#include "sales/sale_sheet.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SaleSheetDialog::SaleSheetDialog(QWidget* parent, const QString& caption, const QString& title,
                                 const QStringList& lines, const QString& action)
    : Dialog(parent) {
    setWindowTitle(caption);
    // With CustomizeWindowHint only the hints named here apply, so the title bar asks for no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblTitolo = makeLabel(this, QStringLiteral("lblTitolo"), title);
    QFont font = lblTitolo->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 3);
    lblTitolo->setFont(font);
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = makeButton(this, QStringLiteral("btnStampa"), action);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitolo);
    for (const QString& line : lines)
        layout->addWidget(new QLabel(line, this));
    layout->addSpacing(10);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch(1);
    buttons->addWidget(btnStampa);
    layout->addLayout(buttons);
    // Comes after the layout is filled, because sizeHint measures its contents; centring then uses
    // the final size.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
    centreOnOwner(this);

    connect(btnAnnulla, &QPushButton::clicked, this, &SaleSheetDialog::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &SaleSheetDialog::btnStampaClick);
}

void SaleSheetDialog::btnStampaClick() {
    // Without a sale card nothing is produced and the window just closes. The texts are read at
    // the click, not when the window opens.
    if (frmRegistro) {
        const platform::ReportDocument sheet = sales::buildSaleSheet(
            sales::saleSheetValues(frmRegistro->saleTexts()), QDateTime::currentDateTime());
        produce(sheet);
    }
    close();
}

void SaleSheetDialog::btnAnnullaClick() {
    close();
}
