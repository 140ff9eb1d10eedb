/*
 * Shows the archive records that pass the setup's test in a fixed-size dialog, filled at each
 * showing and emptied on closing. The constructor only places and connects the controls. The
 * archive is read in FormShow and again on a double click, which finds the record from its line
 * text and the listed record numbers. Find and print work on the lines already in the list.
 */
#include "common/list_window.h"

#include "common/list_report.h"
#include "common/result_list.h"
#include "common/result_page.h"
#include "common/window_placement.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ListWindow::ListWindow(QWidget* parent, ListSetup setup) : Dialog(parent), m_setup(std::move(setup)) {
    setWindowTitle(m_setup.caption);
    setFixedSize(862, 560);

    const ResultPage page = ResultPage::build(this, new QVBoxLayout(this));
    lstRecords = page.lstRecords;
    txtTrova = page.txtTrova;
    btnTrova = page.btnTrova;
    btnStampa = page.btnStampa;
    btnChiudi = page.btnChiudi;

    connect(btnTrova, &QPushButton::clicked, this, &ListWindow::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ListWindow::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &ListWindow::btnChiudiClick);
    connect(lstRecords, &ResultList::DblClick, this, &ListWindow::lstRecordsDblClick);

    centreOnScreen(this);
}

void ListWindow::FormShow() {
    // The last key outlives a showing, so without this the same text typed again would go on after
    // the selected line instead of starting at the first.
    forgetFindKey(this);
    lstRecords->selectRow(0);
    txtTrova->clear();
    lstRecords->clearLines();
    // A failed access ends the filling without a message; the lines read before it stay.
    lstRecords->setLines(scanArchive(m_setup.archive(), *m_setup.layout, m_setup.keep, m_setup.line).lines);
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void ListWindow::FormClose() {
    lstRecords->clearLines();
}

void ListWindow::btnTrovaClick() {
    FindNextInList(this, lstRecords, txtTrova->text());
}

void ListWindow::btnStampaClick() {
    printListReport(this, m_setup.printTitle, lstRecords->texts(), m_setup.printAuthor);
}

void ListWindow::btnChiudiClick() {
    close();
}

void ListWindow::lstRecordsDblClick() {
    // With no line selected or no load callback, the archive is not opened at all.
    if (const std::optional<QString> chosen = lstRecords->selectedText(); chosen && m_setup.load)
        returnPickedRecord(m_setup.archive(), *m_setup.layout, lstRecords->listedRecords(), m_setup.line,
                           *chosen, m_setup.load);
    close();
}
