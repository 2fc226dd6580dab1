#pragma once
// Page 2 "입고상세조회" of the purchasing window: every purchase receipt line of the period,
// with its freight, quantities as invoiced and as weighed, VAT and amount, and a total row.
#include "purchasingpage.h"

class QCheckBox;

class PageReceiptLines : public PurchasingPage {
    Q_OBJECT
public:
    explicit PageReceiptLines(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const PurchaseFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg2; }
    QList<FlexGrid*> PageGrids() override { return {Msfg2}; }
    int GridDrop() const override { return purchasing::kControlRowDrop; }

    void ChkiN_Click();
    void Msfg2_DblClick(int row, int col);

    QCheckBox* ChkiN;
    FlexGrid* Msfg2;
};
