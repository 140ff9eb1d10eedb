/*
 * Runs a search dialog with two pages in one layout: a filter page, and a result page that
 * replaces it after a successful search. The constructor builds both, and a derived window then
 * adds its filter boxes through addFilters. Pressing Cerca shows the waiting notice, and the click
 * turns the boxes into a SearchRule, scans the archive and fills the list. A double click looks up
 * the caller's tag in lblMemory and hands the chosen record to the branch found there.
 */
#include "common/search_window.h"

#include "common/input_behaviours.h"
#include "common/list_report.h"
#include "common/result_list.h"
#include "common/result_page.h"
#include "common/widgets.h"
#include "common/window_placement.h"
#include "core/archive.h"
#include "platform/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

SearchWindow::SearchWindow(QWidget* parent, SearchSetup setup) : Dialog(parent), m_setup(std::move(setup)) {
    setWindowTitle(m_setup.caption);
    setFixedSize(862, 560);

    // Not shown to the user: it carries the caller's tag, which is read only when a line is
    // double-clicked.
    lblMemory = makeHiddenLabel(this, QStringLiteral("lblMemory"));

    // Filter page.
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    btnCerca = makeButton(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    btnAnnulla = makeButton(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    lblConta = makeHiddenLabel(panAvvio, QStringLiteral("lblConta"));
    lblConta->setText(QStringLiteral("0"));
    lblAttendere = makeHiddenLabel(panAvvio, QStringLiteral("lblAttendere"));
    lblAttendere->setText(QStringLiteral("Ricerca schede in corso. Attendere..."));

    auto* filterPage = new QVBoxLayout(panAvvio);
    filterPage->addWidget(
        makeWrappedText(panAvvio, QStringLiteral("Immettere nei campi prescelti una o più parole "
                                                 "consecutive presenti nelle schede da trovare e "
                                                 "premere il pulsante Cerca.")));
    filterPage->addWidget(
        makeWrappedText(panAvvio, QStringLiteral("Lasciare in bianco tutti gli altri campi.")));
    filterPage->addWidget(makeWrappedText(
        panAvvio,
        QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente.")));
    filterPage->addSpacing(12);
    m_filterGrid = new QGridLayout;
    m_filterGrid->setHorizontalSpacing(12);
    m_filterGrid->setVerticalSpacing(10);
    // Columns 1 and 3 hold the boxes and share the spare width; 0 and 2 hold the captions.
    m_filterGrid->setColumnStretch(1, 1);
    m_filterGrid->setColumnStretch(3, 1);
    filterPage->addLayout(m_filterGrid);
    filterPage->addStretch(1);
    auto* filterButtons = new QHBoxLayout;
    filterButtons->addWidget(lblAttendere);
    filterButtons->addStretch(1);
    if (m_setup.searchButtonFirst) {
        filterButtons->addWidget(btnCerca);
        filterButtons->addWidget(btnAnnulla);
    } else {
        filterButtons->addWidget(btnAnnulla);
        filterButtons->addWidget(btnCerca);
    }
    filterPage->addLayout(filterButtons);

    // Result page.
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // Shows designCountText until a search succeeds and writes the real count.
    lblTrovate = makeLabel(panContainer, QStringLiteral("lblTrovate"), m_setup.designCountText);
    const ResultPage page = ResultPage::build(panContainer, new QVBoxLayout(panContainer), lblTrovate);
    lstRecords = page.lstRecords;
    txtTrova = page.txtTrova;
    btnTrova = page.btnTrova;
    btnStampa = page.btnStampa;
    btnChiudi = page.btnChiudi;
    panContainer->hide();

    auto* pages = new QVBoxLayout(this);
    pages->addWidget(panAvvio);
    pages->addWidget(panContainer);

    // `pressed` comes before `clicked`, so the notice is on screen before the search starts and
    // keeps the window busy.
    connect(btnCerca, &QPushButton::pressed, this, &SearchWindow::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &SearchWindow::btnAnnullaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &SearchWindow::btnChiudiClick);
    connect(btnTrova, &QPushButton::clicked, this, &SearchWindow::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &SearchWindow::btnStampaClick);
    connect(lstRecords, &ResultList::DblClick, this, &SearchWindow::lstRecordsDblClick);

    centreOnScreen(this);
}

// Only creates and records the box; finishFilters places it in the grid. The order of calls
// therefore fixes both the position and the Enter chain.
QLineEdit* SearchWindow::addFilterBox(const QString& name, const QString& caption, int field) {
    auto* box = new QLineEdit(panAvvio);
    box->setObjectName(name);
    auto* label = new QLabel(caption, panAvvio);
    label->setBuddy(box);
    m_filters.push_back({box, label, field});
    return box;
}

// Must run once, after the last box is added, because the layout depends on the total. With 7
// filters and fullWidthLast 1, perColumn is (7 - 1 + 1) / 2 = 3: filters 0 to 2 go in the left
// column, 3 to 5 in the right, and filter 6 takes row 3 across the whole width.
void SearchWindow::finishFilters() {
    // Two columns, the first one filled first; the last filters may each take a whole row.
    const int count = int(m_filters.size());
    const int wide = std::clamp(m_setup.fullWidthLast, 0, count);
    // Rounds up, so an odd count puts the extra filter on the left: 5 give 3 and 2. If all filters
    // are wide this is 0, but then the branch with the modulo is not reached.
    const int perColumn = (count - wide + 1) / 2;
    std::vector<QWidget*> chain;
    for (int i = 0; i < count; ++i) {
        const Filter& filter = m_filters[std::size_t(i)];
        if (i < count - wide) {
            const int row = i % perColumn;
            // Times 2 because each visible column is a pair of grid columns, caption then box.
            const int column = (i / perColumn) * 2;
            m_filterGrid->addWidget(filter.caption, row, column);
            m_filterGrid->addWidget(filter.box, row, column + 1);
        } else {
            // Wide filters start on the first row below the two columns; the box spans grid
            // columns 1 to 3.
            const int row = perColumn + i - (count - wide);
            m_filterGrid->addWidget(filter.caption, row, 0);
            m_filterGrid->addWidget(filter.box, row, 1, 1, 3);
        }
        installHighlight(filter.box);
        chain.push_back(filter.box);
    }
    installEnterChain(chain, ChainEnd::Wrap);
}

void SearchWindow::FormShow() {
    forgetFindKey(this);
    lstRecords->selectRow(0);
    txtTrova->clear();
    // front() on an empty vector is undefined, so a window without filters must skip this.
    if (!m_filters.empty())
        m_filters.front().box->setFocus(Qt::OtherFocusReason);
}

void SearchWindow::FormClose() {
    lstRecords->clearLines();
    // A press released outside the button shows the notice but starts no search; closing hides it
    // for the next showing.
    lblAttendere->hide();
}

void SearchWindow::btnCercaMouseDown() {
    lblAttendere->show();
    // repaint() draws at once instead of waiting for the event loop, which gets no turn while the
    // search runs.
    lblAttendere->repaint();
}

void SearchWindow::btnCercaClick() {
    std::vector<SearchFilter> typed;
    for (const Filter& filter : m_filters)
        typed.push_back({filter.field, filter.box->text()});
    // Blank boxes drop out in the rule, so a search with all boxes empty lists every record.
    const SearchRule rule(typed);
    lblConta->setText(QString::number(rule.filledCount()));

    // Done before the scan, so a failed search leaves an empty list rather than the lines of the
    // previous one.
    lstRecords->clearLines();
    ListScan scan = searchArchive(m_setup.archive(), *m_setup.layout, rule, m_setup.line);
    // The notice would otherwise stay on the filter page after a failure.
    lblAttendere->hide();
    // Lines read before the error are discarded here, unlike in ListWindow, which shows them.
    if (scan.failed) {
        platform::showPlain(kArchiveErrorText);
        return;
    }
    // Taken before the move below, after which the size of scan.lines can no longer be relied on.
    const int found = int(scan.lines.size());
    lstRecords->setLines(std::move(scan.lines));
    lblTrovate->setText(m_setup.countText.arg(found));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void SearchWindow::btnAnnullaClick() {
    close();
}

void SearchWindow::btnChiudiClick() {
    close();
}

void SearchWindow::btnTrovaClick() {
    FindNextInList(this, lstRecords, txtTrova->text());
}

void SearchWindow::btnStampaClick() {
    // Prints every line in list order, not just the selected one, and leaves withAuthor at its
    // default of true.
    printListReport(this, m_setup.printTitle, lstRecords->texts());
}

void SearchWindow::lstRecordsDblClick() {
    const std::optional<QString> chosen = lstRecords->selectedText();
    // `branch` stays null when the setup has no table or the tag is not in it; the double click
    // then only closes the window.
    const PickBranch* branch = m_setup.branches ? m_setup.branches->find(lblMemory->text()) : nullptr;
    if (chosen && branch)
        returnPickedRecord(m_setup.archive(), *m_setup.layout, lstRecords->listedRecords(), m_setup.line,
                           *chosen, *branch);
    // Reached whether or not a record was loaded, since the result of returnPickedRecord is not
    // used.
    close();
}
