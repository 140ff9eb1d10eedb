#pragma once
#include "common/forms.h"
#include "core/record.h"
#include "core/search.h"

#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;
class ResultList;

// The base of every list window that shows the records passing a plain test (TfrmRicontatta,
// TfrmSottoscorta, TfrmDaRinnovare, TfrmDaConfermare ...), a fixed 862 x 560 dialog centred on the
// screen: the result page (common/result_page.h, no count label), the list filled at every showing,
// find-next, print through the list report, and the double click that loads the chosen record,
// among the listed ones, into its card.
//
//   TfrmSottoscorta::TfrmSottoscorta(QWidget* parent)
//       : ListWindow(parent, {.caption = " Materiali in esaurimento",
//                             .archive = [] { return kArchiveName; }, // or a card's lblFile
//                             .layout = &kLayout,
//                             .keep = &isLowStock,   // may throw StopScan to end the listing there
//                             .line = &articleLine,
//                             .printTitle = "Materiali in esaurimento",
//                             .load = [](const RecordView& r, int n) { frmMagazzino->loadCard(r, n); }}) {}
//
// A failed access, or a StopScan from the test, ends the filling without a message: the lines read
// so far stay. A failed or empty double click just closes the window.

struct ListSetup {
    QString caption;
    // The archive's file name in the program's folder, or a full path; asked for at each use.
    std::function<QString()> archive;
    const RecordLayout* layout = nullptr;
    RecordTest keep;
    LineBuilder line;
    QString printTitle;
    // Some lists print without the report's author.
    bool printAuthor = true;
    // Writes the picked record (and its 1-based number) into the card.
    RecordVisitor load;
};

class ListWindow : public Dialog {
    Q_OBJECT
public:
    ListWindow(QWidget* parent, ListSetup setup);

    ResultList* lstRecords;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

public slots:
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    ListSetup m_setup;
};
