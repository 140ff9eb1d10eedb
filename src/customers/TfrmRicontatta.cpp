/*
 * Sets up the shared list window to show the customers whose Ricontatta flag equals kFlagYes, and
 * sends a chosen record on to the customer card. The constructor supplies the test, the line
 * format and the load action as functions, and ListWindow decides when to call them.
 */
#include "customers/TfrmRicontatta.h"

#include "customers/TfrmClienti.h"
#include "customers/customer_lines.h"
#include "customers/customer_record.h"

TfrmRicontatta* frmRicontatta = nullptr;

using namespace customers;

TfrmRicontatta::TfrmRicontatta(QWidget* parent)
    : ListWindow(parent,
                 {.caption = QStringLiteral(" Riepilogo clienti da ricontattare"),
                  .archive = [] { return kArchiveName; },
                  .layout = &kLayout,
                  .keep = [](const RecordView& record) { return record.flagIs(Ricontatta, kFlagYes); },
                  .line = &customerCallBackLine,
                  .printTitle = QStringLiteral("Riepilogo clienti da ricontattare"),
                  .printAuthor = false,
                  .load =
                      [](const RecordView& record, int recordNumber) {
                          // The card is looked up at the moment of loading, not when the list is
                          // built, so either window may be created first. Without a card the
                          // choice has no effect.
                          if (frmClienti)
                              frmClienti->loadCard(record, recordNumber);
                      }}) {}
