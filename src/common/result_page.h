#pragma once

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ResultList;

// The result page of every list window: the list, its count label where the window has one, the
// find box with "Trova", the "Stampa" and "Chiudi" buttons, and the three lines that explain them.
// Enter in the find box moves to "Trova".
struct ResultPage {
    ResultList* lstRecords;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

    // Builds the controls on `parent` and lays them out in `layout`; `countLabel` goes under the list.
    static ResultPage build(QWidget* parent, QBoxLayout* layout, QLabel* countLabel = nullptr);
};
