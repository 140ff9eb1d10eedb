/*
 * Shows a small dialog that opens the document folder belonging to one customer. The caller puts
 * the customer's record number into the hidden lblMemory; the open button reads it from there,
 * builds the path with customerFolderPath, creates the folder if needed, has it opened and closes
 * the dialog.
 */
#include "customers/TfrmCartella.h"

#include "common/widgets.h"
#include "core/app_folder.h"
#include "core/text.h"
#include "shell/TMisc.h"

#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmCartella* frmCartella = nullptr;

// Record number " 12 " gives a folder named "Cliente_12". No separator is added, so
// executableFolder() has to end with one. An empty number gives the bare "Cliente_", which belongs
// to no customer, so callers must have a number.
QString customers::customerFolderPath(const QString& recordNumber) {
    return core::executableFolder() + QStringLiteral("Cliente_") + trimText(recordNumber);
}

// The widgets have the dialog as parent and are deleted with it, which is why the plain labels are
// not kept in members.
TfrmCartella::TfrmCartella(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral(" Gestione cartella abbinata alla scheda corrente"));
    setFixedSize(671, 545);

    auto* title = new QLabel(QStringLiteral("Gestione cartella abbinata alla scheda corrente"), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #b22222;"));

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(96, 96));
    picture->setAlignment(Qt::AlignCenter);

    btnApriCartella = makeButton(this, QStringLiteral("btnApriCartella"), QStringLiteral("Apri cartella"));
    btnChiudi = makeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    // Serves as storage, not display: it carries the record number from the caller to
    // btnApriCartellaClick.
    lblMemory = makeHiddenLabel(this, QStringLiteral("lblMemory"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 24, 30, 24);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(new QLabel(QStringLiteral("E' possibile utilizzare una cartella abbinata alla scheda "
                                                "corrente in cui conservare qualsiasi file"),
                                 this));
    layout->addWidget(new QLabel(QStringLiteral("riferito al cliente."), this));
    layout->addSpacing(8);
    layout->addWidget(new QLabel(
        QStringLiteral(
            "Fare clic sul pulsante sottostante per aprire la cartella associata a questa scheda."),
        this));
    layout->addWidget(picture);
    layout->addWidget(btnApriCartella, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(new QLabel(
        QStringLiteral("La cartella è posizionata nella stessa directory in cui è installato il software."),
        this));
    layout->addWidget(new QLabel(QStringLiteral("Per effettuare un backup del programma e di tutti i dati "
                                                "archiviati, basta copiare la cartella di"),
                                 this));
    layout->addWidget(new QLabel(
        QStringLiteral("installazione e incollarla su un hard disk esterno o su una chiavetta USB."), this));
    layout->addStretch(1);
    layout->addWidget(btnChiudi, 0, Qt::AlignRight);

    connect(btnApriCartella, &QPushButton::clicked, this, &TfrmCartella::btnApriCartellaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCartella::btnChiudiClick);
}

void TfrmCartella::btnApriCartellaClick() {
    // The number is read at the click and not in the constructor, because the caller can fill the
    // label only once the dialog exists.
    const QString path = customers::customerFolderPath(lblMemory->text());
    // An existing folder and its files stay as they are; a folder that cannot be made is reported by
    // the file browser, not by the program.
    QDir().mkpath(path);
    // The quotes enclose the whole path, since the program's folder may have blanks in its name.
    TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
    close();
}

void TfrmCartella::btnChiudiClick() {
    close();
}
