#pragma once
// Page 4 "모선별" of the purchasing window: each import order's bill of lading beside its receipts per vessel lot and month.
#include "purchasingpage.h"

class PageLots : public PurchasingPage {
    Q_OBJECT
public:
    explicit PageLots(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const PurchaseFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg4; }
    QList<FlexGrid*> PageGrids() override { return {Msfg4}; }

    void Msfg4_DblClick(int row);

    FlexGrid* Msfg4;
};
