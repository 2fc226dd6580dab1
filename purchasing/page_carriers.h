#pragma once
// Page 6 "운수회사별" of the purchasing window: the receipts of the period summed per month and
// carrier, with the freight and the number of trips.
#include "purchasingpage.h"

class PageCarriers : public PurchasingPage {
    Q_OBJECT
public:
    explicit PageCarriers(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const PurchaseFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg6; }
    QList<FlexGrid*> PageGrids() override { return {Msfg6}; }

    void Msfg6_DblClick(int row);

    FlexGrid* Msfg6;
};
