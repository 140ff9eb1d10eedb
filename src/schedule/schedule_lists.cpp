/*
 * Configures three list windows over the open year through one shared setup, which carries the
 * functions that find the file, choose the records, write the lines and load a chosen item. File
 * name and card are both reached through frmScadenzario, so the lists follow the year which that
 * window names.
 */
#include "schedule/schedule_lists.h"

#include "core/text.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/schedule_record.h"

#include <QLabel>

TfrmDaConfermare* frmDaConfermare = nullptr;
TfrmConfermati* frmConfermati = nullptr;
TfrmNonConfermati* frmNonConfermati = nullptr;

using namespace schedule;

namespace schedule {

// Gives an empty text while the schedule window does not exist.
QString openYearFile() {
    return frmScadenzario ? trimText(frmScadenzario->lblFile->text()) : QString();
}

void loadIntoCard(const RecordView& record, int number) {
    if (frmScadenzario)
        frmScadenzario->loadCard(record, number);
}

namespace {

// The archive is passed as a function, not as a path. The test captures `list` by value because it
// outlives this call.
ListSetup listSetup(const char* caption, FlagList list, const char* printTitle) {
    return {.caption = QString::fromUtf8(caption),
            .archive = &openYearFile,
            .layout = &kLayout,
            .keep = [list](const RecordView& record) { return listedIn(list, record); },
            .line = &scheduleLine,
            .printTitle = QString::fromUtf8(printTitle),
            .printAuthor = false,
            .load = &loadIntoCard};
}

} // namespace
} // namespace schedule

TfrmDaConfermare::TfrmDaConfermare(QWidget* parent)
    : ListWindow(parent, listSetup(" Riepilogo appuntamenti da confermare", FlagList::DaConfermare,
                                   "Riepilogo appuntamenti da confermare")) {
    // CustomizeWindowHint with the title hint alone leaves a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

TfrmConfermati::TfrmConfermati(QWidget* parent)
    : ListWindow(parent, listSetup(" Riepilogo pagamenti da effettuare", FlagList::DaEffettuare,
                                   "Riepilogo pagamenti da effettuare")) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

TfrmNonConfermati::TfrmNonConfermati(QWidget* parent)
    : ListWindow(parent, listSetup(" Riepilogo pagamenti effettuati", FlagList::Effettuati,
                                   "Riepilogo pagamenti effettuati")) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}
