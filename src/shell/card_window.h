#pragma once
#include "common/forms.h"

#include <QString>

// The main window of an area's card: every showing and "Nuovo" empty the card for a new record,
// "Esci" closes it, and closing goes back to the start window.
class CardWindow : public Form {
    Q_OBJECT
public:
    // Maximised (1280 x 720 when restored), with the area's caption.
    CardWindow(QWidget* parent, const QString& caption);

public slots:
    void cmdNuovoClick() { resetCard(); }
    void cmdEsciClick() { close(); }

protected:
    // The card emptied for a new record, the focus in its first box.
    virtual void resetCard() = 0;
    void FormShow() override { resetCard(); }
    void FormClose() override;
};
