/*
 * Creates the controls of a result page and stacks them in the caller's layout, for both
 * ListWindow and SearchWindow. The returned struct holds plain pointers for the window to copy
 * into its own members; the widgets belong to `parent`. No clicks are connected here, so each
 * window must connect the buttons and the list's DblClick itself.
 */
#include "common/result_page.h"

#include "common/input_behaviours.h"
#include "common/result_list.h"
#include "common/widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ResultPage ResultPage::build(QWidget* parent, QBoxLayout* layout, QLabel* countLabel) {
    ResultPage page;
    page.lstRecords = new ResultList(parent);
    page.txtTrova = new QLineEdit(parent);
    page.txtTrova->setObjectName(QStringLiteral("txtTrova"));
    page.btnTrova = makeButton(parent, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    page.btnStampa = makeButton(parent, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    page.btnChiudi = makeButton(parent, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));

    // The stretch of 1 gives the list the spare height, while the texts and buttons below it have
    // no stretch of their own.
    layout->addWidget(page.lstRecords, 1);
    if (countLabel)
        layout->addWidget(countLabel);
    layout->addWidget(
        makeWrappedText(parent, QStringLiteral("Immettere una o più parole consecutive presenti nella "
                                               "scheda in elenco da cercare e premere il pulsante Trova.")));
    layout->addWidget(
        makeWrappedText(parent, QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa "
                                               "chiave di ricerca, fare di nuovo clic su Trova.")));
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(page.txtTrova, 1);
    findRow->addWidget(page.btnTrova);
    findRow->addSpacing(24);
    findRow->addWidget(page.btnStampa);
    findRow->addWidget(page.btnChiudi);
    // The row is created without a parent; addLayout hands it over to `layout`.
    layout->addLayout(findRow);
    layout->addWidget(makeWrappedText(
        parent, QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.")));

    installEnterMove(page.txtTrova, page.btnTrova);
    return page;
}
