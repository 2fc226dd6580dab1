#pragma once
// Page 0 "거래처별 손익 자료 조회": profit and loss per customer group, store and customer.
#include "financecostpage.h"
#include "financecostrules.h"

class FlexGrid;
class QCheckBox;
class QLabel;
class QPushButton;

class PageCustomerReport : public FinanceCostPage {
    Q_OBJECT
public:
    explicit PageCustomerReport(QWidget* parent = nullptr);
    void LayoutGrids() override;
    // "거래처명고정": the number, department and store stay in view.
    void Chk고정_Click();
    // The run of "조회" once the window has let it go ahead: the excluded customer's volumes, the
    // basis caption, the statement and the grid.
    void Query(const CostInputs& in);

    QPushButton* Cmd조회;
    QCheckBox* Chk고정;
    QLabel* LblMsg0;
    QLabel* Label15;
    QLabel* Label7;
    FlexGrid* Msfg결과보고;
};
