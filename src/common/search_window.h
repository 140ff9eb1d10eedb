#pragma once
#include "common/forms.h"
#include "core/record.h"
#include "core/search.h"
#include "core/tag_table.h"

#include <QString>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ResultList;

// The base of every search window with picker (TfrmTrovaClienti, TfrmTrovaMagazzino, ...), a fixed
// 862 x 560 dialog centred on the screen: the filter page (panAvvio: the three instruction lines, up to ten
// filter boxes in two columns, "Cerca", "Chiudi", lblConta, lblAttendere, lblMemory) and the result page
// (panContainer: the sorted list, lblTrovate, find-next, "Stampa", "Chiudi"). A window gives a SearchSetup
// and its filter table; the base runs the search rule, the count text, the print, and the picker return by
// the caller's tag in lblMemory.
//
//   class TfrmTrovaMagazzino : public SearchWindow {
//   public:
//       static TagTable<PickBranch>& pickBranches();   // "magazzino", "riepilogo", from program/
//       QLineEdit* txtCodice; ...                       // one member per filter box
//   };
//   const SearchFilterRow<TfrmTrovaMagazzino> kFilters[] = {
//       {&TfrmTrovaMagazzino::txtCodice, "txtCodice", "Codice articolo:", Codice}, ...};
//   TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* parent)
//       : SearchWindow(parent, {.caption = " Trova articoli in magazzino",
//                               .archive = [] { return kArchiveName; }, // or the trimmed lblFile
//                               .layout = &kLayout, .line = &articleLine,
//                               .countText = "Il presente elenco contiene %1 schede.",
//                               .designCountText = "Il presente elenco contiene 0 schede.",
//                               .printTitle = "Riepilogo articoli in magazzino",
//                               .branches = &pickBranches()}) {
//       addFilters(this, kFilters);
//   }
//
// Set the fields in the order of SearchSetup (designated initializers). tests/support/
// window_tables.h checks a window's filter table against the one its test writes out.
//
// The archive is asked for at each search and each double click, so a year file named by another
// window's lblFile (a full path) is read as it stands then. A failed search shows the archive error
// in a plain box and stays on the filter page; a failed or empty return just closes the window.

// What a double click does for a caller tag: the record and its 1-based number.
using PickBranch = RecordVisitor;

struct SearchSetup {
    QString caption;
    // The archive's file name in the program's folder, or a full path.
    std::function<QString()> archive;
    const RecordLayout* layout = nullptr;
    LineBuilder line;
    // "%1" stands for the number of lines.
    QString countText;
    // lblTrovate before any search; empty for none.
    QString designCountText;
    QString printTitle;
    // Tag -> what the double click writes; a tag not there writes nothing.
    const TagTable<PickBranch>* branches = nullptr;
    // Filter buttons as "Cerca" then "Chiudi" (customer search) or "Chiudi" then "Cerca".
    bool searchButtonFirst = false;
    // How many of the last filters take a whole row each, across both columns.
    int fullWidthLast = 0;
};

// One filter box: the window's member, its objectName, its caption and the field it looks in.
template <typename Window> struct SearchFilterRow {
    QLineEdit* Window::*box;
    const char* name;
    const char* caption;
    int field;
};

class SearchWindow : public Dialog {
    Q_OBJECT
public:
    SearchWindow(QWidget* parent, SearchSetup setup);

    // Filter page.
    QWidget* panAvvio;
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
    QLabel* lblConta;
    QLabel* lblAttendere;
    QLabel* lblMemory;

    // Result page.
    QWidget* panContainer;
    ResultList* lstRecords;
    QLabel* lblTrovate;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

    // The filter boxes in Enter-chain order, each with its caption and field.
    struct Filter {
        QLineEdit* box;
        QLabel* caption;
        int field;
    };
    const std::vector<Filter>& filters() const { return m_filters; }

public slots:
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnChiudiClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

protected:
    // Builds the boxes of the table in its order (also the Enter chain, which wraps), in two columns
    // filled one after the other, sets the window's members, and gives each its highlight frame.
    template <typename Window>
    void addFilters(Window* window, std::span<const SearchFilterRow<std::type_identity_t<Window>>> rows) {
        for (const SearchFilterRow<Window>& row : rows)
            window->*row.box =
                addFilterBox(QString::fromUtf8(row.name), QString::fromUtf8(row.caption), row.field);
        finishFilters();
    }

    void FormShow() override;
    void FormClose() override;

private:
    QLineEdit* addFilterBox(const QString& name, const QString& caption, int field);
    void finishFilters();

    SearchSetup m_setup;
    QGridLayout* m_filterGrid;
    std::vector<Filter> m_filters;
};
