#pragma once
// Page 0 "일일주문조회": the day's order lines of the ERP with loading times, item totals and the
// packaging frames.
#include "propage.h"

class QPushButton;

class PageOrders : public ProPage {
    Q_OBJECT
public:
    explicit PageOrders(QWidget* parent = nullptr);

    void ApplyRights(const ProductionRights& rights) override;

    QPushButton* CmdBulk;   // "벌크강제출고", shown by the rights
};
