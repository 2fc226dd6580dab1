#pragma once
// Page 3 "재무팀 결과조회": profit and loss per customer, month and product, with the base values
// behind each row in columns that show on request.
#include "financecostpage.h"
#include "financecostrules.h"

class FlexGrid;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

class PageResult : public FinanceCostPage {
    Q_OBJECT
public:
    explicit PageResult(QWidget* parent = nullptr);
    void LayoutGrids() override;
    // "매출고정": the columns up to the sales amount stay in view.
    void Chk고정1_Click();
    // "기준값 보임" and "기준값 안보임": the base values (columns 24 to 36) shown or hidden.
    void Cmd넓게_Click();
    void Cmd좁게_Click();
    // The run of the picture button once the window has let it go ahead: the excluded customer's
    // volumes, the basis caption, the statement and the grid.
    void Query(const CostInputs& in);

    QToolButton* Cmd결과조회;
    QCheckBox* Chk고정1;
    QPushButton* Cmd넓게;
    QPushButton* Cmd좁게;
    QLabel* LblMsg3;
    QLabel* Label16;
    QLabel* Label11;
    FlexGrid* Msfg결과조회;

private:
    void setBaseValueWidths(int twips);
};
