#pragma once
// Page 2 "POP 배차조회": the order lines the plant database holds for a range of order or ship days,
// with their progress through bulk work, loading and weighing; for users with the statement right
// the unit price, the previews and prints of the delivery statement and the composition sheet of
// a fully loaded order, and the co-op's price correction.
#include "productionrules.h"
#include "propage.h"

class QCheckBox;
class QPushButton;

// The order number typed into the strip: empty for none, a whole number, or invalid.
struct OrderFilter {
    bool valid = true;
    QVariant order;   // null: every order
};
OrderFilter ParseOrderNumber(const QString& text);

class PagePopDispatch : public ProPage {
    Q_OBJECT
public:
    explicit PagePopDispatch(QWidget* parent = nullptr);

    void ApplyRights(const ProductionRights& rights) override;
    void LayoutGrids() override;
    void Query(const ProQueryContext& context) override;
    FlexGrid* ExportGrid() override;

    void CmdPrint0_Click();
    void CmdPrint1_Click();
    void CmdPrint2_Click();
    void CmdES_Click();

    FlexGrid* MsfgCar;
    QCheckBox* ChkCar;        // "배차조회전체"
    QCheckBox* Chkcar1;       // "출하일자기준 조회"
    // Shown by the statement right.
    QPushButton* CmdPrint0;   // "사료성분표출력 미리보기"
    QPushButton* CmdPrint1;   // "거래명세서출력 미리보기"
    QPushButton* CmdPrint2;   // "명세서/성분표 바로출력"
    QPushButton* CmdES;       // "zuzi 단가수정"

private:
    struct Selected {
        QString order;
        QString type;
        QString customer;
        QString item;
    };
    // The row where the grid's selection ends; false on the header row.
    bool selected(Selected* row) const;
    // True when every line of the order is loaded; otherwise says so (or the query routine has
    // shown why the check failed).
    bool orderLoaded(const QString& order);
};
