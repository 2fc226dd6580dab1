#pragma once
// Page 2 "기간별실적집계": totals of the period per store or per salesman, with the customer
// summary and this month's totals by customer group in frames of their own.
#include "sale2page.h"

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class PeriodTotalsPage : public Sale2Page {
    Q_OBJECT
public:
    explicit PeriodTotalsPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg1; }
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void CmdS_Click();

    QGroupBox* Fme직매소담당자구분;
    QRadioButton* Opt직매소;
    QRadioButton* Opt담당자;
    QCheckBox* Chk02;
    QPushButton* CmdNu;
    QCheckBox* ChkNu;
    FlexGrid* Msfg1;
    QGroupBox* FmeNu;
    FlexGrid* Msfg11;
    QGroupBox* FrmSDt;
    FlexGrid* MsfgSdt;
};
