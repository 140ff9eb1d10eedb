#pragma once
#include "common/search_window.h"

#include <span>

class QLineEdit;

// The ten filters over "Magazzino.pro", the same in the article search and in the sale card's
// article import; each window derives from this, so the boxes are its members.
struct ArticleFilters {
    QLineEdit* txtCodice = nullptr;
    QLineEdit* txtTipologia = nullptr;
    QLineEdit* txtMarca = nullptr;
    QLineEdit* txtModello = nullptr;
    QLineEdit* txtDescrizione = nullptr;
    QLineEdit* txtAccessori = nullptr;
    QLineEdit* txtFornitore = nullptr;
    QLineEdit* txtDocumento = nullptr;
    QLineEdit* txtCollocazione = nullptr;
    QLineEdit* txtNote = nullptr;
};

// The filter table, in page order: box, caption, field. A window adds it with
//   addFilters<ArticleFilters>(this, articleFilterRows());
std::span<const SearchFilterRow<ArticleFilters>> articleFilterRows();
