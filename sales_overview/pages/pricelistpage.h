#pragma once
// Page 4 "제품단가조회": the standard prices with their steps, and the customers' discount rates
// in the frame FrmDc.
#include "sale2page.h"

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PriceListPage : public Sale2Page {
    Q_OBJECT
public:
    explicit PriceListPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg4; }
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void CmdUnit_Click();
    void Msfg4_Click();
    void CmdDc1_Click();
    void CmdDc_Click();
    void CmdDcEx_Click();
    void CmdDcexit_Click();
    void Cmd41_Click();
    void MsfgDc_Click();

    QCheckBox* ChkLast;
    QPushButton* CmdDc1;
    QLineEdit* txt41;
    QPushButton* Cmd41;
    QLabel* Label51;
    FlexGrid* Msfg4;
    QGroupBox* FrmDc;
    QPushButton* CmdDc;
    QPushButton* CmdDcEx;
    QPushButton* CmdDcexit;
    FlexGrid* MsfgDc;
    QLineEdit* Text2;
};
