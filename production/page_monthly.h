#pragma once
// Page 5 "월중 주문량조회": the orders of the range per feed (first six characters of the code) or
// per item and unit, in kilograms with a total row; a double-click on an item lists its business
// units and customers, and one on a customer that customer's orders of the item.
#include "productionrules.h"
#include "propage.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class PageMonthlyOrders : public ProPage {
    Q_OBJECT
public:
    explicit PageMonthlyOrders(QWidget* parent = nullptr);

    void ApplyRights(const ProductionRights& rights) override;
    void LayoutGrids() override;
    void Query(const ProQueryContext& context) override;
    FlexGrid* ExportGrid() override;

    // The drill-downs of the row under the mouse.
    void Msfg51_DblClick(int row);
    void Msfg52_DblClick(int row);
    void CmdEx51_Click();
    void CmdEx52_Click();

    QGroupBox* FrameOwn;      // the own-volume options
    QRadioButton* Opt51;      // "전체", selected at start
    QRadioButton* Opt52;      // "자물량"
    QRadioButton* Opt53;      // "자물량제외"
    QGroupBox* FrameGroup;    // the grouping options
    QRadioButton* OPt54;      // "품명별", selected at start
    QRadioButton* Opt55;      // "제품별"
    QLabel* LblDt1;           // first day of the range last queried, 'yyyy-mm-dd'
    QLabel* Label19;          // "~"
    QLabel* LblDt2;
    QPushButton* CmdEx51;     // "Excel": Msfg52
    QPushButton* CmdEx52;     // "Excel": Msfg53
    FlexGrid* Msfg51;
    FlexGrid* Msfg52;
    FlexGrid* Msfg53;

private:
    // The range of the last query, from the two labels; false when they hold no dates.
    bool queriedRange(int* fromJulian, int* toJulian) const;
};
