#pragma once
#include "common/list_window.h"

// The contracts due for renewal: every person whose warning day has come or whose expiry has passed.
// A double click loads the chosen person into the staff card.
class TfrmDaRinnovare : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaRinnovare(QWidget* parent = nullptr);
};

extern TfrmDaRinnovare* frmDaRinnovare;
