#pragma once
// Page 8 "축종 및 사육단계별실적": sales by livestock kind, then by store and customer, then by day.
#include "sale2page.h"

class FlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class LivestockSalesPage : public Sale2Page {
    Q_OBJECT
public:
    explicit LivestockSalesPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg8; }
    void FitHeight(int windowHeightTwips) override;

    void Cmd8_Click();
    void Msfg8_DblClick();
    void Msfg81_DblClick();
    void Cmd80_Click();
    void Cmd81_Click();

    QGroupBox* Frame80;
    // Which sales the page counts: all, the company's own (자물량), OEM.
    enum SalesKindOption { Sales전체 = 0, Sales자물량 = 1, SalesOEM = 2 };
    QRadioButton* Opt80[3];
    QPushButton* Cmd80;
    QPushButton* Cmd81;
    QLabel* Label42;
    FlexGrid* Msfg8;
    FlexGrid* Msfg81;
    FlexGrid* Msfg82;

private:
    int itemClass() const;
};
