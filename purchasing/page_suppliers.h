#pragma once
// Page 1 "거래처" of the purchasing window: the suppliers of business unit 16010 with their
// tax code, status, address and first telephone number; a frame lists all their numbers.
#include "purchasingpage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

class PageSuppliers : public PurchasingPage {
    Q_OBJECT
public:
    explicit PageSuppliers(QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg1; }
    QList<FlexGrid*> PageGrids() override { return {Msfg1}; }
    int GridDrop() const override { return purchasing::kControlRowDrop; }

    QLabel* Lbladdr;
    QLineEdit* TxtAddr;
    FlexGrid* Msfg1;
    QGroupBox* Fme01;
    QToolButton* Cmd01;
    FlexGrid* Msfg1tel;
};
