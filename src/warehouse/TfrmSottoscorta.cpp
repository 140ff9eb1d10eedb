/*
 * Lists the articles that are running low by handing ListWindow a description of the archive, the
 * test a record must pass, the line to show and what to do with the chosen record. The class adds
 * no behaviour of its own, so changes to the list belong in that description.
 */
#include "warehouse/TfrmSottoscorta.h"

#include "warehouse/TfrmMagazzino.h"
#include "warehouse/article_lines.h"
#include "warehouse/article_prices.h"
#include "warehouse/article_record.h"

TfrmSottoscorta* frmSottoscorta = nullptr;

using namespace warehouse;

TfrmSottoscorta::TfrmSottoscorta(QWidget* parent)
    : ListWindow(parent, {.caption = QStringLiteral(" Materiali in esaurimento"),
                          .archive = [] { return kArchiveName; },
                          .layout = &kLayout,
                          // A record whose numbers cannot be read is left out, and the list goes on.
                          .keep =
                              [](const RecordView& record) {
                                  return isLowStock(record.text(Giacenza), record.text(Sottoscorta));
                              },
                          .line = &articleSearchLine,
                          .printTitle = QStringLiteral("Materiali in esaurimento"),
                          .load =
                              [](const RecordView& record, int recordNumber) {
                                  // Without an open card the choice does nothing.
                                  if (frmMagazzino)
                                      frmMagazzino->loadCard(record, recordNumber);
                              }}) {}
