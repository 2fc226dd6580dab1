#pragma once
// Page 1 "지역별 손익 자료 조회": profit and loss per month and region with the stores' expenses
// (upper grid) and per region, store and customer (lower grid).
#include "financecostpage.h"
#include "financecostrules.h"

class FlexGrid;
class QCheckBox;
class QLabel;
class QPushButton;

class PageRegionReport : public FinanceCostPage {
    Q_OBJECT
public:
    explicit PageRegionReport(QWidget* parent = nullptr);
    void LayoutGrids() override;
    // "지역명 고정": the number and region of both grids stay in view.
    void Chk고정2_Click();
    // "직매소비용 상세": shows or hides the store and customer names and the ten store expenses
    // of the upper grid (their total and the last profit stay).
    void Chk직매소_Click();
    // A double click on the upper grid marks the lower grid's rows of the region of its row.
    void Msfg결과보고1_DblClick();
    // The runs of the two "조회" buttons once the window has let them go ahead; the basis caption
    // goes to `basisLabel` (page 0's). The month-by-region run answers false when it ended on an
    // error (the excluded customer's volumes unread), true otherwise, rows or none.
    bool QueryByMonth(const CostInputs& in, QLabel* basisLabel);
    void QueryByCustomer(const CostInputs& in, QLabel* basisLabel);

    QPushButton* Cmd조회1;
    QPushButton* Cmd조회2;
    QCheckBox* Chk고정2;
    QCheckBox* Chk직매소;
    QLabel* Label8;
    QLabel* Label9;
    FlexGrid* Msfg결과보고1;
    QPushButton* CmdEx1;
    QLabel* Label18;
    FlexGrid* Msfg결과보고2;
};
