#pragma once
// Page 4 "모선별" of the purchasing window: each import order's bill of lading beside its receipts per vessel lot and month.
#include "purchasingpage.h"
#include "sqlbuilder.h"

// The page's statement: the bill-of-lading totals of the 'OF' orders (narrowed by the order
// number alone) joined to their receipts per lot, month, order, supplier, unit, supplier category
// and tax code under the window's receipt conditions; by lot (receipts without lot last) and month.
SqlBuilder LotsStatement(const PurchaseFilter& filter);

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
