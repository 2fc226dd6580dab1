#pragma once
// Page 0 "Report일자" of the purchasing window: kept hidden, so that the other pages keep their numbers.
#include "purchasingpage.h"

class PageReport : public PurchasingPage {
    Q_OBJECT
public:
    explicit PageReport(QWidget* parent = nullptr);

    void LayoutGrids() override;
    QList<FlexGrid*> PageGrids() override { return {Msfg0}; }

    FlexGrid* Msfg0;
};
