#pragma once
// Page 7 "공급자/품목별" of the purchasing window: the receipts of the period summed per month,
// supplier and item, in the order the options choose, in bands per supplier or item.
#include "purchasingpage.h"

class QRadioButton;

class PageSupplierItems : public PurchasingPage {
    Q_OBJECT
public:
    explicit PageSupplierItems(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const PurchaseFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg7; }
    QList<FlexGrid*> PageGrids() override { return {Msfg7}; }
    int GridDrop() const override { return purchasing::kControlRowDrop; }

    void Msfg7_DblClick(int row);

    QRadioButton* Opt71;
    QRadioButton* Opt72;
    FlexGrid* Msfg7;

private:
    // Columns 2 to 5 headed for the supplier first (Opt71) or the item first.
    void labelKeys(bool supplierFirst);
};
