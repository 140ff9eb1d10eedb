/*
 * Describes the renewal list to the shared ListWindow: which archive and layout to read, which
 * records to keep, how to turn one into a line and what to do with a chosen one. The chosen record
 * goes straight to the global staff card.
 */
#include "staff/TfrmDaRinnovare.h"

#include "staff/TfrmIstruttori.h"
#include "staff/staff_lines.h"
#include "staff/staff_record.h"

#include <QDate>

TfrmDaRinnovare* frmDaRinnovare = nullptr;

using namespace staff;

TfrmDaRinnovare::TfrmDaRinnovare(QWidget* parent)
    : ListWindow(parent, {.caption = QStringLiteral(" Riepilogo contratti in scadenza o scaduti"),
                          .archive = [] { return kArchiveName; },
                          .layout = &kLayout,
                          // Each opening is a new window, so its day is the day of the listing.
                          .keep = [today = QDate::currentDate()](
                                      const RecordView& record) { return isDueForRenewal(record, today); },
                          .line = &renewalLine,
                          .printTitle = QStringLiteral("Riepilogo contratti in scadenza o scaduti"),
                          .load =
                              [](const RecordView& record, int recordNumber) {
                                  // The card is reached through a global pointer; while that is
                                  // null, choosing a person does nothing.
                                  if (frmIstruttori)
                                      frmIstruttori->loadCard(record, recordNumber);
                              }}) {}
