#include "sales/TfrmRegistro.h"

#include "common/widgets.h"
#include "shell/TfrmAvvio.h"

#include <QLabel>

TfrmRegistro* frmRegistro = nullptr;

TfrmRegistro::TfrmRegistro(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral(" Corvinaro - Registro vendite"));
    setWindowState(Qt::WindowMaximized);
    lblFile = makeHiddenLabel(this, QStringLiteral("lblFile"));
    lblAnnoRit = makeLabel(this, QStringLiteral("lblAnnoRit"), QString());
}

void TfrmRegistro::openYear(const QString& year, const QString& path) {
    lblFile->setText(path);
    setWindowTitle(QStringLiteral(" Corvinaro - Registro vendite anno ") + year);
    lblAnnoRit->setText(year);
}

void TfrmRegistro::FormClose() {
    showStartWindow();
    hide();
}
