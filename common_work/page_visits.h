#pragma once
// Page 0 "방문등록" of the common-work window: the visit log with its name and company filters.
#include "commonworkrules.h"

#include <QWidget>

class FlexGrid;
class QLabel;
class QLineEdit;

class PageVisits : public QWidget {
    Q_OBJECT
public:
    explicit PageVisits(QWidget* parent = nullptr);
    void LayoutGrids();
    // Fills Msfg00 with the visits of the filter.
    void Query(const VisitFilter& f);

    QLabel* Label3;
    QLineEdit* Txt01;
    QLabel* Label4;
    QLineEdit* Txt02;
    QLabel* LblWt;
    FlexGrid* Msfg00;
};
