#pragma once
#include "common/forms.h"
#include "core/tag_table.h"

#include <functional>

class QLabel;
class QToolButton;

// The start window: one tile per area, the about, help, copyright and exit corners, and the maker's
// banner.
class TfrmAvvio : public Form {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* parent = nullptr);

    QLabel* icoIcona;
    QLabel* icoTitolo;
    QLabel* icoSottotitolo;
    QToolButton* imgClienti;
    QToolButton* btnClienti;
    QToolButton* imgAgenti;
    QToolButton* btnAgenti;
    QToolButton* imgMagazzino;
    QToolButton* btnMagazzino;
    QToolButton* imgScadenzario;
    QToolButton* btnScadenzario;
    QToolButton* imgRegistro;
    QToolButton* btnRegistro;
    QToolButton* imgStatistiche;
    QToolButton* btnStatistiche;
    QToolButton* imgInfo;
    QToolButton* imgGuida;
    QToolButton* imgCopyright;
    QToolButton* imgEsci;
    QToolButton* icoSito;

public slots:
    void imgClientiClick();
    void imgAgentiClick();
    void imgMagazzinoClick();
    void imgScadenzarioClick();
    void imgRegistroClick();
    void imgStatisticheClick();
    void imgInfoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgEsciClick();
    void icoSitoClick();

protected:
    void FormClose() override;
    void openTile(const QString& tile);
    void paintEvent(QPaintEvent* event) override;
};

extern TfrmAvvio* frmAvvio;

// What each tile opens, by the tile's name ("Clienti", "Agenti", "Magazzino", "Scadenzario",
// "Registro", "Statistiche"); each area registers its main window. The start window hides itself
// after a registered tile has opened its area; a tile nobody registered does nothing.
TagTable<std::function<void()>>& startTiles();

// Shows the start window again; an area calls it when its main window closes.
void showStartWindow();
