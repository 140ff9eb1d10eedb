#pragma once
#include "core/tag_table.h"

#include "common/forms.h"
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Edits the three attachments of a card (path and description each) and writes them back into the
// card that its tag names, in the card's hidden labels lblFile01 .. lblDesc03.
class TfrmAllegaCartella : public Dialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* parent = nullptr);

    QLineEdit* txtFile01;
    QLineEdit* txtFile02;
    QLineEdit* txtFile03;
    QLineEdit* txtDesc01;
    QLineEdit* txtDesc02;
    QLineEdit* txtDesc03;
    QPushButton* btnSfoglia01;
    QPushButton* btnSfoglia02;
    QPushButton* btnSfoglia03;
    QPushButton* btnApri01;
    QPushButton* btnApri02;
    QPushButton* btnApri03;
    QToolButton* imgCancella01;
    QToolButton* imgCancella02;
    QToolButton* imgCancella03;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;
    // The caller's tag: "clienti", "magazzino" or "istruttori".
    QLabel* lblMemory;

public slots:
    void btnSfoglia01Click();
    void btnSfoglia02Click();
    void btnSfoglia03Click();
    void btnApri01Click();
    void btnApri02Click();
    void btnApri03Click();
    void imgCancella01Click();
    void imgCancella02Click();
    void imgCancella03Click();
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    void browse(QLineEdit* path);
    void open(QLineEdit* path);
};

extern TfrmAllegaCartella* frmAllegaCartella;

// Shows the attachments dialog for a card: the card's six hidden labels (lblFile01 .. lblDesc03, found
// by name) fill the dialog, the tag goes into lblMemory; "Applica e chiudi" writes them back.
void openAttachments(QWidget* card, const QString& tag);

// The cards that take attachments, by the tag they give the dialog ("clienti", "magazzino",
// "istruttori"); each area registers its card. A known tag whose card does not exist yet writes
// nothing and closes; an unknown tag writes nothing and keeps the dialog open.
TagTable<std::function<QWidget*()>>& attachmentTargets();

// Whether the file dialog's choice can be attached: a path the card can store whole.
bool isAttachablePath(const QString& path);
