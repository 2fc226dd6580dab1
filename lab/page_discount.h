#pragma once
// Page 0 "제품할인율 조회" of the lab window: per month, product and unit the quantity, the
// kilograms, the sales amount, the value at the lab's standard prices and the sales amount as a
// percentage of it; a double-click on a row lists that product's sales per business unit,
// customer, price and standard-price date. The page only reads.
#include "labpage.h"
#include "labrules.h"

class FlexGrid;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class PageDiscount : public LabPage {
    Q_OBJECT
public:
    explicit PageDiscount(FrmLab1* window);

    void LayoutGrids() override;
    void Query(const LabQuery& q) override;
    QList<FlexGrid*> ExportGrids() override;
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips);

    // The query button's common start: both total labels empty.
    void ClearTotals();
    // The chosen customer option.
    LabCustomers CustomerOption() const;

    // Rebuilds the standard prices per day of the month before DTPicker1's month.
    void CmdCrete_Click();
    void Msfg_Click();
    void Msfg_DblClick();
    void Msfg0_Click();
    // The species panel: opened and closed (closing empties its grid), filled and exported.
    void CmdCJV_Click();
    void Cmdexit1_Click();
    void CmdCJ_Click();
    void CmdExCJ_Click();

    QRadioButton* Opt00[4];
    QPushButton* CmdCrete;
    QLabel* Label5;       // "첫번째 거래일자의 月참조"
    QPushButton* CmdCJV;
    QLabel* Label6;       // "중량 :"
    QLabel* Label6_1;     // "금액 :"
    QLabel* LblWt;
    QLabel* LblAmt;
    FlexGrid* Msfg;
    FlexGrid* Msfg0;
    // The species panel over the grids, hidden at first.
    QFrame* Frame1;
    QLabel* Label7;       // its blue bar
    QPushButton* CmdExCJ;
    QPushButton* CmdCJ;
    QPushButton* Cmdexit1;
    FlexGrid* MsfgCJ;
};
