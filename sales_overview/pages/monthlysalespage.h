#pragma once
// Page 1 "월별영업현황": monthly sales and collections per customer over the months chosen.
#include "sale2page.h"

class FlexGrid;
class QRadioButton;

class MonthlySalesPage : public Sale2Page {
    Q_OBJECT
public:
    explicit MonthlySalesPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg2; }
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void CmdM_Click();

    QRadioButton* Opt3M[12];
    FlexGrid* Msfg2;
};
