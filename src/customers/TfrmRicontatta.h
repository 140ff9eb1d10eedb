#pragma once
#include "common/list_window.h"

// The list of the customers marked "Da ricontattare" on their card; a double click loads the chosen
// customer into the customer card.
class TfrmRicontatta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* parent = nullptr);
};

extern TfrmRicontatta* frmRicontatta;
