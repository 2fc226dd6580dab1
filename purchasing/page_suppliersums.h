#pragma once
// Page 5 "공급자별" of the purchasing window: the receipts of the period summed per month and supplier.
#include "purchasingpage.h"

class PageSupplierSums : public PurchasingPage {
    Q_OBJECT
public:
    explicit PageSupplierSums(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const PurchaseFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg5; }
    QList<FlexGrid*> PageGrids() override { return {Msfg5}; }

    void Msfg5_DblClick(int row);

    FlexGrid* Msfg5;
};
