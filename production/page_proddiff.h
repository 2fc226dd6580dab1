#pragma once
// Page 4 "생산량차이조회": per day of the range with material issues, what went into production
// and what came out (issues, semi-finished goods, input adjustments, finished products) in
// quantity, kilograms and amount, the kilogram difference per day and the totals of the four
// kilogram columns.
#include "productionrules.h"
#include "propage.h"

class QLabel;

// The most rows the grid shows; the count label still tells the whole result.
constexpr int kProductionDiffCap = 15000;

class PageProductionDiff : public ProPage {
    Q_OBJECT
public:
    explicit PageProductionDiff(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const ProQueryContext& context) override;
    FlexGrid* ExportGrid() override;

    QLabel* LblCaption1;   // "투입물량"
    QLabel* LblTrqt1;
    QLabel* LblCaption2;   // "반제품생산"
    QLabel* LblTrqt2;
    QLabel* LblCaption3;   // "투입량조정"
    QLabel* LblTrqt3;
    QLabel* LblCaption4;   // "제품생산"
    QLabel* LblTrqt4;
    QLabel* LblCaption;    // "합계"
    QLabel* LblTrqt;
    FlexGrid* Msfg3;
};
