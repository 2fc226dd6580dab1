#pragma once
// Page 5 "실시간 수금조회": the receipts of the period by customer status, receipt kind and date
// basis.
#include "collectionsquery.h"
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

    // The receipts of the filter bar's days on the chosen date basis, with the cash and bill totals.
    void CmdSu_Click();
    // The caption of the filter bar's days for the date basis.
    void OptDt_Click(int index);

    QLabel* Label05;
    QComboBox* Combo05;
    // The options by what they stand for: OptEm[Option(collections::ReceiptKind::Cash)].
    static constexpr int Option(collections::ReceiptKind kind) { return int(kind); }
    static constexpr int Option(collections::DateBasis basis) { return int(basis); }
    QRadioButton* OptEm[3];
    QRadioButton* OptDt[3];
    QLabel* LabelEmNo;
    QLineEdit* TxtEmNo;
    QLabel* LabelEmBigo;
    QLineEdit* TxtEmBigo;
    QLabel* LabelEmAmt;
    QLineEdit* TxtEmAmt;
    QLabel* Label65;
    QLabel* LabelCashT;
    QLabel* Lbl_CashT;
    QLabel* LabelCreditT;
    QLabel* Lbl_CreditT;
    FlexGrid* Msfg5;
};
