#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Prints the lines of a result list under the title, through the print dialog.
void printListReport(QWidget* parent, const QString& title, const QStringList& lines);
