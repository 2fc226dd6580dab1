#pragma once
// Page 3 "품목별" of the purchasing window: the receipts of the period summed per month and item.
#include "purchasingpage.h"

class PageItems : public PurchasingPage {
    Q_OBJECT
public:
    explicit PageItems(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const PurchaseFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg3; }
    QList<FlexGrid*> PageGrids() override { return {Msfg3}; }

    void Msfg3_DblClick(int row);

    FlexGrid* Msfg3;
};
