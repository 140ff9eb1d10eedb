#pragma once
#include <QString>
#include <QStringList>

// The general help of the start window, also the text of the user guide "Guida.pdf".
QString generalHelpTitle();

// 67 paragraphs, in the order of the program's areas: overview (1-2), customers (3-16), operators
// and agents (17-24), warehouse (25-36), schedule (37-47), sales register (48-55), profit
// statement (56-59), revenue chart (60-63), access, network, backup and summary (64-67).
QStringList generalHelpParagraphs();
