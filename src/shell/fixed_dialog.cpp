#include "shell/fixed_dialog.h"

#include "common/input_behaviours.h"
#include "common/widgets.h"
#include "common/window_placement.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void setFixedCentredFrame(QDialog* dialog, const QString& caption, int minimumWidth) {
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint);
    if (QLayout* layout = dialog->layout())
        layout->activate();
    QSize size = dialog->sizeHint();
    size.setWidth(std::max(size.width(), minimumWidth));
    dialog->setFixedSize(size);
    centreOnScreen(dialog);
}

CheckDialogControls buildCheckDialog(QDialog* dialog, const QString& caption, const QString& prompt,
                                     const QString& boxName, int typingLimit) {
    CheckDialogControls controls{};
    controls.prompt = makeLabel(dialog, QStringLiteral("lblTesto"), prompt);
    controls.prompt->setWordWrap(true);
    controls.box = new QLineEdit(dialog);
    controls.box->setObjectName(boxName);
    limitTyping(controls.box, typingLimit);
    controls.btnControlla = makeButton(dialog, QStringLiteral("btnControlla"), QStringLiteral("Controlla"));
    controls.btnChiudi = makeButton(dialog, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));

    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(controls.prompt);
    layout->addWidget(controls.box);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(controls.btnControlla);
    buttons->addWidget(controls.btnChiudi);
    layout->addLayout(buttons);

    installHighlight(controls.box);
    installEnterMove(controls.box, controls.btnControlla);
    setFixedCentredFrame(dialog, caption, 500);
    return controls;
}
