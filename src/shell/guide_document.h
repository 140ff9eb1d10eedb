#pragma once
#include "platform/report.h"

#include <QStringList>

// The user guide as report pages: the title on the first page, then the paragraphs one below the
// other, a paragraph never split across two pages, and "Pagina n di m" at the foot of each page.
// Items are named "titolo", "paragrafo01" ... and "pagina".
platform::ReportDocument buildGuideDocument(const QString& title, const QStringList& paragraphs);
