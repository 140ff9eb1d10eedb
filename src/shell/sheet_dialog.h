#pragma once
#include "common/forms.h"
#include "platform/report.h"

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// The print and preview windows of a card's sheet: a title, seven lines that explain the command,
// "Annulla" and the action button. The action builds the sheet from the card as it stands, saved or
// not, prints it (a failed print is said so) or shows it in the preview, and closes the window.
class SheetDialog : public Dialog {
    Q_OBJECT
public:
    enum class Action { Print, Preview };
    // The card's sheet now; nullopt when the card does not exist.
    using SheetSource = std::function<std::optional<platform::ReportDocument>()>;

    QLabel* lblTitolo;
    QPushButton* btnAnnulla;
    QPushButton* btnStampa;

public slots:
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    SheetDialog(QWidget* parent, Action action, SheetSource sheet);

private:
    Action m_action;
    SheetSource m_sheet;
};
