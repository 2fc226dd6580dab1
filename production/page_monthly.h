#pragma once
// Page 5 "월중 주문량조회": order volumes of the period per item, with drill-downs to customers and
// orders.
#include "propage.h"

class QGroupBox;
class QRadioButton;

class PageMonthlyOrders : public ProPage {
    Q_OBJECT
public:
    explicit PageMonthlyOrders(QWidget* parent = nullptr);

    void ApplyRights(const ProductionRights& rights) override;

    QGroupBox* FrameOwn;      // the own-volume options
    QRadioButton* Opt51;      // "전체", selected at start
    QRadioButton* Opt52;      // "자물량"
    QRadioButton* Opt53;      // "자물량제외"
};
