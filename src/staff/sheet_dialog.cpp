/*
 * Lays out a fixed-size dialog with a title, explanatory lines and two buttons, and leaves the
 * action to the derived class through output(). Both buttons end by closing the dialog.
 */
#include "staff/sheet_dialog.h"

#include "common/widgets.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StaffSheetDialog::StaffSheetDialog(QWidget* parent, const QString& caption, const QString& title,
                                   const QStringList& lines, const QString& actionCaption)
    : Dialog(parent) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* titleLabel = makeLabel(this, QStringLiteral("lblTitolo"), title);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    // The title grows with the dialog's own font: 10 points become 12.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    titleLabel->setFont(bold);
    layout->addWidget(titleLabel);
    layout->addSpacing(6);
    for (const QString& line : lines)
        layout->addWidget(new QLabel(line, this));
    layout->addSpacing(10);
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = makeButton(this, QStringLiteral("btnStampa"), actionCaption);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch(1);
    buttons->addWidget(btnStampa);
    layout->addLayout(buttons);
    // Must follow the layout, as the size hint depends on its contents. A hint of 300 by 220
    // becomes 340 by 220.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
    connect(btnAnnulla, &QPushButton::clicked, this, &StaffSheetDialog::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &StaffSheetDialog::btnStampaClick);
}

void StaffSheetDialog::btnAnnullaClick() {
    close();
}

// The action runs before the dialog closes.
void StaffSheetDialog::btnStampaClick() {
    output();
    close();
}
