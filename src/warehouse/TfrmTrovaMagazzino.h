#pragma once
#include "common/search_window.h"
#include "warehouse/article_filters.h"

class QLineEdit;

// The article search: up to ten filters over "Magazzino.pro", the sorted result list, find-next and
// print; a double click hands the chosen article to the window named by the caller's tag.
class TfrmTrovaMagazzino : public SearchWindow, public ArticleFilters {
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget* parent = nullptr);

    using PickBranch = ::PickBranch;

    // What a double click writes for each caller tag, registered from program/: "magazzino" (the
    // article card) and "riepilogo" (the profit statement's article filter). A tag not here writes
    // nothing.
    static TagTable<PickBranch>& pickBranches();
};

extern TfrmTrovaMagazzino* frmTrovaMagazzino;
