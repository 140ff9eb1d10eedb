#pragma once
#include "common/forms.h"

#include <QStringList>

class QPushButton;

// The frame of the staff sheet's print and preview dialogs: a title line, seven lines that explain
// the command, "Annulla" and the action button. The action fills the sheet from the staff card,
// outputs it and closes the dialog.
class StaffSheetDialog : public Dialog {
    Q_OBJECT
public:
    QPushButton* btnAnnulla;
    QPushButton* btnStampa;

public slots:
    void btnAnnullaClick();
    void btnStampaClick();

protected:
    StaffSheetDialog(QWidget* parent, const QString& caption, const QString& title, const QStringList& lines,
                     const QString& actionCaption);
    // Prints or previews the built sheet.
    virtual void output() = 0;
};
