#pragma once
// Page 8 "오더별" of the purchasing window: the lines of import orders with their unloading
// company, arrival and declaration dates, chosen by the arrival date.
#include "purchasingpage.h"

class QGroupBox;
class QLabel;
class QRadioButton;

class PageImportOrders : public PurchasingPage {
    Q_OBJECT
public:
    explicit PageImportOrders(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const PurchaseFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg8; }
    QList<FlexGrid*> PageGrids() override { return {Msfg8}; }
    int GridDrop() const override { return purchasing::kControlRowDrop; }

    // The period presets "올해", "전월", "금월"; the window sets its start date from them.
    enum PeriodPreset { ThisYear = 0, LastMonth = 1, ThisMonth = 2 };
    QGroupBox* Frame2;
    QRadioButton* Optilja[3];
    QLabel* Label8;
    FlexGrid* Msfg8;
};
