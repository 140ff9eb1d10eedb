#pragma once
#include "common/list_window.h"

// The articles running out: those whose stock is not above their low-stock threshold. A double
// click loads the chosen article into the card.
class TfrmSottoscorta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget* parent = nullptr);
};

extern TfrmSottoscorta* frmSottoscorta;
