#pragma once
#include "platform/report.h"
#include "warehouse/article_record.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <array>

// The article sheet: one A4 portrait page with the logo, the title, 24 rows of caption and value
// and the dated footer. Print and PDF use the same built document. Texts are plain: nothing in them
// is read as mark-up.
namespace warehouse {

// The card's texts as they stand, boxes and hidden labels, indexed by Field.
using ArticleTexts = std::array<QString, FieldCount>;

struct ArticleSheetRow {
    QString caption;
    QString value;
};
using ArticleSheetRows = std::array<ArticleSheetRow, 24>;

// The 24 rows from the trimmed texts.
ArticleSheetRows articleSheetRows(const ArticleTexts& texts);

platform::ReportDocument buildArticleSheet(const ArticleSheetRows& rows, const QDateTime& printedAt);

inline const QString kArticlePdfName = QStringLiteral("Articolo.pdf");

} // namespace warehouse
