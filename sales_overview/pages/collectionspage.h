#pragma once
// Page 5 "실시간 수금조회": the receipts of the period by customer status, receipt kind and date
// basis.
#include "sale2page.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CollectionsPage : public Sale2Page {
    Q_OBJECT
public:
    explicit CollectionsPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg5; }
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void CmdSu_Click();

    QLabel* Label05;
    QComboBox* Combo05;
    QRadioButton* OptEm[3];
    QRadioButton* OptDt[3];
    QLabel* LabelEmNo;
    QLineEdit* TxtEmNo;
    QLabel* LabelEmBigo;
    QLineEdit* TxtEmBigo;
    QLabel* LabelEmAmt;
    QLineEdit* TxtEmAmt;
    FlexGrid* Msfg5;
};
