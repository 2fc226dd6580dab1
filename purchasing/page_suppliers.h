#pragma once
// Page 1 "거래처" of the purchasing window: the suppliers of business unit 16010 with their
// tax code, status, address and first telephone number; a frame lists all their numbers.
#include "purchasingpage.h"

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The supplier the supplier box names on this page: its text's first five characters (the text
// trimmed) when there are five and they are a whole number, blanks around it allowed; otherwise
// none, and the page searches the names with the whole text.
std::optional<qint64> DirectorySupplierNumber(const QString& supplierText);

class PageSuppliers : public PurchasingPage {
    Q_OBJECT
public:
    explicit PageSuppliers(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const PurchaseFilter& filter) override;
    // A double-click on a cell: on a filled telephone cell the frame lists the supplier's
    // numbers beside it; anywhere else below the header it closes.
    void Msfg1_DblClick(int row, int col);
    void Cmd01_Click();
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
